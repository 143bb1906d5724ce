// Entering the tabs of the main window: what each loads, and when the switch is refused.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "common/app_settings.h"
#include "common/status_line.h"
#include "menu/category/category_page.h"
#include "menu/item/item_page.h"
#include "menu/note/note_page.h"
#include "menu/set_item/set_item_page.h"
#include "menu/usage/usage_page.h"
#include "store/store_check_page.h"
#include "window_fixture.h"

class TabSwitchTest : public WindowTest {};

// The price captions follow the chosen category's 價格標示 columns, and an empty label hides its
// column. For example, 飲料 has only its first label, so columns 5 and 6 are hidden. Widths stay at
// 800, 800 and 900 twips for every category.
TEST_P(TabSwitchTest, ItemTabFromCategoryTabShowsTheCategory) {
  struct Case {
    QString typeNo, name;
    QStringList captions;  // columns 4 to 6
    bool price2Shown, price3Shown;
    QStringList items;
  };
  const Case cases[] = {
      {"1", "麵食", {"小", "中", "大"}, true, true, {"牛肉麵", "陽春麵", "炸醬麵"}},
      {"2", "飲料", {"價格", "", ""}, false, false, {"紅茶"}},
      {"3", "套餐", {"單點", "套餐", ""}, true, false, {"商業午餐"}},
  };
  for (const Case& k : cases) {
    auto w = OpenItems(k.typeNo);
    const FlexGrid* fg1 = w->itemPage->fg1;
    EXPECT_EQ(Column(fg1, 3), k.items) << k.name.toStdString();
    EXPECT_EQ((QStringList{fg1->colCaption(4), fg1->colCaption(5), fg1->colCaption(6)}), k.captions);
    EXPECT_EQ(!fg1->colHidden(5), k.price2Shown) << k.name.toStdString();
    EXPECT_EQ(!fg1->colHidden(6), k.price3Shown) << k.name.toStdString();
    // The item tab takes the category's name as its caption, and the message names the chosen
    // category.
    EXPECT_EQ(w->tabPage->tabText(fmZRX0103::TabItem), k.name);
    EXPECT_EQ(w->elaMsg->text(), "點選類別:" + k.name);
    EXPECT_NEAR(fg1->colWidth(4), 800, 15);
    EXPECT_NEAR(fg1->colWidth(5), 800, 15);
    EXPECT_NEAR(fg1->colWidth(6), 900, 15);
  }
  auto w = OpenItems("2");
  // Row 1 is the first data row; its price shows as 30.5.
  EXPECT_EQ(w->itemPage->fg1->textMatrix(1, 4), "30.5");
}

TEST_P(TabSwitchTest, ItemTabCaptionFollowsTheCategoryTab) {
  auto w = OpenWindow();
  EXPECT_EQ(w->tabPage->tabText(fmZRX0103::TabItem), "單品");
  // Visiting the note tab does not change the item tab's caption. Only entering the category tab
  // renames it to 品項設定, until a category is chosen and the item tab is entered.
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabNote), fmZRX0103::TabNote);
  EXPECT_EQ(w->tabPage->tabText(fmZRX0103::TabItem), "單品");
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabCategory), fmZRX0103::TabCategory);
  EXPECT_EQ(w->tabPage->tabText(fmZRX0103::TabItem), "品項設定");
  ChooseCategory(*w, "3");
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabItem), fmZRX0103::TabItem);
  EXPECT_EQ(w->tabPage->tabText(fmZRX0103::TabItem), "套餐");
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabCategory), fmZRX0103::TabCategory);
  EXPECT_EQ(w->tabPage->tabText(fmZRX0103::TabItem), "品項設定");
}

