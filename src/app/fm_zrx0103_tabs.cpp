// fmZRX0103: what entering a tab loads.
#include "common/app_settings.h"
#include "app/fm_zrx0103.h"
#include "common/page_kit.h"
#include "app/tab_control.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/status_line.h"
#include "menu/category/category_page.h"
#include "menu/item/item_page.h"
#include "menu/note/note_page.h"
#include "menu/set_item/set_item_page.h"
#include "menu/usage/usage_page.h"
#include "db/rows_watch.h"
#include "pricechange/price_change_grid.h"
#include "pricechange/price_change_page.h"
#include "store/store_check_page.h"

void fmZRX0103::tabPage_Switch(int oldTab, int newTab, bool& cancel) {
  // A message of the tab being left does not stay to be read as one of the tab entered.
  elaMsg->clear();
  // The rows of a tab that keeps them are remembered as it is left: shown again after another
  // user changed them, it offers to reload them.
  switch (oldTab) {
    case TabCategory: categoryPage->rowsWatch.take(); break;
    case TabItem: itemPage->rowsWatch.take(); break;
    case TabPriceChange: priceChangePage->rowsWatch.take(); break;
    default: break;
  }
  switch (newTab) {
    case TabCategory:
      tabPage->setTabText(TabItem, QStringLiteral("品項設定"));
      OfferReload(categoryPage->rowsWatch, categoryPage->fg0, 0,
                  [this] { categoryPage->LoadCategories(); });
      break;
    case TabItem:
      if (oldTab == TabCategory)
        EnterItemTab();
      else  // from any other tab the list stays
        OfferReload(itemPage->rowsWatch, itemPage->fg1, 0,
                    [this] { itemPage->ReloadItems(itemPage->LoadedTypeNo); });
      break;
    case TabPriceChange:
      OfferReload(priceChangePage->rowsWatch, priceChangePage->fg3, Fg3RNo,
                  [this] { priceChangePage->GetPCData(); });
      break;
    case TabUsage:
      if (CurrentItemRow() < 0) {
        cancel = true;
        break;
      }
      if (!EnterUsageTab()) LogError(QStringLiteral("tabPage_Switch"));
      break;
    case TabNote:
      EnterNoteTab();
      break;
    case TabSetItem:
      setItemPage->ClearGrids();
      if (CurrentItemRow() < 0) {
        cancel = true;
        break;
      }
      EnterSetItemTab();
      break;
    case TabStoreCheck:
      if (!storeCheckPage->FillItems()) LogError(QStringLiteral("tabPage_Switch"));
      break;
    default:
      break;
  }
}

void fmZRX0103::tabPage_Click(int tab) {
  switch (tab) {
    case TabCategory: categoryPage->fg0->setFocus(); break;
    case TabItem: itemPage->fg1->setFocus(); break;
    case TabUsage: usagePage->fg2->setFocus(); break;
    case TabPriceChange: priceChangePage->fg3->setFocus(); break;
    default: break;
  }
}

int fmZRX0103::CurrentItemRow() {
  const int r = CurrentDataRow(itemPage->fg1);
  if (r < 0) DispElaMsg(elaMsg, QStringLiteral("請先選擇品項.."));
  return r;
}

void fmZRX0103::EnterItemTab() {
  const FlexGrid* fg0 = categoryPage->fg0;
  const int r = CurrentDataRow(fg0);
  if (r < 0) return;  // no category chosen: the list stays as it is
  const QString typeName = fg0->textMatrix(r, 2);
  itemPage->SetPriceCaptions(fg0->textMatrix(r, 3), fg0->textMatrix(r, 4), fg0->textMatrix(r, 5));
  tabPage->setTabText(TabItem, typeName);
  DispElaMsg(elaMsg, QStringLiteral("點選類別:") + typeName);
  itemPage->LoadItems(fg0->textMatrix(r, 1), typeName);
}

bool fmZRX0103::EnterUsageTab() {
  const FlexGrid* fg1 = itemPage->fg1;
  return usagePage->LoadItem(fg1->textMatrix(fg1->row(), 3), fg1);
}

void fmZRX0103::EnterNoteTab() {
  const FlexGrid* fg0 = categoryPage->fg0;
  const int r = CurrentDataRow(fg0);
  if (r < 0) {  // no category chosen: no notes to show
    notePage->fgMenuNote->clearData();
    return;
  }
  DispElaMsg(elaMsg, QStringLiteral("點選類別:") + fg0->textMatrix(r, 2));
  notePage->LoadCategory(fg0->textMatrix(r, 1));
}

void fmZRX0103::EnterSetItemTab() {
  const FlexGrid* fg1 = itemPage->fg1;
  const int r = fg1->row();
  setItemPage->fg0 = categoryPage->fg0;
  setItemPage->LoadItem(fg1->textMatrix(r, 3), fg1->textMatrix(r, 12), fg1->textMatrix(r, 10),
                        fg1->textMatrix(r, 9), App().ProdAPP, App().CustApp);
}
