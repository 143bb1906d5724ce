// ItemPage: the check of a cell edit in fg1, column by column. An accepted edit is written at
// once with UpdDate, carried to the rows that depend on the item and recorded in the edit
// trail; the row then shows what is stored. A refused edit leaves the cell and the database
// as they were.
#include <QStringList>

#include "common/app_settings.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "db/stale_edit.h"
#include "common/status_line.h"
#include "common/wait_cursor.h"
#include "db/edit_log.h"
#include "db/menu_vocabulary.h"
#include "db/recordset.h"
#include "db/unchanged_value.h"
#include "menu/item/item_numbers.h"
#include "menu/item/item_page.h"
#include "menu/item/item_remark.h"
#include "menu/item/item_rename.h"
#include "menu/item/item_sql.h"
#include "menu/item/item_store_follow_up.h"
#include "menu/line_break_check.h"

namespace {

const QString kRoutine = QStringLiteral("fg1_ValidateEdit");

// Stale: another user changed the value first; nothing was written.
enum class Outcome { Refused, Written, Failed, Stale };

// The MenuItem columns that hold numbers (compared by value).
bool IsNumberColumn(const QString& column) {
  static const QStringList numbers{QStringLiteral("TypeNo"), QStringLiteral("ItemNo"),
                                   QStringLiteral("Price1"), QStringLiteral("Price2"),
                                   QStringLiteral("Price3"), QStringLiteral("AvailQty")};
  return numbers.contains(column, Qt::CaseInsensitive);
}

// One edit of fg1: the row's key, category number and name before the edit, the cell's old
// text and the typed text.
struct ItemEdit {
  ItemPage* page;
  FlexGrid* fg;
  int row;
  int col;
  QString key;
  QString number;
  QString name;
  QString oldText;
  QString newText;