TEST_P(TabSwitchTest, ItemTabFromAnotherTabKeepsTheList) {
  auto w = OpenItems("1");
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabCategory), fmZRX0103::TabCategory);
  // Category 2 is chosen, but the item tab is later entered from the note tab, not the category
  // tab. So fg1 keeps category 1's items and captions, while the note tab already shows category
  // 2's notes.
  ChooseCategory(*w, "2");
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabNote), fmZRX0103::TabNote);
  EXPECT_EQ(Column(w->notePage->fgMenuNote, 3), QStringList({"少冰"}));
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabItem), fmZRX0103::TabItem);
  EXPECT_EQ(Column(w->itemPage->fg1, 3), QStringList({"牛肉麵", "陽春麵", "炸醬麵"}));
  EXPECT_EQ(w->itemPage->fg1->colCaption(4), "小");
}

TEST_P(TabSwitchTest, ItemTabWithoutACurrentCategoryLoadsNothing) {
  auto w = OpenWindow();
  // A row of -1 leaves no current category, so entering the item tab loads nothing and keeps its
  // first caption.
  w->categoryPage->fg0->setRow(-1);
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabItem), fmZRX0103::TabItem);
  EXPECT_EQ(w->itemPage->fg1->rows(), 1);
  EXPECT_EQ(w->tabPage->tabText(fmZRX0103::TabItem), "單品");
}

TEST_P(TabSwitchTest, UsageAndSideItemTabsNeedACurrentItem) {
  for (int tab : {int(fmZRX0103::TabUsage), int(fmZRX0103::TabSetItem)}) {
    {  // no item loaded at all
      auto w = OpenWindow();
      // The switch is refused and the tab returns to the category tab when no items are loaded.
      // When items are loaded but none is current, it returns to the item tab.
      EXPECT_EQ(SwitchTo(*w, tab), fmZRX0103::TabCategory) << tab;
      EXPECT_EQ(w->elaMsg->text(), "請先選擇品項..");
    }
    {  // items loaded, none current
      auto w = OpenItems("1");
      w->itemPage->fg1->setRow(-1);
      // The message is cleared first, so the text seen afterwards must come from the refused
      // switch.
      w->elaMsg->clear();
      EXPECT_EQ(SwitchTo(*w, tab), fmZRX0103::TabItem) << tab;
      EXPECT_EQ(w->elaMsg->text(), "請先選擇品項..");
    }
  }
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(TabSwitchTest, UsageTabShowsTheItemsMaterials) {
  struct Case {
    QString typeNo, item;
    QStringList materials;
    QString qty2Caption;
    bool qty2Shown, qty3Shown;
  };
  // 紅茶 has no materials: its second and third quantity columns are hidden and the second caption
  // is empty. 牛肉麵's second caption is 中, the second price caption of its category.
  const Case cases[] = {
      {"1", "牛肉麵", {"牛肉", "麵條"}, "中", true, true},
      {"2", "紅茶", {}, "", false, false},
  };
  for (const Case& k : cases) {
    auto w = OpenItems(k.typeNo);
    ChooseItem(*w, k.item);
    ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabUsage), fmZRX0103::TabUsage);
    const FlexGrid* fg2 = w->usagePage->fg2;
    EXPECT_EQ(w->usagePage->txtItemName->text(), k.item);
    EXPECT_EQ(Column(fg2, 2), k.materials) << k.item.toStdString();  // StkNo order
    EXPECT_EQ(fg2->colCaption(3), "用量");
    EXPECT_EQ(fg2->colCaption(4), k.qty2Caption);
    EXPECT_EQ(!fg2->colHidden(4), k.qty2Shown) << k.item.toStdString();
    EXPECT_EQ(!fg2->colHidden(5), k.qty3Shown) << k.item.toStdString();
  }
  auto w = OpenItems("1");
  ChooseItem(*w, "牛肉麵");
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabUsage), fmZRX0103::TabUsage);
  const FlexGrid* fg2 = w->usagePage->fg2;
  // The first material row holds its two quantities, its number and its unit price.
  EXPECT_EQ((QStringList{fg2->textMatrix(1, 3), fg2->textMatrix(1, 4), fg2->textMatrix(1, 7),
                         fg2->textMatrix(1, 8)}),
            QStringList({"0.2", "0.3", "M001", "250"}));
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(TabSwitchTest, NoteTabShowsTheCurrentCategorysNotes) {
  auto w = OpenWindow();
  ChooseCategory(*w, "1");
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabNote), fmZRX0103::TabNote);
  const FlexGrid* fg = w->notePage->fgMenuNote;
  EXPECT_EQ(Column(fg, 3), QStringList({"不要辣", "加辣"}));
  EXPECT_EQ(Column(fg, 4), QStringList({"", "+10"}));
  EXPECT_EQ(w->elaMsg->text(), "點選類別:麵食");
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabCategory), fmZRX0103::TabCategory);
  ChooseCategory(*w, "3");
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabNote), fmZRX0103::TabNote);
  // Category 3 has no notes, so only the caption row remains and nothing is left from category 1.
  EXPECT_EQ(w->notePage->fgMenuNote->rows(), 1);
}

