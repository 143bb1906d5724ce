// NotePage: in-place editing of fgMenuNote. Each accepted edit is written to MenuNote at once
// and the row's update time is read back. Nothing goes to the edit log.
#include <QApplication>
#include <QKeyEvent>

#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/quote.h"
#include "db/stale_edit.h"
#include "common/status_line.h"
#include "db/hq_sql.h"
#include "db/unchanged_value.h"
#include "menu/note/note_page.h"

namespace {

const QString kValidateEdit = QStringLiteral("fmZRX0103_fgMenuNote_ValidateEdit");

// Columns of fgMenuNote.
enum Col { ColRNo = 0, ColTypeNo, ColListNo, ColItemNote, ColRemark, ColFileDate, ColUpdDate };

}  // namespace

void NotePage::fgMenuNote_BeforeEdit(int, int col, bool& cancel) {
  // The creation and update times are kept by the database.
  if (col == ColFileDate || col == ColUpdDate) cancel = true;
}

void NotePage::fgMenuNote_KeyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_F1) {
    // F1 marks or unmarks the current row, as Ctrl+Space does.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::ControlModifier, QStringLiteral(" "));
    QApplication::sendEvent(fgMenuNote, &space);
    fgMenuNote->cancelDefault();
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    fgMenuNote->moveToNextCell();
    fgMenuNote->cancelDefault();
  }
}

void NotePage::fgMenuNote_ValidateEdit(int row, int col, bool& cancel) {
  static const QString fields[] = {QString(), QStringLiteral("TypeNo"), QStringLiteral("ListNo"),
                                   QStringLiteral("ItemNote"), QStringLiteral("Remark")};
  if (col < ColTypeNo || col > ColRemark) return;
  const QString key = SqlNumber(fgMenuNote->textMatrix(row, ColRNo));
  const QString text = fgMenuNote->editText();
  QString value;
  const QString shown = fgMenuNote->textMatrix(row, col);
  const bool number = col == ColTypeNo || col == ColListNo;
  if (number) {
    // Category and list numbers are whole numbers and enter SQL as numbers.
    if (!IsWholeNumberText(text)) {
      DispElaMsg(elaMsg, QStringLiteral("請輸入正確數字.."));
      cancel = true;
      return;
    }
    value = SqlNumber(text);
  } else {
    value = QuoteStr(text);
  }
  // Written only while the note still holds what the cell showed.
  const long long n =
      ExecHQ(QStringLiteral("UPDATE MENUNOTE Set ") + fields[col] + QStringLiteral(" = ") + value +
             QStringLiteral(" , UpdDate = ") + NowSql() + QStringLiteral(" WHERE RNo = ") + key +
             (number ? SameNumberSql(fields[col], shown) : SameTextSql(fields[col], shown)));
  if (n < 0) {
    LogError(kValidateEdit);
    cancel = true;
    return;
  }
  if (n == 0) {  // another user changed it first: the cell shows what is stored
    ShowStaleCell(fgMenuNote, row, col,
                  QStringLiteral("Select ") + fields[col] + QStringLiteral(" From MENUNOTE WHERE RNo = ") + key,
                  kValidateEdit);
    cancel = true;
  }
  RecordSet rs =
      QueryHQ(QStringLiteral("Select UpdDate From MENUNOTE ") + QStringLiteral(" WHERE RNo = ") + key);
  if (!rs.isOpen()) {
    LogError(kValidateEdit);
    return;
  }
  fgMenuNote->setTextMatrix(row, ColUpdDate, rs.eof() ? QString() : rs.text(0));
}
