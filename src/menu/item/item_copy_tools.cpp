// ItemRowTools: copying a column down and copying items into another category.
#include "common/app_settings.h"
#include "common/page_kit.h"
#include "common/busy_guard.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "db/connection.h"
#include "db/record_writers.h"
#include "dialogs/pickers.h"
#include "menu/item/item_page.h"
#include "menu/item/item_row_tools.h"
#include "menu/item/item_unchanged.h"

namespace {

// The MenuItem column a copied grid column is written to, and whether it takes a number.
struct CopyColumn {
  int col;
  const char* assignment;
  bool numeric;
};

// Columns whose value is written as it stands to one MenuItem field. The remark columns are not
// listed because cmdCopyAll composes their value first.
constexpr CopyColumn kCopyColumns[] = {
    {ItemRowTools::colPrice1, " Price1 = ", true},
    {ItemRowTools::colPrice2, " Price2 = ", true},
    {ItemRowTools::colPrice3, " Price3 = ", true},
    {ItemRowTools::colKPtype, " KPType = ", false},
    {ItemRowTools::colOpenCode, " OpenCode = ", false},
    {ItemRowTools::colItemType, " ItemType = ", false},
    {ItemRowTools::colItemCode, " ItemCode = ", false},
    {ItemRowTools::colCtrlFlag, " CtrlFlag = ", false},
    {ItemRowTools::colAvailTime, " AvailTime = ", false},
    {ItemRowTools::colAvailQty, " AvailQty = ", true},
    {ItemRowTools::colImgFile, " ImgFile = ", false},
};

// The question of the text added to the names of the copies.
QString AskNameText(bool& ok) {
  PromptRequest r;
  r.kind = PromptKind::InputBox;
  r.title = QStringLiteral("總部單品檔案設定");
  r.text = QStringLiteral("請輸入") + QStringLiteral("\n") + QStringLiteral("附加在項目名稱前的文字") +
           QStringLiteral("\n") + QStringLiteral("(如果第一碼是>, 就附加在項目名稱後)");
  const PromptAnswer a = prompts().ask(r);
  ok = a.ok;
  return a.text;
}

// A text beginning with ">" follows the name (without its ">"); any other text precedes it.
QString CopyName(const QString& name, const QString& text) {
  // For example, name "Beef" with text ">(L)" gives "Beef(L)", and with text "New " gives "New
  // Beef". An empty text leaves the name unchanged.
  if (text.startsWith(QLatin1Char('>'))) return name + text.mid(1);
  return text + name;
}

}  // namespace

// Writes the current cell's value into the same column of every row below it, one UPDATE per row.
// Rows above stay untouched, and rows already written stay written when a later one fails.
void ItemRowTools::cmdCopyAll_Click() {
  const QString routine = QStringLiteral("fmZRX0103_cmdCopyAll_Click");
  const int current = CurrentDataRow(fg1_);
  if (current < 0) {
    ShowRowToolMessage(QStringLiteral("請選擇一個品項"));
    return;
  }
  const int c = fg1_->col();
  if (c < colPrice1 || c > colR3) {
    ShowRowToolMessage(QStringLiteral("此欄位不可複製"));
    return;
  }
  Connection* db = ItemDb(routine);
  if (!db) return;
  const QString v = Cell(current, c);
  BusyGuard hourglass(nullptr);
  std::vector<int> stale;  // rows another user changed first: left as they are
  for (int r = current + 1; r < fg1_->rows(); ++r) {
    QString assignment;
    // Without remark parts, the remark column holds the whole remark. With them, JoinedRemark
    // builds the stored remark from row r's parts, with v put in at column c.
    if (c == colRemark && page_->CustItemRemark.isEmpty())
      assignment = QStringLiteral(" Remark = ") + QuoteStr(v);
    else if (c == colRemark || c >= colR1)
      assignment = QStringLiteral(" Remark = ") + QuoteStr(JoinedRemark(r, c, v));
    // A listed column replaces the remark assignment. Numbers go in as NumText(Val(v)) and texts
    // are quoted.
    for (const CopyColumn& cc : kCopyColumns)
      if (cc.col == c)
        assignment = QString::fromLatin1(cc.assignment) + (cc.numeric ? NumText(Val(v)) : QuoteStr(v));
    // Unchanged(r, c) adds a condition on the value the grid shows, so n is 0 when another user
    // changed the row first.
    const long long n = db->exec(QStringLiteral("UPDATE MENUITEM Set ") + assignment +
                                 QStringLiteral(" , UpdDate = ") + App().NowSQL +
                                 QStringLiteral(" WHERE RNo = ") + Key(r) + Unchanged(r, c));
    // A database error ends the loop. Later rows are neither tried nor reported as stale.
    if (n < 0) {
      LogError(routine);
      break;
    }
    if (n == 0) {
      stale.push_back(r);
      continue;
    }
    fg1_->setTextMatrix(r, c, v);
    // The update time is read back from the row, so the grid shows the time the database stored.
    RecordSet upd = db->query(QStringLiteral("Select UpdDate From MENUITEM ") +
                              QStringLiteral(" WHERE RNo = ") + Key(r));
    if (!upd.isOpen()) {
      LogErrorQuiet(routine);  // the value is stored; only its update time is not shown
      continue;
    }
    if (!upd.eof()) fg1_->setTextMatrix(r, colUpdDate, upd.text(0));
  }
  TellStaleItemRows(page_, stale, c);
}