TEST_P(TabSwitchTest, SideItemTabBranchesByItem) {
  struct Case {
    QString typeNo, item, prodApp, custApp;
    bool autoNotes;
    QStringList notes;
    bool sideItems;
    QStringList sides;
    QString message;
  };
  // AN items show their auto notes. The set meal shows its side items. 炸醬麵 shows side items with a
  // warning only under ProdAPP "Y" or the CQB profile; otherwise neither panel appears.
  const Case cases[] = {
      {"1", "牛肉麵", "N", "", true, {"附酸菜"}, false, {}, ""},        // remark AN
      {"2", "紅茶", "N", "", true, {"去冰"}, false, {}, ""},            // control code AN
      {"3", "商業午餐", "N", "", false, {}, true, {"濃湯", "沙拉"}, ""},  // set meal S1
      {"1", "炸醬麵", "Y", "", false, {}, true, {"加蛋", "加麵"}, "未設定S1, 點餐時無法自動帶出."},
      {"1", "炸醬麵", "N", "CQB", false, {}, true, {"加蛋", "加麵"}, "未設定S1, 點餐時無法自動帶出."},
      {"1", "炸醬麵", "N", "", false, {}, false, {}, ""},
  };
  for (const Case& k : cases) {
    App().ProdAPP = k.prodApp;
    App().CustApp = k.custApp;
    auto w = OpenItems(k.typeNo);
    ChooseItem(*w, k.item);
    ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabSetItem), fmZRX0103::TabSetItem);
    const SetItemPage* p = w->setItemPage;
    const std::string what = (k.item + "/" + k.prodApp + "/" + k.custApp).toStdString();
    EXPECT_EQ(p->txtItemName6->text(), k.item) << what;
    EXPECT_EQ(!p->elaAN->isHidden(), k.autoNotes) << what;
    EXPECT_EQ(Column(p->fgAutoNote, 3), k.notes) << what;
    EXPECT_EQ(!p->elaS2->isHidden(), k.sideItems) << what;
    // Label6S is hidden exactly when the side-item panel is shown.
    EXPECT_EQ(p->Label6S->isHidden(), k.sideItems) << what;
    EXPECT_EQ(Column(p->fgSetitems, 3), k.sides) << what;
    EXPECT_EQ(p->LabelMsg6->text(), k.message) << what;
  }
}

TEST_P(TabSwitchTest, SideItemTabEmptiesItsGridsEvenWhenRefused) {
  auto w = OpenItems("3");
  ChooseItem(*w, "商業午餐");
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabSetItem), fmZRX0103::TabSetItem);
  // The three rows are the caption row plus 濃湯 and 沙拉.
  ASSERT_EQ(w->setItemPage->fgSetitems->rows(), 3);
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabItem), fmZRX0103::TabItem);
  w->itemPage->fg1->setRow(-1);
  // The refused switch still leaves fgSetitems with only its caption row.
  EXPECT_EQ(SwitchTo(*w, fmZRX0103::TabSetItem), fmZRX0103::TabItem);
  EXPECT_EQ(w->setItemPage->fgSetitems->rows(), 1);
}

