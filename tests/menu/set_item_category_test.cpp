// The category and numbers new side items take: the first side item of a set item opens a
// category (the highest above 1101 plus one, else 20001 for application id "ZRX" and 10001
// otherwise; picked items always 10001), later ones join it with the next numbers.
#include <QVariantList>

#include "common/app_settings.h"
#include "set_item_fixture.h"

// Fixture for the category and numbers of new side items.
class SetItemCategoryTest : public SetItemTest {
 protected:
  // Puts the side items of the fixture back and removes those added by an earlier case; with
  // noSideCategories no category above 1101 is left in use.
  void ResetSideItems(bool noSideCategories) {
    // Removes the side items earlier cases added: all of 兒童餐, every item the add button named, and
    // those of 商業午餐 other than 濃湯 and 沙拉.
    db->exec("Delete From MenuItem Where Remark = '兒童餐' Or ItemName Like '附餐品項-%' "
             "Or (Remark = '商業午餐' And ItemName Not In ('濃湯', '沙拉'))");
    // Undoes the negation an earlier call may have made, so the fixture's categories are back.
    db->exec("Update MenuItem Set TypeNo = -TypeNo Where TypeNo < 0");
    // Negating the categories above 1101 takes them out of the range in use without deleting the
    // rows; the next reset turns them back.
    if (noSideCategories) db->exec("Update MenuItem Set TypeNo = -TypeNo Where TypeNo > 1101");
  }
  // The name part of "TypeNo/ItemNo/ItemName" rows.
  static QStringList Names(const QStringList& rows) {
    QStringList names;
    for (const QString& r : rows) names << r.section('/', 2);
    return names;
  }
};

// With no category above 1101 in use, ZRX opens 20001 and any other id opens 10001. With the
// fixture's categories kept, 兒童餐 opens 10003, and 商業午餐 joins its 10001 after numbers 1 and 2. New
// rows start with Price2 0.01, KPType K, OpenCode N and an empty class.
TEST_P(SetItemCategoryTest, AddedSideItemsOpenOrJoinTheSetItemsCategory) {
  struct Case {
    QString apid;
    bool noSideCategories;
    QString setItem;
    QStringList expected;
  };
  const Case cases[] = {
      {"ZRX", true, "兒童餐", {"20001/1/附餐品項-1", "20001/2/附餐品項-2", "20001/3/附餐品項-3"}},
      {"ZRQ", true, "兒童餐", {"10001/1/附餐品項-1", "10001/2/附餐品項-2", "10001/3/附餐品項-3"}},
      {"ZRX", false, "兒童餐", {"10003/1/附餐品項-1", "10003/2/附餐品項-2", "10003/3/附餐品項-3"}},
      {"", false, "商業午餐",
       {"10001/1/濃湯", "10001/2/沙拉", "10001/3/附餐品項-3", "10001/4/附餐品項-4",
        "10001/5/附餐品項-5"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE((k.apid + " " + k.setItem).toStdString());
    ResetSideItems(k.noSideCategories);
    App().APID = k.apid;
    auto w = OpenSetItem("3", k.setItem);
    SetItemPage* page = Page(*w);
    for (int i = 0; i < 3; ++i) page->cmdAddS6->click();
    EXPECT_EQ(SideItems(k.setItem), k.expected);
    FlexGrid* fg = page->fgSetitems;
    EXPECT_EQ(Column(fg, SetCol::ItemName), Names(k.expected));
    EXPECT_EQ(fg->row(), fg->rows() - 1);
    const int r = fg->rows() - 1;
    EXPECT_EQ(fg->textMatrix(r, SetCol::Price2), "0.01");
    EXPECT_EQ(fg->textMatrix(r, SetCol::KPType), "K");
    EXPECT_EQ(fg->textMatrix(r, SetCol::OpenCode), "N");
    EXPECT_EQ(fg->textMatrix(r, SetCol::ItemType), "");
    EXPECT_EQ(fg->textMatrix(r, SetCol::Remark), k.setItem);
  }
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(SetItemCategoryTest, PickedItemsFollowTheShownRowsAndSkipItemsNotFound) {
  struct Case {
    bool noSideCategories;
    QString setItem;
    QStringList expected;
  };
  const Case cases[] = {
      {true, "兒童餐", {"10001/1/牛肉麵", "10001/2/紅茶"}},
      {false, "兒童餐", {"10003/1/牛肉麵", "10003/2/紅茶"}},
      {false, "商業午餐", {"10001/1/濃湯", "10001/2/沙拉", "10001/3/牛肉麵", "10001/4/紅茶"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.setItem.toStdString());
    ResetSideItems(k.noSideCategories);
    App().APID = "ZRX";  // picked items never take 20001
    auto w = OpenSetItem("3", k.setItem);
    SetItemPage* page = Page(*w);
    // The picker's reply holds three rows; the middle one names an item that is not in MenuItem,
    // so it is skipped.
    prompts->answer(true, "紅茶",
                    QVariantList{QStringList{"1", "1", "牛肉麵", "K"},
                                 QStringList{"2", "9", "不存在", "B"},
                                 QStringList{"2", "1", "紅茶", "B"}});
    page->cmdSelectS6->click();
    EXPECT_EQ(SideItems(k.setItem), k.expected);
    EXPECT_EQ(Column(page->fgSetitems, SetCol::ItemName).size(), k.expected.size());
    // || joins text on both SQLite and PostgreSQL.
    const QString tea = db->scalar("Select ItemType || '|' || KPtype || '|' || ItemCode || '|' || "
                                   "Price1 || '|' || OpenCode From MenuItem Where TypeNo > 1101 "
                                   "And ItemName = '紅茶'");
    // The picked copy takes its class, department, code and Price1 from the original 紅茶; the check
    // stops at the first character of Price1, so whatever follows it is left unchecked.
    EXPECT_TRUE(tea.startsWith("Q1|B|D01|0")) << tea.toStdString();
    EXPECT_TRUE(tea.endsWith("|N")) << tea.toStdString();
  }
  EXPECT_EQ(ErrorBoxes(), 0);
}

// A cancelled picker adds nothing, and the picker window is fmMenuDisp.
TEST_P(SetItemCategoryTest, CancelledPickerAddsNothing) {
  auto w = OpenSetItem("3", "商業午餐");
  const QStringList before = SideItems("商業午餐");
  prompts->no();
  Page(*w)->cmdSelectS6->click();
  EXPECT_EQ(SideItems("商業午餐"), before);
  EXPECT_EQ(prompts->asked.back().extra.value("window").toString(), "fmMenuDisp");
}

INSTANTIATE_TEST_SUITE_P(Db, SetItemCategoryTest, BothBackends, BackendParamName);
