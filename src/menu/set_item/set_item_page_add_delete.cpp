// SetItemPage: adding a blank side item, deleting the marked side items and adding menu items
// picked in fmMenuDisp as side items of the set item.
#include <QList>
#include <QPair>

#include "common/page_kit.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "db/record_writers.h"
#include "db/recordset.h"
#include "dialogs/pickers.h"
#include "menu/item/item_sql.h"
#include "menu/set_item/set_item_page.h"

namespace {

// A side item of the set item: prices 0, open code "N", the set item's name in Remark.
MenuItemRow SideItemRow(const QString& typeNo, const QString& itemNo, const QString& name,
                        const QString& setItem) {
  MenuItemRow item;
  item.TypeNo = typeNo;
  item.ItemNo = itemNo;
  item.ItemName = name;
  item.Price1 = item.Price2 = item.Price3 = QStringLiteral("0");
  item.OpenCode = QStringLiteral("N");
  item.Remark = setItem;
  return item;
}

}  // namespace

void SetItemPage::cmdAddS6_Click() {
  const QString routine = QStringLiteral("fmZRX0103_cmdAddS6_Click");
  const QString setItem = SetItemName();
  QString typeNo;
  QString last;
  if (!NewSideItemCategory(false, typeNo) ||
      !ItemSql::Scalar(QStringLiteral(" select ItemNo  from menuitem ") +
                           QStringLiteral(" WHERE TypeNo = ") + typeNo +
                           QStringLiteral("   and Remark = ") + QuoteStr(setItem) +
                           QStringLiteral(" Order By ItemNo Desc"),
                       last)) {
    LogError(routine);
  } else {
    const QString itemNo = NumText(Val(last) + 1);
    MenuItemRow item = SideItemRow(typeNo, itemNo, QStringLiteral("附餐品項-") + itemNo, setItem);
    item.Price2 = QStringLiteral("0.01");
    item.KPtype = QStringLiteral("K");
    if (ADD_MENUITEM(item))
      AppendSideItemRow(item.RNo);
    else
      LogError(routine);
  }
  const int r = CurrentDataRow(fgSetitems);
  if (r >= 0) fgSetitems->setTopRow(r);
  fgSetitems->setFocus();
}

void SetItemPage::cmdDelS6_Click() {
  if (CurrentDataRow(fgSetitems) < 0) return;
  const std::vector<int> rows = fgSetitems->selectedRows();
  if (!SureMsg(QStringLiteral("共選取") + QString::number(rows.size()) + QStringLiteral("個項目") +
               QStringLiteral("\r\n") + QStringLiteral("確定要刪除嗎?")))
    return;
  // The store overrides of the deleted side items stay in MenuSS.
  for (int r : rows) {
    if (!ItemSql::Exec(QStringLiteral("DELETE FROM MENUITEM ") + QStringLiteral(" WHERE RNo = ") +
                       NumText(Val(fgSetitems->textMatrix(r, SetCol::RNo))))) {
      LogError(QStringLiteral("fmZRX0103_cmdDelS6_Click"));
      break;  // the reload shows what is stored
    }
  }
  ReloadSideItems();
}

void SetItemPage::cmdSelectS6_Click() {
  const QString routine = QStringLiteral("fmZRX0103_cmdSelectS6_Click");
  QList<QPair<QString, QString>> picked;
  if (!SelectMenuItems(picked)) return;
  QString typeNo;
  if (!NewSideItemCategory(true, typeNo)) {
    LogError(routine);
    return;
  }
  const QString setItem = SetItemName();
  // The picked items follow the side items shown.
  int itemNo = fgSetitems->rows();
  for (const auto& [pickedTypeNo, pickedName] : picked) {
    RecordSet found = ItemSql::Open(QStringLiteral("select * from menuitem ") +
                                    QStringLiteral(" Where typeno = ") + NumText(Val(pickedTypeNo)) +
                                    QStringLiteral("   and itemname = ") + QuoteStr(pickedName));
    if (!found.isOpen()) {
      LogError(routine);
      break;
    }
    if (found.eof()) continue;
    MenuItemRow item = SideItemRow(typeNo, QString::number(itemNo),
                                   found.text(QStringLiteral("ItemName")), setItem);
    item.KPtype = found.text(QStringLiteral("KPtype"));
    item.ItemCode = found.text(QStringLiteral("ItemCode"));
    item.ImgFile = found.text(QStringLiteral("ImgFile"));
    item.ItemType = QStringLiteral("Q1");
    if (ADD_MENUITEM(item)) ++itemNo;  // an item not written is skipped
  }
  ReloadSideItems();
  fgSetitems->autoSizeAll();
}
