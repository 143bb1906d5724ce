// CategoryPage: in-place editing of fg0. Each accepted edit is written to MenuType at once and
// the row's update time is read back; a refused edit leaves the cell at its old text with a
// message on the main status line.
#include <QApplication>
#include <QKeyEvent>

#include "common/busy_guard.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "db/stale_edit.h"
#include "common/status_line.h"
#include "db/edit_log.h"
#include "db/hq_sql.h"
#include "db/unchanged_value.h"
#include "menu/category/category_page.h"

namespace {

// Routine name under which every failure of the edit validators is logged and stale cells are
// reported.
const QString kValidateEdit = QStringLiteral("fg0_ValidateEdit");

// Columns of fg0.
enum Col { ColRNo = 0, ColTypeNo, ColTypeName, ColPrice1Cap, ColPrice2Cap, ColPrice3Cap,
           // Matches the ten columns of GridHeader; ValidateCaption relies on the three caption
           // columns being consecutive.
           ColDiscount, ColRemark, ColFileDate, ColUpdDate };

// Order details above this many take long to move; the question says so.
constexpr long long kLongOrderMove = 10000;

// A name is kept up to its first line break, unless the text begins with one.
QString CutAtLineBreak(const QString& text) {
  // cut stays -1 when there is no line break; a break at position 0 also keeps the whole text.
  // Example: "Soup\r\nHot" gives cut 4 and the name "Soup", while "\nSoup" stays as it is.
  int cut = -1;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n')) {
      cut = i;
      break;
    }
  }
  return cut > 0 ? text.left(cut) : text;
}

}  // namespace

void CategoryPage::fg0_BeforeEdit(int, int col, bool& cancel) {
  // The creation and update times are kept by the database.
  if (col == ColFileDate || col == ColUpdDate) cancel = true;
}

void CategoryPage::fg0_KeyDown(int key, Qt::KeyboardModifiers) {
  // F1 is passed to the grid as Ctrl+Space, and the grid's own handling of F1 is cancelled.
  if (key == Qt::Key_F1) {
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::ControlModifier, QStringLiteral(" "));
    QApplication::sendEvent(fg0, &space);
    fg0->cancelDefault();
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter moves to the next cell in place of the grid's default behaviour.
    fg0->moveToNextCell();
    fg0->cancelDefault();
  }
}

void CategoryPage::fg0_ValidateEdit(int row, int col, bool& cancel) {
  // Clears the previous edit's message, so the status line only ever shows this edit's result.
  if (elaMsg) elaMsg->clear();
  const QString key = fg0->textMatrix(row, ColRNo);
  // The cell still holds the text from before the edit; the typed text is only in the editor. The
  // write guards compare with this old text.
  const QString oldText = fg0->textMatrix(row, col);
  const QString newText = fg0->editText();
  bool accepted = true;
  switch (col) {
    case ColTypeNo: accepted = ValidateTypeNo(row, key, oldText, newText); break;
    case ColTypeName: accepted = ValidateTypeName(row, key, oldText, newText); break;
    case ColPrice1Cap:
    case ColPrice2Cap:
    case ColPrice3Cap: accepted = ValidateCaption(row, col, key, newText); break;
    case ColDiscount: accepted = ValidateDiscount(row, key, newText); break;
    case ColRemark: accepted = ValidateRemark(row, key, newText); break;
    // Any other column is accepted without being written, but UpdDate is still re-read below.
    default: break;
  }
  if (!accepted) {
    cancel = true;
    return;
  }
  // Every accepted edit, including an unchanged category number, re-reads UpdDate, because each
  // UPDATE sets it with NowSql. A failed re-read is logged but does not undo the edit.
  RefreshUpdDate(row, key);
}

