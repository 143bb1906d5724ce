// NotePage: adding a note ("第n項" at the end of the category's list) and deleting the marked
// notes.
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/status_line.h"
#include "db/grid_loaders.h"
#include "db/hq_sql.h"
#include "db/record_writers.h"
#include "menu/note/note_page.h"

void NotePage::cmdAdd1_Click() {
  const QString typeNo = CurrentCategory();
  if (!typeNo.isEmpty()) {
    const QString number = SqlNumber(typeNo);
    RecordSet rs = QueryHQ(QStringLiteral(" select max(ListNo)+1 As MaxNo from MENUNOTE ") +
                           QStringLiteral(" WHERE TypeNo = ") + number);
    if (!rs.isOpen()) {
      LogError(QStringLiteral("cmdAdd1_Click"));
    } else {
      double n = rs.eof() ? 0 : rs.number(0);
      if (n == 0) n = 1;
      const QString listNo = NumText(n);
      DispElaMsg(elaMsg, QStringLiteral("新增項次:") + listNo);
      MenuNoteRow note;
      note.TypeNo = number;
      note.ListNo = listNo;
      note.ItemNote = QStringLiteral("第") + listNo + QStringLiteral("項");
      if (ADD_MENUNOTE(note)) {
        fgMenuNote->addItem(QString());
        fgMenuNote->setRow(fgMenuNote->rows() - 1);
        FGLoadRow(fgMenuNote, QStringLiteral("select RNo,TypeNo, ListNo ,ItemNote, ReMark ") +
                                  QStringLiteral(" ,FileDate,updDate from MENUNOTE") +
                                  QStringLiteral("  Where RNo = ") + SqlNumber(note.RNo));
      }
    }
  }
  const int r = CurrentDataRow(fgMenuNote);
  if (r >= 0) {
    fgMenuNote->setTopRow(r);
    fgMenuNote->setCol(2);
  }
  fgMenuNote->setFocus();
}

void NotePage::cmdDel1_Click() {
  const int r = CurrentDataRow(fgMenuNote);
  if (r < 0) return;
  for (int s : fgMenuNote->selectedRows()) {
    if (ExecHQ(QStringLiteral("DELETE FROM MENUNOTE ") + QStringLiteral(" WHERE RNo = ") +
               SqlNumber(fgMenuNote->textMatrix(s, 0))) < 0) {
      LogError(QStringLiteral("cmdDel1_Click"));
      return;
    }
  }
  ReloadNotes();
  if (r < fgMenuNote->rows())
    fgMenuNote->setRow(r);
  else if (fgMenuNote->rows() > fgMenuNote->fixedRows())
    fgMenuNote->setRow(fgMenuNote->rows() - 1);
}