// Adds a copy of each selected row to a picked category as a new MenuItem row, with the name
// changed by the typed text. Nothing is written when no row is selected or when the category pick
// or the name box is cancelled.
void ItemRowTools::cmdFastAdd_Click() {
  const QString routine = QStringLiteral("fmZRX0103_cmdFastAdd_Click");
  const std::vector<int> rows = SelectedRowsOrTell();
  if (rows.empty()) return;
  QString target;
  QString targetName;
  if (!PickCodeFromSql(QStringLiteral("Select TypeNo, TypeName From MENUTYPE") +
                           QStringLiteral(" Order By TypeNo"),
                       target, &targetName))
    return;
  // The picked number in plain numeric form, used both for the new rows and for the reload check.
  const QString targetNo = NumText(Val(target));
  bool ok = false;
  const QString text = AskNameText(ok);
  if (!ok) return;  // a cancelled input box copies nothing
  const bool keepNumbers = SureMsg(QStringLiteral("是否要使用原項次?"));
  Connection* db = ItemDb(routine);
  if (!db) return;
  double maxNo = 0;
  if (!keepNumbers) {
    // New numbers follow the highest shown item of the target; hidden items (900 and up)
    // would otherwise hide every copy.
    RecordSet rs = db->query(QStringLiteral(" select max(itemno) As AAA from menuitem ") +
                             QStringLiteral(" WHERE TypeNo = ") + targetNo +
                             QStringLiteral("   and itemno < 900 "));
    if (!rs.isOpen()) {
      LogError(routine);
      return;
    }
    if (!rs.eof()) maxNo = rs.number(0);
  }
  int added = 0;
  for (size_t k = 0; k < rows.size(); ++k) {
    const int r = rows[k];
    MenuItemRow item;
    item.TypeNo = targetNo;
    // With new numbers, k follows the selection order. For example, when maxNo is 12 and three
    // rows are selected, the copies get 13, 14 and 15.
    item.ItemNo = keepNumbers ? Cell(r, colItemNo) : NumText(maxNo + double(k + 1));
    item.ItemName = CopyName(Cell(r, colItemName), text);
    item.Price1 = Cell(r, colPrice1);
    item.Price2 = Cell(r, colPrice2);
    item.Price3 = Cell(r, colPrice3);
    item.KPtype = Cell(r, colKPtype);
    item.OpenCode = Cell(r, colOpenCode);
    item.ItemType = Cell(r, colItemType);
    item.ItemCode = Cell(r, colItemCode);
    item.CtrlFlag = Cell(r, colCtrlFlag);
    item.AvailTime = Cell(r, colAvailTime);
    item.ImgFile = Cell(r, colImgFile);
    item.Remark = StoredRemark(r);
    // Each copy is added separately. On a failure the loop stops, and the copies already added
    // stay.
    if (!ADD_MENUITEM(item, db)) {
      LogError(routine);
      break;
    }
    ++added;
  }
  // Val compares the numbers, so a target "05" still matches a loaded "5". Other categories are
  // not reloaded.
  if (added > 0 && !page_->LoadedTypeNo.isEmpty() && Val(page_->LoadedTypeNo) == Val(targetNo))
    page_->LoadItems(targetNo, page_->LoadedTypeName);  // the category shown keeps its name
}
