// 品項停售: stopping the sale of an item from the batch's begin date on, and restoring it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "common/status_line.h"
#include "price_change_page_fixture.h"
#include "pricechange/price_change_grid.h"

class PriceChangeStopSaleTest : public PriceChangePageTest {
 protected:
  // 牛肉麵 (number 1 in the menu) in the batch under number 5.
  void SetUp() override {
    PriceChangePageTest::SetUp();
    // When the base SetUp skipped this backend or failed fatally, the method stops here, so AddRow
    // and Open never run against a database that is not there.
    if (IsSkipped() || HasFatalFailure()) return;
    // The batch row carries item number 5 while 牛肉麵 is number 1 in the menu; the tests tell the
    // two apart to see which number a restore brings back.
    rno = AddRow("2024/05/01", "", "1", "5", "牛肉麵", "120", "130");
    Open("2024/05/01", "");
    fg3->setRow(1);
  }
  void Press() { page->cmdStopSale->click(); }
  QString Cell() const { return fg3->textMatrix(1, Fg3ItemNo); }
  QString rno;
};

// Within one load the button toggles: the first press stores 0, the second brings back the batch's
// own 5, and a third stops the item again.
TEST_P(PriceChangeStopSaleTest, PressedTwiceRestoresTheItemNumber) {
  Press();
  EXPECT_EQ(Cell(), "0");
  EXPECT_EQ(Stored(rno, "ItemNo"), "0");
  Press();
  EXPECT_EQ(Cell(), "5");
  EXPECT_EQ(Stored(rno, "ItemNo"), "5");
  Press();
  EXPECT_EQ(Stored(rno, "ItemNo"), "0");
}

// After a reload the window no longer holds the 5, so a restore takes 牛肉麵's menu number, 1, in the
// cell and in the stored row alike.
TEST_P(PriceChangeStopSaleTest, AfterAReloadTheMenuNumberIsRestored) {
  Press();
  Open("2024/05/01", "");
  fg3->setRow(1);
  ASSERT_EQ(Cell(), "0");
  Press();
  EXPECT_EQ(Cell(), "1");
  EXPECT_EQ(Stored(rno, "ItemNo"), "1");
}

// With the item gone from the menu, no number can be restored: the press only shows the status
// message, the row stays at 0, and no error box opens.
TEST_P(PriceChangeStopSaleTest, AnItemGoneFromTheMenuStaysStopped) {
  Press();
  Open("2024/05/01", "");
  fg3->setRow(1);
  db->exec("delete from MenuItem where ItemName = '牛肉麵'");
  Press();
  EXPECT_EQ(Status(), "菜單中已找不到此品項, 無法恢復項次");
  EXPECT_EQ(Cell(), "0");
  EXPECT_EQ(Stored(rno, "ItemNo"), "0");
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(PriceChangeStopSaleTest, NothingHappensWithoutARow) {
  // With no current row, the press changes nothing stored; the row keeps its 5.
  fg3->setRow(-1);
  Press();
  EXPECT_EQ(Stored(rno, "ItemNo"), "5");
  // A begin date with no batch rows leaves only the grid's first row, so there is again no batch
  // row to stop.
  page->txtDateB->setText("2024/06/01");
  page->GetPCData();
  ASSERT_EQ(fg3->rows(), 1);
  // The message line is cleared first, so any text a press wrote would make the status check fail.
  w->elaMsg->clear();
  Press();
  EXPECT_EQ(Status(), "");
}

INSTANTIATE_TEST_SUITE_P(Db, PriceChangeStopSaleTest, BothBackends, BackendParamName);