TEST_P(TabSwitchTest, StoreCheckTabListsCategoriesAndTheirItems) {
  auto w = OpenWindow();
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabStoreCheck), fmZRX0103::TabStoreCheck);
  const FlexGrid* fg = w->storeCheckPage->fgStoreItem;
  QStringList rows, tags;
  for (int r = 1; r < fg->rows(); ++r) {
    rows << QStringList{fg->textMatrix(r, 0), fg->textMatrix(r, 1), fg->textMatrix(r, 2),
                        fg->textMatrix(r, 3)}
                .join(QLatin1Char(','));
    tags << fg->rowData(r).toString();
  }
  // Category 7 and the side-item groups have no MenuType row: their items are not listed.
  EXPECT_EQ(rows, QStringList({"1,   麵食,,", ",牛肉麵,120,N01", ",陽春麵,60,N02", ",炸醬麵,90,N03",
                               "2,   飲料,,", ",紅茶,30.5,D01", "3,   套餐,,", ",商業午餐,150,S01"}));
  EXPECT_EQ(tags, QStringList({"T", "1", "1", "1", "T", "2", "T", "3"}));
  // Entering again lists the menu once.
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabCategory), fmZRX0103::TabCategory);
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabStoreCheck), fmZRX0103::TabStoreCheck);
  // Nine rows means one caption row plus the eight listed above, so entering the tab a second time
  // did not add the menu again.
  EXPECT_EQ(fg->rows(), 9);
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(TabSwitchTest, EnteringATabFocusesItsMainGrid) {
  auto w = OpenItems("1");
  ChooseItem(*w, "牛肉麵");
  const std::pair<int, const char*> cases[] = {
      {fmZRX0103::TabCategory, "fg0"}, {fmZRX0103::TabItem, "fg1"},
      {fmZRX0103::TabUsage, "fg2"},    {fmZRX0103::TabPriceChange, "fg3"},
  };
  for (const auto& [tab, grid] : cases) {
    // Each switch must succeed before focus is checked; the tabs are visited in the listed order,
    // starting from the item tab.
    ASSERT_EQ(SwitchTo(*w, tab), tab);
    ASSERT_NE(w->focusWidget(), nullptr) << grid;
    EXPECT_EQ(w->focusWidget()->objectName(), grid);
  }
}

TEST_P(TabSwitchTest, AMessageOfTheTabLeftGoesWithIt) {
  auto w = OpenWindow();
  const int tabs[] = {fmZRX0103::TabPriceChange, fmZRX0103::TabSSExport, fmZRX0103::TabStoreCheck,
                      fmZRX0103::TabXXExport, fmZRX0103::TabCategory};
  for (int tab : tabs) {
    SCOPED_TRACE(tab);
    // The same message is set again before each switch, so every tab is shown to clear a message
    // it did not write.
    w->elaMsg->setText("產生變價檔:PC20240501.txt");
    ASSERT_EQ(SwitchTo(*w, tab), tab);
    EXPECT_EQ(w->elaMsg->text(), "");
  }
  // The tab entered may say something of its own.
  ChooseCategory(*w, "1");
  w->elaMsg->setText("產生變價檔:PC20240501.txt");
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabItem), fmZRX0103::TabItem);
  // The item tab replaces the old message with its own category message rather than clearing it.
  EXPECT_EQ(w->elaMsg->text(), "點選類別:麵食");
}

// Every TEST_P in this suite runs once for each backend, named by BackendParamName.
INSTANTIATE_TEST_SUITE_P(Db, TabSwitchTest, BothBackends, BackendParamName);
