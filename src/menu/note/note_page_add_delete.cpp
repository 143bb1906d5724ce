// NotePage: adding a note ("第n項" at the end of the category's list) and deleting the marked
// notes.
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/status_line.h"
#include "db/record_writers.h"
#include "db/adodb.h"
#include "db/hq_sql.h"
#include "db/hq_transaction.h"
#include "db/row_lock.h"
#include "db/grid_loaders.h"
#include "menu/note/note_page.h"

void NotePage::cmdAdd1_Click() {
  const QString typeNo = CurrentCategory();
  if (!typeNo.isEmpty()) {
    const QString number = SqlNumber(typeNo);
    MenuNoteRow note;
    bool gone = false;
    bool shown = false;  // the writer showed its own error
    // One transaction that first locks the category's row: a colleague renumbering or
    // deleting the category meanwhile is waited for, and a note of an ordinary category (below
    // 999) then lands under the category as it stands, or not at all when it is gone.
    const bool added = RunHQTransaction([&] {
      const long long locked = LockCategory(HQConnection(), number);
      if (locked < 0) return false;
      if (locked == 0 && Val(number) < 999) {
        gone = true;
        return false;
      }
      RecordSet rs = QueryHQ(QStringLiteral(" select max(ListNo)+1 As MaxNo from MENUNOTE ") +
                             QStringLiteral(" WHERE TypeNo = ") + number);
      if (!rs.isOpen()) return false;
      double n = rs.eof() ? 0 : rs.number(0);
      if (n == 0) n = 1;
      const QString listNo = NumText(n);
      DispElaMsg(elaMsg, QStringLiteral("新增項次:") + listNo);
      note.TypeNo = number;
      note.ListNo = listNo;
      note.ItemNote = QStringLiteral("第") + listNo + QStringLiteral("項");
      shown = !ADD_MENUNOTE(note);
      return !shown;
    });
    if (gone) {
      DispElaMsg(elaMsg, QStringLiteral("類別編號") + number +
                             QStringLiteral("已不存在, 請回類別頁重新選擇類別"));
    } else if (!added) {
      if (!shown) LogError(QStringLiteral("cmdAdd1_Click"));
    } else {
      fgMenuNote->addItem(QString());
      fgMenuNote->setRow(fgMenuNote->rows() - 1);
      FGLoadRow(fgMenuNote, QStringLiteral("select RNo,TypeNo, ListNo ,ItemNote, ReMark ") +
                                QStringLiteral(" ,FileDate,updDate from MENUNOTE") +
                                QStringLiteral("  Where RNo = ") + SqlNumber(note.RNo));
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