  QString Cell(int c) const { return fg->textMatrix(row, c); }
  void Log(const QString& detail) const { EditItemLogItem(fg, QStringLiteral("修改"), detail); }
  // "UPDATE MENUITEM Set " + column + " = " + value + " , UpdDate = " + now + " WHERE RNo = " + key,
  // changing the row only while the column still holds what the cell showed (`same`: the
  // condition; by default the cell's old text).
  Outcome Write(const QString& column, const QString& value, QString same = QString()) const {
    if (same.isEmpty())
      same = IsNumberColumn(column) ? SameNumberSql(column, oldText) : SameTextSql(column, oldText);
    const long long n =
        ItemSql::Count(QStringLiteral("UPDATE MENUITEM Set ") + column + QStringLiteral(" = ") +
                       value + QStringLiteral(" , UpdDate = ") + ItemSql::Now() +
                       QStringLiteral(" WHERE RNo = ") + key + same);
    if (n < 0) return Outcome::Failed;
    return n == 0 ? Outcome::Stale : Outcome::Written;
  }
  bool FollowStores(const QString& column, const QString& value) const {
    return FollowStoreOverrides(column, value, number, name,
                                StoreFollowUpFor(column, App().CustApp));
  }
  Outcome Refuse(const QString& status) const {
    DispElaMsg(page->elaMsg, status);
    return Outcome::Refused;
  }
};

Outcome Done(bool ok) { return ok ? Outcome::Written : Outcome::Failed; }

// Column 1: the item moves to another category number, with its store overrides and, when
// confirmed, the order details taken under the old number.
Outcome EditTypeNo(const ItemEdit& e) {
  if (!IsItemWholeNumberText(e.newText)) return e.Refuse(QStringLiteral("請輸入數字.."));
  const QString to = ItemNumberSql(e.newText);
  const QString from = ItemNumberSql(e.oldText);
  const QString name = QuoteStr(e.name);
  if (const Outcome o = e.Write(QStringLiteral("TypeNo"), to); o != Outcome::Written) return o;
  if (!ItemSql::Exec(QStringLiteral("UPDATE MenuSS Set TypeNo= ") + to +
                     QStringLiteral(" WHERE TypeNo = ") + from +
                     QStringLiteral(" and itemname = ") + name))
    return Outcome::Failed;
  const QString orders = QStringLiteral(" WHERE TypeNo = ") + from +
                         QStringLiteral(" And ItemName = ") + name;
  QString count;
  if (!ItemSql::Scalar(QStringLiteral("Select Count(*) as CountItem From OrderI ") + orders, count))
    return Outcome::Failed;
  if (Val(count) > 0 && SureMsg(QStringLiteral("是否要將點單記錄檔中的") + NumText(Val(count)) +
                                QStringLiteral("筆點單明細一併修改?"))) {
    WaitCursor busy;
    if (!ItemSql::Exec(QStringLiteral("UPDATE OrderI Set TypeNo = ") + to + orders))
      return Outcome::Failed;
  }
  if (Val(to) != Val(from))
    e.Log(QStringLiteral("修改類別編號:") + e.oldText + QStringLiteral("->") + to);
  return Outcome::Written;
}

// Column 2: the item number, followed by the store overrides' numbers.
Outcome EditItemNo(const ItemEdit& e) {
  if (!IsItemWholeNumberText(e.newText)) return e.Refuse(QStringLiteral("請輸入數字.."));
  const QString value = ItemNumberSql(e.newText);
  if (const Outcome o = e.Write(QStringLiteral("ItemNo"), value); o != Outcome::Written) return o;
  e.Log(QStringLiteral("修改品項項次:") + e.oldText + QStringLiteral("->") + value);
  return Done(e.FollowStores(QStringLiteral("ItemNo"), value));
}

// Columns 4 to 6: a price, followed by the store overrides' price of the same level.
Outcome EditPrice(const ItemEdit& e) {
  const int level = e.col - 3;
  if (!IsItemNumberText(e.newText))
    return e.Refuse(level == 3 ? QStringLiteral("請輸入金額數字..") : QStringLiteral("請輸入正確數字.."));
  const QString column = QStringLiteral("Price") + QString::number(level);
  const QString value = ItemNumberSql(e.newText);
  if (const Outcome o = e.Write(column, value); o != Outcome::Written) return o;
  if (Val(value) != Val(e.oldText))
    e.Log(QStringLiteral("修改價別") + QString::number(level) + QStringLiteral(":") + e.oldText +
          QStringLiteral("->") + value);
  return Done(e.FollowStores(column, value));
}

// Column 3: the name, unique in the category and without line breaks, carried to every row
// that refers to the item by its name.
Outcome EditItemName(const ItemEdit& e) {
  if (RefuseLineBreak(e.newText, QStringLiteral("品項名稱內有跳行碼. 請檢查"))) return Outcome::Refused;
  const QString name = TrimBlanks(e.newText);
  // An empty name would turn the item's store overrides into overrides of the whole category.
  if (name.isEmpty()) return e.Refuse(QStringLiteral("品項名稱不能空白"));
  RecordSet same = ItemSql::Open(QStringLiteral("Select * From Menuitem ") +
                                 QStringLiteral(" WHERE TypeNo = ") + ItemNumberSql(e.number) +
                                 QStringLiteral("   And ItemName = ") + QuoteStr(name) +
                                 QStringLiteral("   And RNo <> ") + e.key);
  if (!same.isOpen()) return Outcome::Failed;
  if (!same.eof()) {
    MsgBox(QStringLiteral("同類別內不能有相同名稱的項目, 請再試一次"), MsgIcon::Warning);
    return Outcome::Refused;
  }
  const Outcome written = e.Write(QStringLiteral("ItemName"), QuoteStr(name));
  if (written == Outcome::Stale) return written;
  if (written == Outcome::Failed) {
    LogErrorQuiet(kRoutine);
    MsgBox(QStringLiteral("新增品項失敗, 請再試一次"), MsgIcon::Warning);
    return Outcome::Refused;
  }
  ItemRenameLinks links;
  links.autoNotes = e.Cell(kItemRemarkCol) == MenuVocab::kAutoNoteMark ||
                    e.Cell(12) == MenuVocab::kAutoNoteMark;
  links.setItem = MenuVocab::IsSetItemType(e.Cell(9));
  CarryItemRename(e.number, e.name, name, links);
  if (name != e.name) e.Log(QStringLiteral("修改品項名稱:") + e.name + QStringLiteral("->") + name);
  return Outcome::Written;
}

// Columns 10 and 16 to 18 under "CustItemRemark": the remark is stored joined with "/".
Outcome EditJoinedRemark(const ItemEdit& e) {
  const QString remark = JoinItemRemark(e.fg, e.row, e.col, TrimBlanks(e.newText));
  if (const Outcome o = e.Write(QStringLiteral("Remark"), QuoteStr(remark),
                                SameTextSql(QStringLiteral("Remark"), StoredRemarkForms(e.fg, e.row)));
      o != Outcome::Written)
    return o;
  e.Log(QStringLiteral("修改備註(S):") + QStringLiteral("->") + remark);
  return Done(e.FollowStores(QStringLiteral("Remark"), QuoteStr(remark)));
}

Outcome EditRemark(const ItemEdit& e) {
  if (!e.page->CustItemRemark.isEmpty()) return EditJoinedRemark(e);
  const QString remark = TrimBlanks(e.newText);
  if (const Outcome o = e.Write(QStringLiteral("Remark"), QuoteStr(remark)); o != Outcome::Written)
    return o;
  if (remark.compare(e.oldText, Qt::CaseInsensitive) != 0)
    e.Log(QStringLiteral("修改備註:") + e.oldText + QStringLiteral("->") + remark);
  return Done(e.FollowStores(QStringLiteral("Remark"), QuoteStr(remark)));
}

// Column 11: the item code, also the store overrides' item code and, when confirmed, the code
// of the items of the same name in other categories.
Outcome EditItemCode(const ItemEdit& e) {
  const QString code = TrimBlanks(e.newText);
  if (const Outcome o = e.Write(QStringLiteral("ItemCode"), QuoteStr(code)); o != Outcome::Written)
    return o;
  if (code.compare(e.oldText, Qt::CaseInsensitive) != 0)
    e.Log(QStringLiteral("修改代碼:") + e.oldText + QStringLiteral("->") + code);
  if (!e.FollowStores(QStringLiteral("opt1"), QuoteStr(code))) return Outcome::Failed;
  const QString others = QStringLiteral(" WHERE TypeNo <> ") + ItemNumberSql(e.number) +
                         QStringLiteral(" And ItemName = ") + QuoteStr(e.name);
  QString count;
  if (!ItemSql::Scalar(QStringLiteral("Select Count(*) as CountItem From MENUITEM ") + others, count))
    return Outcome::Failed;
  if (Val(count) > 0 && SureMsg(QStringLiteral("是否要將MENU檔中的") + NumText(Val(count)) +
                                QStringLiteral("筆相同品名一併修改?"))) {
    WaitCursor busy;
    if (!ItemSql::Exec(QStringLiteral("UPDATE MenuItem Set ItemCode = ") + QuoteStr(code) + others))
      return Outcome::Failed;
  }
  return Outcome::Written;
}

// The text columns written as typed (trimmed), with their store follow-up and trail.
struct TextColumn {
  int col;
  const char* column;      // MenuItem column
  const char* storeColumn;  // MenuSS column followed, or null
  const char* logCaption;   // edit-trail caption, or null
  bool upperCase;
};

const TextColumn kTextColumns[] = {
    {7, "KPtype", "KPType", "修改部門:", true},
    {8, "OpenCode", nullptr, "修改時價碼:", true},
    {9, "ItemType", nullptr, nullptr, true},
    {12, "CtrlFlag", "CtrlFlag", "修改控制碼:", false},
    {13, "AvailTime", "AvailTime", "修改可點時間:", false},
    {15, "ImgFile", nullptr, nullptr, false},
};

Outcome EditText(const ItemEdit& e, const TextColumn& t) {
  QString text = TrimBlanks(e.newText);
  if (t.upperCase) text = text.toUpper();
  if (t.col == 8 && !text.isEmpty() && text != MenuVocab::kOpenPrice && text != MenuVocab::kFixedPrice)
    return e.Refuse(QStringLiteral("請輸入Y或N"));
  if (t.col == 9 && text.size() > MenuVocab::kItemTypeMaxLength)
    return e.Refuse(QStringLiteral("不能超過2碼"));
  if (const Outcome o = e.Write(QString::fromLatin1(t.column), QuoteStr(text));
      o != Outcome::Written)
    return o;
  if (t.storeColumn && !e.FollowStores(QString::fromLatin1(t.storeColumn), QuoteStr(text)))
    return Outcome::Failed;
  if (t.logCaption)
    e.Log(QString::fromUtf8(t.logCaption) + e.oldText + QStringLiteral("->") + text);
  return Outcome::Written;
}

// Column 14: the quantity for sale today (CXA: production lead time), a number; empty is 0.
Outcome EditAvailQty(const ItemEdit& e) {
  if (!e.newText.trimmed().isEmpty() && !IsItemNumberText(e.newText))
    return e.Refuse(QStringLiteral("請輸入數字.."));
  const QString value = ItemNumberSql(e.newText);
  if (const Outcome o = e.Write(QStringLiteral("AvailQty"), value); o != Outcome::Written) return o;
  e.Log(QStringLiteral("修改AvailQty:") + e.oldText + QStringLiteral("->") + value);
  return Outcome::Written;
}

Outcome ApplyEdit(const ItemEdit& e) {
  switch (e.col) {
    case 1: return EditTypeNo(e);
    case 2: return EditItemNo(e);
    case 3: return EditItemName(e);
    case 4:
    case 5:
    case 6: return EditPrice(e);
    case kItemRemarkCol: return EditRemark(e);
    case 11: return EditItemCode(e);
    case 14: return EditAvailQty(e);
    case 16:
    case 17:
    case 18: return EditJoinedRemark(e);
    default: break;
  }
  for (const TextColumn& t : kTextColumns)
    if (t.col == e.col) return EditText(e, t);
  return Outcome::Refused;  // key and dates: nothing is written
}

}  // namespace

