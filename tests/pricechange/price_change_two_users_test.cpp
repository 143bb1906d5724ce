// The price-change grid with two head-office users: a cell another user changed after the
// batch was loaded is not written over; the cell shows the other user's value.
#include <gtest/gtest.h>

#include "db/stale_edit.h"
#include "price_change_page_fixture.h"
#include "pricechange/price_change_grid.h"
#include "support/other_user.h"

class PriceChangeTwoUsersTest : public PriceChangePageTest {};

TEST_P(PriceChangeTwoUsersTest, ACellEditWritesOnlyOverTheValueItsUserSaw) {
  OtherUser other(*db);
  ASSERT_TRUE(other.ok());
  const QString rno = AddRow("2024/05/01", "", "1", "1", "牛肉麵", "120", "130");
  Open("2024/05/01", "");
  ASSERT_EQ(fg3->rows(), 2);

  // The other user first: refused, the cell shows its value.
  ASSERT_EQ(other.write("PriceChange", "NewPrice1", rno, "135", "130", true), 1);
  EXPECT_FALSE(Edit(1, Fg3NewPrice1, "140"));
  EXPECT_EQ(prompts->lastText(), StaleCellText("135"));
  EXPECT_EQ(fg3->textMatrix(1, Fg3NewPrice1), "135");
  EXPECT_EQ(Stored(rno, "NewPrice1"), "135");

  // The window first: the other user, who saw 135, writes nothing.
  EXPECT_TRUE(Edit(1, Fg3NewPrice1, "140"));
  EXPECT_EQ(other.write("PriceChange", "NewPrice1", rno, "150", "135", true), 0);
  EXPECT_EQ(Stored(rno, "NewPrice1"), "140");

  // A text column, and the stop-sale button, likewise.
  ASSERT_EQ(other.write("PriceChange", "Remark", rno, "'乙'", fg3->textMatrix(1, Fg3Remark)), 1);
  EXPECT_FALSE(Edit(1, Fg3Remark, "甲"));
  EXPECT_EQ(fg3->textMatrix(1, Fg3Remark), "乙");
  ASSERT_EQ(other.write("PriceChange", "ItemNo", rno, "5", "1", true), 1);
  fg3->setRow(1);
  page->cmdStopSale_Click();
  EXPECT_EQ(prompts->lastText(), StaleCellText("5"));
  EXPECT_EQ(Stored(rno, "ItemNo"), "5");
  EXPECT_TRUE(ErrorRoutines().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, PriceChangeTwoUsersTest, BothBackends, BackendParamName);
