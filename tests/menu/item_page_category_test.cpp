// The category the item page works on: it follows a renumbering made on the category tab,
// refuses to add to a category that is gone, and keeps its name when copies are listed again.
#include <QLabel>

#include "dialogs/picker_modal.h"
#include "item_page_fixture.h"
#include "menu/category/category_page.h"
#include "menu/clear_misc_menu.h"
#include "menu/item/item_page.h"
#include "store/item_override_window.h"

class ItemPageCategoryTest : public ItemPageTest {
 protected:
  void TearDown() override {
    SetPickerPlayer({});
    ItemPageTest::TearDown();
  }
  // Goes to the category tab, does `act` there and comes back to the item tab through the
  // flavour-note tab, so that the item list is kept rather than loaded again.
  template <class Act>
  void OnCategoryTab(fmZRX0103& w, Act act) {
    ASSERT_EQ(SwitchTo(w, fmZRX0103::TabCategory), fmZRX0103::TabCategory);
    act(w.categoryPage->fg0);
    ASSERT_EQ(SwitchTo(w, fmZRX0103::TabNote), fmZRX0103::TabNote);
    ASSERT_EQ(SwitchTo(w, fmZRX0103::TabItem), fmZRX0103::TabItem);
  }
  // The category caption of the item override window opened for an item of the list.
  QString OverrideCategoryCaption(fmZRX0103& w, const QString& itemName) {
    QString caption;
    int shown = 0;
    SetPickerPlayer([&](QDialog* d) {
      ++shown;
      if (auto* win = qobject_cast<fmSpecialItem*>(d)) caption = win->lblTypeName->text();
    });
    ChooseItem(w, itemName);
    w.itemPage->cmdSpecialItem->click();
    SetPickerPlayer({});
    EXPECT_EQ(shown, 1);
    return caption;
  }
};

TEST_P(ItemPageCategoryTest, AnItemAddedAfterItsCategoryWasRenumberedTakesTheNewNumber) {
  auto w = OpenItems("1");
  OnCategoryTab(*w, [&](FlexGrid* fg0) {
    prompts->no();  // the order details stay under the old number
    ASSERT_TRUE(Type(fg0, fg0->findRow("1", 1, 1), 1, "11"));
  });
  FlexGrid* fg1 = Grid(*w);
  EXPECT_EQ(w->itemPage->LoadedTypeNo, "11");
  const QStringList numbers = Column(fg1, 1);
  EXPECT_EQ(numbers, QStringList(numbers.size(), "11"));
  EXPECT_EQ(Column(fg1, 3), QStringList({"牛肉麵", "陽春麵", "炸醬麵", "停售麵"}));

  w->itemPage->cmdAddMenuItem->click();
  EXPECT_EQ(Stored("11", "第4項", "ItemNo"), "4");
  EXPECT_EQ(db->count("Select Count(*) From MenuItem Where TypeNo = 1"), 0);
  // The clean-up before an export keeps it: its category exists.
  ClearMiscMenu();
  EXPECT_EQ(Stored("11", "第4項", "ItemNo"), "4");
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(ItemPageCategoryTest, RenumberingAnotherCategoryLeavesTheListAlone) {
  auto w = OpenItems("1");
  OnCategoryTab(*w, [&](FlexGrid* fg0) {
    ASSERT_TRUE(Type(fg0, fg0->findRow("2", 1, 1), 1, "12"));
  });
  EXPECT_EQ(w->itemPage->LoadedTypeNo, "1");
  w->itemPage->cmdAddMenuItem->click();
  EXPECT_EQ(Stored("1", "第4項", "ItemNo"), "4");
}

TEST_P(ItemPageCategoryTest, AddingToADeletedCategoryIsRefused) {
  auto w = OpenItems("1");
  OnCategoryTab(*w, [&](FlexGrid* fg0) {
    fg0->setRow(fg0->findRow("1", 1, 1));
    prompts->yes();
    w->categoryPage->cmdDelMenuType->click();
  });
  const int items = db->count("Select Count(*) From MenuItem");
  w->itemPage->cmdAddMenuItem->click();
  EXPECT_EQ(db->count("Select Count(*) From MenuItem"), items);
  EXPECT_EQ(w->elaMsg->text(), "類別編號1已不存在, 請回類別頁重新選擇類別");
  EXPECT_TRUE(w->isEnabled());
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(ItemPageCategoryTest, CopiesIntoTheShownCategoryKeepItsName) {
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  const int r = RowOf(fg1, "牛肉麵");
  fg1->setRow(r);
  fg1->setSelected(r, true);
  // Into category 1 itself, names followed by "2", new numbers.
  prompts->answer(true, "1").answer(true, ">2").no();
  w->itemPage->cmdFastAdd->click();
  ASSERT_GT(fg1->findRow("牛肉麵2", 1, 3), 0);
  EXPECT_EQ(w->itemPage->LoadedTypeName, "麵食");
  EXPECT_EQ(OverrideCategoryCaption(*w, "牛肉麵2"), "麵食");
  EXPECT_EQ(ErrorBoxes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, ItemPageCategoryTest, BothBackends, BackendParamName);
