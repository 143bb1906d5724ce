// The period boxes show dates as the program displays them, also with Republic-of-China years;
// batches are found and stored under the days they show.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "price_change_page_fixture.h"
#include "pricechange/price_change_grid.h"

class PriceChangeCalendarTest : public PriceChangePageTest {};

TEST_P(PriceChangeCalendarTest, RepublicOfChinaDatesReadAsTheirDays) {
  App().Calendar = "CC/MM/DD";
  AddRow("2024/04/01", "2024/04/30", "1", "1", "牛肉麵", "100", "120");
  AddRow("2024/05/01", "", "2", "1", "紅茶", "30", "35");
  page->currentDate = [] { return QDate(2024, 4, 20); };
  prompts->answer(true, "", QStringList{"2024/05/01 00:00:00", ""});
  page->cmdeEditPCfile->click();
  EXPECT_EQ(page->txtDateB->text(), "113/05/01");
  EXPECT_EQ(Column(fg3, Fg3ItemName), QStringList({"紅茶"}));

  PickItems({{"1", "牛肉麵"}});
  page->cmdAddNewItem->click();
  ASSERT_EQ(prompts->countKind(PromptKind::Sure), 1);
  const int r = Row("牛肉麵");
  ASSERT_GT(r, 0);
  const QString rno = fg3->textMatrix(r, Fg3RNo);
  EXPECT_EQ(Stored(rno, "DateB").left(10), "2024/05/01");
  EXPECT_EQ(Stored(rno, "DateE"), "");
  EXPECT_EQ(Stored(rno, "Price1"), "100");
}

INSTANTIATE_TEST_SUITE_P(Db, PriceChangeCalendarTest, BothBackends, BackendParamName);