bool CategoryPage::ValidateTypeNo(int row, const QString& key, const QString& oldText,
                                  const QString& newText) {
  // An unchanged number writes nothing and does not check for duplicates.
  if (newText == oldText) return true;
  // Category numbers are whole numbers: a fraction would be stored rounded past the check
  // for duplicates.
  if (!IsWholeNumberText(newText)) {
    Tell(QStringLiteral("要輸入數字"));
    return false;
  }
  const QString newNo = SqlNumber(newText);
  const QString oldNo = SqlNumber(oldText);
  // Any existing row with the new number refuses the edit. This check runs before the renumbering
  // transaction.
  RecordSet dup = QueryHQ(QStringLiteral("Select * from MenuType Where TypeNo = ") + newNo);
  if (!dup.isOpen()) {
    LogError(kValidateEdit);
    return false;
  }
  if (!dup.eof()) {
    Tell(QStringLiteral("類別編號不能重覆"));
    return false;
  }
  bool stale = false;
  // A stale row makes the cell show the number now stored. Any other failure has already been
  // logged by RenumberCategory.
  if (!RenumberCategory(key, oldText, newNo, stale)) {
    if (stale) ShowStaleCell(fg0, row, ColTypeNo, StoredSql(QStringLiteral("TypeNo"), key), kValidateEdit);
    return false;
  }
  emit categoryRenumbered(oldNo, newNo);
  // The edit log records the change only when the numeric values differ.
  if (Val(newText) != Val(oldText))
    EditItemLog(fg0, QStringLiteral("修改"),
                QStringLiteral("類別編號") + oldText + QStringLiteral("->") + newText);
  // Order details are offered only after the category has moved, and outside its transaction.
  // Declining leaves OrderI at the old number while the edit stands.
  AskMoveOrderDetails(oldNo, newNo);
  return true;
}

bool CategoryPage::ValidateTypeName(int row, const QString& key, const QString& oldText,
                                    QString newText) {
  const QString name = CutAtLineBreak(newText);
  // The editor gets the cut name so that the committed cell matches what is stored.
  if (name != newText) fg0->setEditText(name);
  if (!WriteCell(row, ColTypeName, key, QStringLiteral("TypeName"),
                 QStringLiteral("UPDATE MenuType Set TypeName = ") + QuoteStr(name) +
                     QStringLiteral(" , UpdDate = ") + NowSql() + QStringLiteral(" WHERE RNo = ") +
                     SqlNumber(key) + SameTextSql(QStringLiteral("TypeName"), oldText)))
    return false;
  // Logged only after the guarded write changed the row.
  EditItemLog(fg0, QStringLiteral("修改"),
              QStringLiteral("類別名稱") + oldText + QStringLiteral("->") + name);
  return true;
}

bool CategoryPage::ValidateCaption(int row, int col, const QString& key, const QString& text) {
  static const QString fields[] = {QStringLiteral("Price1Cap"), QStringLiteral("Price2Cap"),
                                   QStringLiteral("Price3Cap")};
  // Maps columns 3, 4 and 5 to indexes 0, 1 and 2; the switch only sends those three columns here.
  const QString& field = fields[col - ColPrice1Cap];
  return WriteCell(row, col, key, field,
                   QStringLiteral("UPDATE MenuType Set ") + field + QStringLiteral(" = ") +
                       QuoteStr(text) + QStringLiteral(" , UpdDate = ") + NowSql() +
                       QStringLiteral(" WHERE RNo = ") + SqlNumber(key) +
                       SameTextSql(field, fg0->textMatrix(row, col)));
}

bool CategoryPage::ValidateDiscount(int row, const QString& key, const QString& text) {
  // The accepted range is 0 ≤ value < 100. Example: "99.5" is written, "100" and "-1" are refused,
  // and a blank entry stores 0.
  double value = 0;  // an empty discount is 0
  if (!text.trimmed().isEmpty()) {
    if (!IsNumericText(text)) {
      Tell(QStringLiteral("必須輸入數字"));
      return false;
    }
    value = Val(text);
  }
  if (value >= 100) {
    Tell(QStringLiteral("折扣數需小於100"));
    return false;
  }
  if (value < 0) {
    Tell(QStringLiteral("折扣數需大於0"));
    return false;
  }
  return WriteCell(row, ColDiscount, key, QStringLiteral("Discount"),
                   QStringLiteral("UPDATE MenuType Set Discount = ") + NumText(value) +
                       QStringLiteral(" , UpdDate = ") + NowSql() + QStringLiteral(" WHERE RNo = ") +
                       SqlNumber(key) +
                       SameNumberSql(QStringLiteral("Discount"), fg0->textMatrix(row, ColDiscount)));
}

