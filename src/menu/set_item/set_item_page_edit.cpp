// SetItemPage: the check of a cell edit in fgSetitems, column by column. An accepted edit is
// written to the side item at once with UpdDate, carried to the store overrides where the
// column asks for it, and the row's update time is read back. A refused edit leaves the cell
// and the database as they were.
#include "common/app_settings.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "db/stale_edit.h"
#include "common/status_line.h"
#include "db/menu_vocabulary.h"
#include "db/recordset.h"
#include "db/unchanged_value.h"
#include "menu/item/item_numbers.h"
#include "menu/item/item_sql.h"
#include "menu/line_break_check.h"
#include "menu/set_item/set_item_page.h"
#include "menu/set_item/set_item_store_follow_up.h"

namespace {

const QString kRoutine = QStringLiteral("fmZRX0103_fgSetitems_ValidateEdit");
// The quantity code of a side item is kept in MenuItem.ItemType, which holds 2 characters.
constexpr int kSideItemTypeMaxLength = MenuVocab::kItemTypeMaxLength;

// Stale: another user changed the value first; nothing was written.
enum class Outcome { Refused, Written, Failed, Stale };

// One edit of fgSetitems: the row's key, the category of the set item's side items (first data
// row), the row's own category, its name before the edit and the typed text.
struct SideItemEdit {
  SetItemPage* page;
  int col;
  QString key;
  QString category;
  QString rowTypeNo;
  QString oldName;
  QString text;
  QString shown;  // the cell's text before the edit

  // "UPDATE MENUITEM Set " + column + " = " + value + " , UpdDate = " + now + " WHERE RNo = " + key,
  // only while the column still holds what the cell showed (a number compared by value).
  Outcome Write(const QString& column, const QString& value, bool number = false) const {
    const long long n = ItemSql::Count(
        QStringLiteral("UPDATE MENUITEM Set ") + column + QStringLiteral(" = ") + value +
        QStringLiteral(" , UpdDate = ") + ItemSql::Now() + QStringLiteral(" WHERE RNo = ") + key +
        (number ? SameNumberSql(column, shown) : SameTextSql(column, shown)));
    if (n < 0) return Outcome::Failed;
    return n == 0 ? Outcome::Stale : Outcome::Written;
  }
  Outcome Refuse(const QString& status) const {
    DispElaMsg(page->elaMsg, status);
    return Outcome::Refused;
  }
};

// Column 2: the side item's number, followed by the store overrides' numbers.
Outcome EditItemNo(SideItemEdit& e) {
  if (!IsItemWholeNumberText(e.text)) return e.Refuse(QStringLiteral("請輸入數字.."));
  e.text = ItemNumberSql(e.text);
  if (const Outcome o = e.Write(QStringLiteral("ItemNo"), e.text, true); o != Outcome::Written)
    return o;
  return FollowSideItemStores(QStringLiteral("ItemNo"), e.text,
                              QStringLiteral("是否要將分店特殊設定檔中的資料一併修改?"),
                              e.category, e.oldName, App().CustApp)
             ? Outcome::Written
             : Outcome::Failed;
}

// Columns 4 to 6: a price, followed by the store overrides' price of the same level.
Outcome EditPrice(SideItemEdit& e) {
  const int level = e.col - SetCol::Price1 + 1;
  if (!IsItemNumberText(e.text))
    return e.Refuse(level == 3 ? QStringLiteral("請輸入金額數字..") : QStringLiteral("請輸入正確數字.."));
  const QString column = QStringLiteral("Price") + QString::number(level);
  e.text = ItemNumberSql(e.text);
  if (const Outcome o = e.Write(column, e.text, true); o != Outcome::Written) return o;
  return FollowSideItemStores(column, e.text,
                              QStringLiteral("是否要將分店特殊設定檔中的價格一併修改?"),
                              e.category, e.oldName, App().CustApp)
             ? Outcome::Written
             : Outcome::Failed;
}

// Column 3: the name, unique within its category. The store overrides take the new name only
// under the profiles that follow side items directly; otherwise they stay under the old one.
Outcome EditItemName(SideItemEdit& e) {
  if (RefuseLineBreak(e.text, QStringLiteral("品項名稱內有跳行碼. 請檢查"))) return Outcome::Refused;
  const QString name = TrimBlanks(e.text);
  // An empty name would make the item's store overrides those of the whole category.
  if (name.isEmpty()) return e.Refuse(QStringLiteral("品項名稱不能空白"));
  RecordSet same = ItemSql::Open(QStringLiteral("Select RNo From MENUITEM ") +
                                 QStringLiteral(" WHERE TypeNo = ") + NumText(Val(e.rowTypeNo)) +
                                 QStringLiteral("   And ItemName = ") + QuoteStr(name) +
                                 QStringLiteral("   And RNo <> ") + e.key);
  if (!same.isOpen()) return Outcome::Failed;
  const Outcome written = same.eof() ? e.Write(QStringLiteral("ItemName"), QuoteStr(name)) : Outcome::Refused;
  if (written == Outcome::Stale) return written;
  if (written != Outcome::Written) {
    if (same.eof()) LogErrorQuiet(kRoutine);  // the database refused the name
    MsgBox(QStringLiteral("同類別內不能有相同名稱的項目, 請再試一次"), MsgIcon::Warning);
    return Outcome::Refused;
  }
  e.text = name;
  if (SideItemStoresFollowDirectly(App().CustApp) &&
      !UpdateSideItemStores(QStringLiteral("ItemName"), QuoteStr(name), e.category, e.oldName))
    return Outcome::Failed;
  return Outcome::Written;
}

// The text columns: no line break, upper-cased where the column keeps codes.
struct TextColumn {
  int col;
  const char* column;
  bool checkLineBreak;
  bool upperCase;
};

const TextColumn kTextColumns[] = {
    {SetCol::KPType, "KPType", true, true},     {SetCol::ItemType, "ItemType", true, true},
    {SetCol::ItemCode, "ItemCode", true, false}, {SetCol::CtrlFlag, "CtrlFlag", true, true},
    {SetCol::ImgFile, "ImgFile", false, false},
};

Outcome EditText(SideItemEdit& e, const TextColumn& t) {
  if (t.checkLineBreak && RefuseLineBreak(e.text, QStringLiteral("欄位內有跳行碼. 請檢查")))
    return Outcome::Refused;
  QString text = TrimBlanks(e.text);
  if (t.upperCase) text = text.toUpper();
  if (t.col == SetCol::ItemType && text.size() > kSideItemTypeMaxLength)
    return e.Refuse(QStringLiteral("不能超過2碼"));
  if (const Outcome o = e.Write(QString::fromLatin1(t.column), QuoteStr(text)); o != Outcome::Written)
    return o;
  e.text = text;
  return Outcome::Written;
}

Outcome ApplyEdit(SideItemEdit& e) {
  switch (e.col) {
    case SetCol::ItemNo: return EditItemNo(e);
    case SetCol::ItemName: return EditItemName(e);
    case SetCol::Price1:
    case SetCol::Price2:
    case SetCol::Price3: return EditPrice(e);
    default: break;
  }
  for (const TextColumn& t : kTextColumns)
    if (t.col == e.col) return EditText(e, t);
  return Outcome::Refused;  // the other columns are not stored: the cell keeps its text
}

}  // namespace

