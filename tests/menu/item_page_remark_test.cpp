// Extra remark columns R1 to R3 under "CustItemRemark": split when shown, joined when stored.
#include "item_page_fixture.h"
#include "menu/item/item_page.h"

class ItemPageRemarkTest : public ItemPageTest {
 protected:
  // Column 10 holds the first part and columns 16 to 18 the next three, in the order of the joined
  // Remark.
  static QStringList RemarkCells(const FlexGrid* fg1, int r) {
    return {fg1->textMatrix(r, 10), fg1->textMatrix(r, 16), fg1->textMatrix(r, 17),
            fg1->textMatrix(r, 18)};
  }
};

TEST_P(ItemPageRemarkTest, EditedPartIsJoinedWithTheOthers) {
  WriteParam("CustItemRemark", "甜度/冰塊/加料");
  struct Case {
    QString typeNo, item;
    int col;
    QString typed, stored;
  };
  // Cases run in order on the same data, so the second case sees 椰果 from the first. A typed part
  // replaces only its own slot, spaces around " 辣油 " are trimmed, and 牛肉麵's shorter remark is
  // padded with empty slots to four parts.
  const Case cases[] = {
      {"2", "奶茶", 17, "椰果", "半糖/少冰/椰果/外帶"},
      {"2", "奶茶", 10, "全糖", "全糖/少冰/椰果/外帶"},
      {"1", "陽春麵", 18, " 辣油 ", "少鹽/微辣/加蛋/辣油"},
      {"1", "牛肉麵", 16, "大碗", "AN/大碗//"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE((k.item + " " + QString::number(k.col)).toStdString());
    auto w = OpenItems(k.typeNo);
    FlexGrid* fg1 = Grid(*w);
    for (int c = 16; c <= 18; ++c) EXPECT_FALSE(fg1->colHidden(c));
    EXPECT_EQ(fg1->colCaption(17), "冰塊");
    const int r = RowOf(fg1, k.item);
    const int trail = Trail().size();
    ASSERT_TRUE(Type(fg1, r, k.col, k.typed));
    EXPECT_EQ(Stored(k.typeNo, k.item, "Remark"), k.stored);
    QStringList parts = k.stored.split('/');
    EXPECT_EQ(RemarkCells(fg1, r), parts);
    // Each edit adds exactly one trail entry, which carries the whole joined remark.
    EXPECT_EQ(Trail().mid(trail), QStringList{"修改備註(S):->" + k.stored});
  }
  // Both store override rows of 牛肉麵 take the joined remark as well.
  EXPECT_EQ(StoreValues("1", "牛肉麵", "Remark"), QStringList({"AN/大碗//", "AN/大碗//"}));
}

TEST_P(ItemPageRemarkTest, HiddenPartsAreKeptWithOneCaption) {
  WriteParam("CustItemRemark", "甜度");
  auto w = OpenItems("2");
  FlexGrid* fg1 = Grid(*w);
  EXPECT_FALSE(fg1->colHidden(16));
  EXPECT_TRUE(fg1->colHidden(17));
  EXPECT_TRUE(fg1->colHidden(18));
  const int r = RowOf(fg1, "奶茶");
  // With one caption only column 16 shows, yet the grid still holds all four parts and the edit
  // keeps the hidden ones.
  EXPECT_EQ(RemarkCells(fg1, r), QStringList({"半糖", "少冰", "珍珠", "外帶"}));
  ASSERT_TRUE(Type(fg1, r, 16, "微冰"));
  EXPECT_EQ(Stored("2", "奶茶", "Remark"), "半糖/微冰/珍珠/外帶");
}

TEST_P(ItemPageRemarkTest, WithoutTheParameterTheRemarkIsOneText) {
  auto w = OpenItems("2");
  FlexGrid* fg1 = Grid(*w);
  for (int c = 16; c <= 18; ++c) EXPECT_TRUE(fg1->colHidden(c));
  const int r = RowOf(fg1, "奶茶");
  EXPECT_EQ(fg1->textMatrix(r, 10), "半糖/少冰/珍珠/外帶");
  ASSERT_TRUE(Type(fg1, r, 10, "半糖/去冰"));
  EXPECT_EQ(Stored("2", "奶茶", "Remark"), "半糖/去冰");
  EXPECT_EQ(fg1->textMatrix(r, 10), "半糖/去冰");
  // Without the parameter the text is not split, so column 16 stays empty.
  EXPECT_EQ(fg1->textMatrix(r, 16), "");
}

INSTANTIATE_TEST_SUITE_P(Db, ItemPageRemarkTest, BothBackends, BackendParamName);