bool CategoryPage::ValidateRemark(int row, const QString& key, const QString& text) {
  return WriteCell(row, ColRemark, key, QStringLiteral("Remark"),
                   QStringLiteral("UPDATE MenuType Set Remark = ") + QuoteStr(text) +
                       QStringLiteral(" , UpdDate = ") + NowSql() + QStringLiteral(" WHERE RNo = ") +
                       SqlNumber(key) +
                       SameTextSql(QStringLiteral("Remark"), fg0->textMatrix(row, ColRemark)));
}

QString CategoryPage::StoredSql(const QString& column, const QString& key) {
  return QStringLiteral("Select ") + column + QStringLiteral(" From MenuType WHERE RNo = ") +
         SqlNumber(key);
}

bool CategoryPage::WriteCell(int row, int col, const QString& key, const QString& column,
                             const QString& sql) {
  // A negative count means an error. A count of 0 means the guard in the WHERE clause matched no
  // row because the stored value differs from the cell's old text.
  const long long n = ExecHQ(sql);
  if (n < 0) {
    LogError(kValidateEdit);
    return false;
  }
  if (n > 0) return true;
  // Another user changed the value first: nothing is written, the cell shows what is stored.
  ShowStaleCell(fg0, row, col, StoredSql(column, key), kValidateEdit);
  // The row then also shows the update time of the other user's change.
  RefreshUpdDate(row, key);
  return false;
}

void CategoryPage::AskMoveOrderDetails(const QString& oldNo, const QString& newNo) {
  // Counts the order detail lines still at the old number; no result row counts as 0, and 0 asks
  // nothing.
  RecordSet rs = QueryHQ(QStringLiteral("Select Count(*) as CountItem From OrderI ") +
                         QStringLiteral(" WHERE TypeNo = ") + oldNo);
  if (!rs.isOpen()) {
    LogError(kValidateEdit);
    return;
  }
  const long long n = rs.eof() ? 0 : static_cast<long long>(rs.number(0));
  if (n <= 0) return;
  QString question = QStringLiteral("是否要將點單記錄檔中的") + QString::number(n) +
                     QStringLiteral("筆點單明細一併修改?");
  // Above 10000 lines, e.g. 12000, the question warns that the move takes long.
  if (n > kLongOrderMove) question += QStringLiteral("\r\n") + QStringLiteral("  (會等很久喔..)");
  if (!SureMsg(question)) return;
  BusyGuard hourglass(nullptr);
  // One UPDATE moves all the lines. A failure is only logged; the category keeps its new number.
  if (ExecHQ(QStringLiteral("UPDATE OrderI Set TypeNo = ") + newNo +
             QStringLiteral(" WHERE TypeNo = ") + oldNo) < 0)
    LogError(kValidateEdit);
}

bool CategoryPage::RefreshUpdDate(int row, const QString& key) {
  RecordSet rs = QueryHQ(QStringLiteral("Select UpdDate From MenuType ") +
                         QStringLiteral(" WHERE RNo = ") + SqlNumber(key));
  if (!rs.isOpen()) {
    LogError(kValidateEdit);
    return false;
  }
  // A row that no longer exists blanks the cell. False is returned only when the query fails.
  fg0->setTextMatrix(row, ColUpdDate, rs.eof() ? QString() : rs.text(0));
  return true;
}

// Validation messages go to the main window's status line through DispElaMsg.
void CategoryPage::Tell(const QString& text) { DispElaMsg(elaMsg, text); }