void SetItemPage::fgSetitems_BeforeEdit(int /*row*/, int col, bool& cancel) {
  if (col == SetCol::FileDate || col == SetCol::UpdDate) cancel = true;
}

void SetItemPage::fgSetitems_ValidateEdit(int row, int col, bool& cancel) {
  FlexGrid* fg = fgSetitems;
  if (row < fg->fixedRows() || row >= fg->rows()) {
    cancel = true;
    return;
  }
  SideItemEdit e{this,
                 col,
                 ItemNumberSql(fg->textMatrix(row, SetCol::RNo)),
                 fg->textMatrix(fg->fixedRows(), SetCol::TypeNo),
                 fg->textMatrix(row, SetCol::TypeNo),
                 fg->textMatrix(row, SetCol::ItemName),
                 fg->editText(),
                 fg->textMatrix(row, col)};
  const Outcome outcome = ApplyEdit(e);
  if (outcome == Outcome::Refused) {
    cancel = true;
    return;
  }
  if (outcome == Outcome::Stale) {
    // Another user changed the value first: the row shows what is stored now.
    TellStaleRows(fg, {row}, SetCol::ItemName, col, [this](int r) { return RefreshSideItemRow(r); });
    cancel = true;
    return;
  }
  if (outcome == Outcome::Failed) {
    // The grid keeps showing what is stored, not a text the database did not take.
    LogError(kRoutine);
    RefreshSideItemRow(row);
    cancel = true;
    return;
  }
  fg->setEditText(e.text);
  RefreshSideItemUpdDate(row);
}
