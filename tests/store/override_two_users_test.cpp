// The store override windows with two head-office users: the rows another user changed or
// added while the window was open are not written over by 確定; the window says which stores
// and shows what they hold now.
#include <QPushButton>

#include "common/flexgrid.h"
#include "override_window_fixture.h"
#include "store/category_override_window.h"
#include "store/item_override_window.h"
#include "store/store_override_grid.h"
#include "support/other_user.h"

using namespace override_window;

namespace {

class OverrideTwoUsersTest : public OverrideWindowTest {};

TEST_P(OverrideTwoUsersTest, OkWritesOverNoStoreRowAnotherUserChangedOrAdded) {
  OtherUser other(*db);
  ASSERT_TRUE(other.ok());
  fmSpecialType w;
  FlexGrid* fg = w.fgList;
  PlayOverrideWindow<fmSpecialType> play({[&](fmSpecialType& win) {
    // Meanwhile the other user changes B01's row and gives A02 a row of its own.
    const int b01 = StoreRow(fg, "B01");
    ASSERT_EQ(other.write("MenuSS", "Remark", fg->textMatrix(b01, fmSpecialType::colRNo), "'gg'",
                          "ff"),
              1);
    ASSERT_EQ(other.conn().exec("INSERT INTO MenuSS (StoreID, TypeNo, ItemNo, ItemName, NoSale, "
                                "Remark) VALUES ('A02', 2, 0, '', 'V', 'x')"),
              1);
    EXPECT_TRUE(fg->commitEdit(b01, fmSpecialType::colRemark, "&HFF"));
    EXPECT_TRUE(fg->commitEdit(StoreRow(fg, "A01"), fmSpecialType::colRemark, "&HFF00"));
    EXPECT_TRUE(fg->commitEdit(StoreRow(fg, "A02"), fmSpecialType::colRemark, "y"));
    win.cmdOK->click();
    // Told, the window still open and showing what the stores hold now.
    EXPECT_EQ(prompts->lastText(), OverrideGrid::StaleStoresText({"B01", "A02"}));
    EXPECT_TRUE(win.isVisible());
    EXPECT_EQ(fg->textMatrix(StoreRow(fg, "B01"), fmSpecialType::colRemark), "gg");
    EXPECT_EQ(fg->textMatrix(StoreRow(fg, "A02"), fmSpecialType::colRemark), "x");
    EXPECT_EQ(fg->textMatrix(StoreRow(fg, "A02"), fmSpecialType::colNoSale), "V");
    EXPECT_EQ(fg->textMatrix(StoreRow(fg, "A01"), fmSpecialType::colRemark), "&HFF00");
    // The next 確定 writes over what the window now shows.
    EXPECT_TRUE(fg->commitEdit(StoreRow(fg, "B01"), fmSpecialType::colRemark, "&HFF"));
    win.cmdOK->click();
    EXPECT_FALSE(win.isVisible());
  }});
  EXPECT_TRUE(w.ShowForm(kStores, "2", "飲料"));
  EXPECT_EQ(Overrides("B01", "2", ""), QStringList{"|0|0|0|0|||||&HFF||"});
  EXPECT_EQ(Overrides("A01", "2", ""), QStringList{"|0|0|0|0|||||&HFF00||"});
  EXPECT_EQ(Overrides("A02", "2", ""), QStringList{"V|0|0|0|0|||||x||"}) << "no second row";
  EXPECT_TRUE(prompts->errorRoutines().isEmpty());
}

TEST_P(OverrideTwoUsersTest, AnItemOverrideSavedFirstStopsTheOtherUsersWrite) {
  OtherUser other(*db);
  ASSERT_TRUE(other.ok());
  const QString a02 = OverrideRNo("A02", "1", "牛肉麵");
  ASSERT_FALSE(a02.isEmpty());
  fmSpecialItem w;
  FlexGrid* fg = w.fgList;
  PlayOverrideWindow<fmSpecialItem> play({[&](fmSpecialItem& win) {
    EXPECT_TRUE(fg->commitEdit(StoreRow(fg, "A02"), fmSpecialItem::colPrice1, "140"));
    win.cmdOK->click();
    EXPECT_FALSE(win.isVisible());
  }});
  EXPECT_TRUE(w.ShowForm(kStores, "1", "麵食", "牛肉麵", "1"));
  // The other user loaded the row before that save: its write changes nothing.
  EXPECT_EQ(other.write("MenuSS", "Price1", a02, "150", "130", true), 0);
  EXPECT_EQ(db->scalar("select Price1 from MenuSS where RNo = " + a02), "140");
}

INSTANTIATE_TEST_SUITE_P(Db, OverrideTwoUsersTest, BothBackends, BackendParamName);

}  // namespace