void ItemPage::fg1_ValidateEdit(int row, int col, bool& cancel) {
  if (row < fg1->fixedRows() || row >= fg1->rows()) {
    cancel = true;
    return;
  }
  ItemEdit e{this, fg1, row, col, ItemNumberSql(fg1->textMatrix(row, 0)), fg1->textMatrix(row, 1),
             fg1->textMatrix(row, 3), fg1->textMatrix(row, col), fg1->editText()};
  const Outcome outcome = ApplyEdit(e);
  if (outcome == Outcome::Refused) {
    cancel = true;
    return;
  }
  if (outcome == Outcome::Failed) {
    LogError(kRoutine);
    RefreshRow(row);  // what the statements that ran have stored
    cancel = true;
    return;
  }
  if (outcome == Outcome::Stale) {
    // Another user changed the value first: the row shows what is stored now.
    QString stored;
    if (!ItemSql::Scalar(QStringLiteral("Select RNo From MENUITEM WHERE RNo = ") + e.key, stored))
      LogError(kRoutine);
    else if (stored.isEmpty())
      MsgBox(StaleRowGoneText(), MsgIcon::Warning);
    else if (RefreshRow(row))
      MsgBox(StaleCellText(fg1->textMatrix(row, col)), MsgIcon::Warning);
    else
      LogError(kRoutine);
    cancel = true;
    return;
  }
  if (!RefreshRow(row)) {
    LogError(kRoutine);
    cancel = true;
    return;
  }
  fg1->setEditText(fg1->textMatrix(row, col));
}
