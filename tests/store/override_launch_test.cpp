// The buttons "分店特殊設定" of the category and item tabs that open the override windows.
#include <QLabel>
#include <QPushButton>

#include "app/fm_zrx0103.h"
#include "common/flexgrid.h"
#include "menu/category/category_page.h"
#include "menu/item/item_page.h"
#include "override_window_fixture.h"
#include "store/item_override_window.h"
#include "store/category_override_window.h"

using namespace override_window;

namespace {

class OverrideLaunchTest : public OverrideWindowTest {};

// Starts at row 2, so the first two grid rows are never in the list; the tests below expect one
// entry per store, in grid order.
QStringList StoreColumn(const FlexGrid* fg) {
  QStringList stores;
  for (int r = 2; r < fg->rows(); ++r) stores << fg->textMatrix(r, 0);
  return stores;
}

TEST_P(OverrideLaunchTest, CategoryButtonOpensTheCurrentCategoryForEveryStore) {
  auto w = OpenWindow();
  FlexGrid* fg0 = w->categoryPage->fg0;
  // The callback runs each time the category button shows the window; play.shown() counts those
  // showings.
  PlayOverrideWindow<fmSpecialType> play({[&](fmSpecialType& win) {
    EXPECT_EQ(win.lblTypeName->text(), QStringLiteral("飲料"));
    EXPECT_EQ(StoreColumn(win.fgList), (QStringList{"B01", "A01", "A02"}))
        << "stores of zone XXX never appear";
    // Row 2 is the first store row, B01, so its remark is the one checked.
    EXPECT_EQ(win.fgList->textMatrix(2, fmSpecialType::colRemark), "ff")
        << "the overrides of category 2";
  }});
  // With no current row the button has no category to open, so the window must not be shown.
  fg0->setRow(-1);
  w->categoryPage->cmdSpecialType->click();
  EXPECT_EQ(play.shown(), 0) << "no current category";
  ChooseCategory(*w, "2");
  w->categoryPage->cmdSpecialType->click();
  EXPECT_EQ(play.shown(), 1);
}

TEST_P(OverrideLaunchTest, ItemButtonOpensTheCurrentItemWithItsCategorysCaptions) {
  auto w = OpenItems("1");
  PlayOverrideWindow<fmSpecialItem> play({[&](fmSpecialItem& win) {
    EXPECT_EQ(win.lblTypeName->text(), QStringLiteral("麵食"));
    EXPECT_EQ(win.lblItemName->text(), QStringLiteral("牛肉麵"));
    EXPECT_EQ(VisibleCaptions(win.fgList),
              QStringLiteral("分店|不出售|項次|小|中|大|送廚別|可售時間|控制碼|顏色|備註|店內代碼"));
    EXPECT_EQ(StoreColumn(win.fgList), (QStringList{"B01", "A01", "A02"}));
    // Row 4 is the third store row, A02, which has the override row that OverrideRNo looks up.
    EXPECT_EQ(win.fgList->textMatrix(4, fmSpecialItem::colRNo), OverrideRNo("A02", "1", "牛肉麵"));
  }});
  w->itemPage->fg1->setRow(-1);
  w->itemPage->cmdSpecialItem->click();
  EXPECT_EQ(play.shown(), 0) << "no current item";
  ChooseItem(*w, "牛肉麵");
  w->itemPage->cmdSpecialItem->click();
  EXPECT_EQ(play.shown(), 1);
}

// The label, the caption 小 and the saved row all follow category 1 of the listed items, not
// category 2 chosen in the category grid.
TEST_P(OverrideLaunchTest, ItemButtonTakesTheCategoryOfTheListedItems) {
  // The category grid moves on to category 2 while the item tab still lists category 1.
  auto w = OpenItems("1");
  SwitchTo(*w, fmZRX0103::TabCategory);
  ChooseCategory(*w, "2");
  SwitchTo(*w, fmZRX0103::TabNote);
  // SwitchTo returns the tab that is really shown; the test stops here if the item tab did not
  // open.
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabItem), fmZRX0103::TabItem);
  ChooseItem(*w, "牛肉麵");
  PlayOverrideWindow<fmSpecialItem> play({[&](fmSpecialItem& win) {
    EXPECT_EQ(win.lblTypeName->text(), QStringLiteral("麵食"));
    EXPECT_EQ(win.fgList->colCaption(fmSpecialItem::colPrice1), QStringLiteral("小"));
    EXPECT_EQ(win.fgList->textMatrix(1, fmSpecialItem::colPrice1), "120");
    win.cmdOK->click();
  }});
  w->itemPage->cmdSpecialItem->click();
  EXPECT_EQ(play.shown(), 1);
  // After OK, B01 has one row under category 1 and none under category 2.
  EXPECT_EQ(Overrides("B01", "1", "牛肉麵").size(), 1);
  EXPECT_TRUE(Overrides("B01", "2", "牛肉麵").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, OverrideLaunchTest, BothBackends, BackendParamName);

}  // namespace
