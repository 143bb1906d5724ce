// ItemPage: adding an item to the category shown and deleting the selected items.
#include <QScopedValueRollback>
#include <QStringList>

#include "common/busy_guard.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "common/status_line.h"
#include "db/adodb.h"
#include "db/hq_transaction.h"
#include "db/edit_log.h"
#include "db/grid_loaders.h"
#include "db/menu_vocabulary.h"
#include "db/record_writers.h"
#include "db/recordset.h"
#include "db/row_lock.h"
#include "menu/item/item_page.h"
#include "menu/item/item_sql.h"
#include "menu/menu_queries.h"

namespace {

const QString kAddRoutine = QStringLiteral("cmdAddMenuItem_Click");
const QString kDelRoutine = QStringLiteral("cmdDelMenuItem_Click");

// Deletes one item with its automatic notes and, for set items, its side items.
bool DeleteItemRows(const QString& key, const QString& name, bool autoNotes, bool setItem) {
  if (!ItemSql::Exec(QStringLiteral("DELETE FROM MENUITEM ") + QStringLiteral(" WHERE RNo = ") + key))
    return false;
  if (autoNotes &&
      !ItemSql::Exec(QStringLiteral("Delete From MENUNOTE ") + QStringLiteral(" Where TypeNo =  ") +
                     QString::number(MenuVocab::kAutoNoteTypeNo) +
                     QStringLiteral("   and Remark = ") + QuoteStr(name)))
    return false;
  if (setItem &&
      !ItemSql::Exec(QStringLiteral("Delete From MENUITEM ") + QStringLiteral(" Where TypeNo >= 10000 ") +
                     QStringLiteral("   and Remark = ") + QuoteStr(name)))
    return false;
  return true;
}

// What became of an insert into a category.
enum class AddOutcome { Added, NoCategory, Failed };

// Inserts a new item with the next free number below 900 into category `number`, in one
// transaction that first locks the category's row: a colleague renumbering or deleting the
// category meanwhile is waited for, and the item then lands in the category as it stands
// afterwards or, when the category is gone, not at all. The status line shows the number.
AddOutcome AddItemToCategory(const QString& number, MenuItemRow& item, StatusLine* elaMsg) {
  bool noCategory = false;
  const bool added = RunHQTransaction([&] {
    const long long locked = LockCategory(HQConnection(), number);
    if (locked < 0) return false;
    if (locked == 0) {
      noCategory = true;
      return false;
    }
    QString next;
    if (!ItemSql::Scalar(QStringLiteral(" select max(itemno)+1 As AAA from menuitem ") +
                             QStringLiteral(" WHERE TypeNo = ") + number +
                             QStringLiteral("   and itemno < 900 "),
                         next))
      return false;
    double n = Val(next);
    if (n == 0) n = 1;
    const QString itemNo = NumText(n);
    DispElaMsg(elaMsg, QStringLiteral("編號:") + itemNo);
    item.TypeNo = number;
    item.ItemNo = itemNo;
    item.ItemName = QStringLiteral("第") + itemNo + QStringLiteral("項");
    item.ItemType = MenuVocab::kTypeOrdinary;
    item.KPtype = MenuVocab::kKPKitchen;
    item.OpenCode = MenuVocab::kFixedPrice;
    return ADD_MENUITEM(item);
  });
  if (added) return AddOutcome::Added;
  return noCategory ? AddOutcome::NoCategory : AddOutcome::Failed;
}

}  // namespace

void ItemPage::cmdAddMenuItem_Click() {
  BusyGuard busy(window());
  const QString number = LoadedTypeNo.trimmed();
  MenuItemRow item;
  const AddOutcome outcome =
      number.isEmpty() ? AddOutcome::Failed : AddItemToCategory(NumText(Val(number)), item, elaMsg);
  if (number.isEmpty()) {
    DispElaMsg(elaMsg, QStringLiteral("請先選擇類別.."));
  } else if (outcome == AddOutcome::NoCategory) {
    // An item without its category would be removed by the next export's clean-up.
    DispElaMsg(elaMsg, QStringLiteral("類別編號") + NumText(Val(number)) +
                           QStringLiteral("已不存在, 請回類別頁重新選擇類別"));
  } else if (outcome == AddOutcome::Failed) {
    LogError(kAddRoutine);
  } else {
    const QScopedValueRollback<bool> filling(fillingRows_, true);
    fg1->addRow(QStringList());
    fg1->setRow(fg1->rows() - 1);
    FGLoadRow(fg1, ItemQuery() + QStringLiteral("  Where RNo = ") + NumText(Val(item.RNo)));
    if (!CustItemRemark.isEmpty()) SplitItemRemark(fg1, fg1->row());
    EditItemLogItem(fg1, QStringLiteral("新增"), item.ItemName);
  }
  if (CurrentDataRow(fg1) >= 0) fg1->setTopRow(fg1->row());
  fg1->setFocus();
}

void ItemPage::cmdDelMenuItem_Click() {
  if (CurrentDataRow(fg1) < 0) return;
  const std::vector<int> rows = fg1->selectedRows();
  if (!AskYesNo(QStringLiteral("共選取") + QString::number(rows.size()) + QStringLiteral("個項目") +
                QStringLiteral("\r\n") + QStringLiteral("確定要刪除嗎?")))
    return;
  QString number = LoadedTypeNo;
  for (int r : rows) {
    const QString name = fg1->textMatrix(r, 3);
    fg1->setRow(r);  // the edit trail names the row's category and number
    number = fg1->textMatrix(r, 1);
    EditItemLogItem(fg1, QStringLiteral("刪除"), QStringLiteral("品項刪除 原品名:") + name);
    const bool autoNotes = fg1->textMatrix(r, 10) == MenuVocab::kAutoNoteMark ||
                           fg1->textMatrix(r, 12) == MenuVocab::kAutoNoteMark;
    if (!DeleteItemRows(NumText(Val(fg1->textMatrix(r, 0))), name, autoNotes,
                        MenuVocab::IsSetItemType(fg1->textMatrix(r, 9)))) {
      LogError(kDelRoutine);
      break;  // the grid still shows what is stored
    }
  }
  ReloadItems(number);
}
