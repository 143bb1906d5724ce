// Adding items to the shown batch: from the menu pick window and by item code.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "common/status_line.h"
#include "dialogs/pickers.h"
#include "price_change_page_fixture.h"
#include "pricechange/pc_file_writer.h"
#include "pricechange/price_change_grid.h"

// Adds Cells so a test can compare a whole grid row, from column 0 to the last, including the key
// and RNo columns.
class PriceChangeAddTest : public PriceChangePageTest {
 protected:
  QStringList Cells(int r) const {
    QStringList cells;
    for (int c = 0; c < fg3->cols(); ++c) cells << fg3->textMatrix(r, c);
    return cells;
  }
};

// 陽春麵 gets a colour, an availability time and a control flag in MenuItem first, so the expected
// row shows these values taken over from the menu. No Sure prompt is expected, because the item
// has no earlier batch to take an old price from.
TEST_P(PriceChangeAddTest, PickedItemsAreStoredWithTheMenuValues) {
  db->exec("update MenuItem set ImgFile = '&H00FF00', AvailTime = '1100-1400', CtrlFlag = 'C'"
           " where ItemName = '陽春麵'");
  Open("2024/05/01", "2024/05/31");
  // "不存在" names no menu item, so only two of the three picks become rows.
  PickItems({{"2", "紅茶"}, {"1", "陽春麵"}, {"1", "不存在"}});
  page->cmdAddNewItem->click();
  // The first question asked must be the menu pick window, found through the "window" entry of the
  // request's extra data.
  EXPECT_EQ(prompts->asked.front().extra.value("window").toString(), PickWindow::MenuDisp);
  EXPECT_EQ(prompts->countKind(PromptKind::Sure), 0);

  // Right after adding, the rows follow the pick order, so 紅茶 (category 2) comes before 陽春麵
  // (category 1).
  ASSERT_EQ(Column(fg3, Fg3ItemName), QStringList({"紅茶", "陽春麵"}));
  const QString rno = fg3->textMatrix(2, Fg3RNo);
  // The menu's prices 60/70/80 fill both the old and the new price columns. The rno is read from
  // the grid, so it is only checked against the stored row below.
  EXPECT_EQ(Cells(2), QStringList({"1_陽春麵", "1", "2", "陽春麵", "60", "70", "80", "60", "70",
                                   "80", "K", "N", "-", "少鹽/微辣/加蛋", "N02", "C", "1100-1400",
                                   rno, "&H00FF00"}));
  // -1 means no background colour, so every old and new price cell of the added row must carry
  // one.
  for (int c = Fg3Price1; c <= Fg3NewPrice3; ++c)
    EXPECT_NE(fg3->cellBackColor(2, c), -1) << c;
  EXPECT_EQ(StoredRows(), 2);
  EXPECT_EQ(Stored(rno, "ImgFile"), "&H00FF00");
  EXPECT_EQ(Stored(rno, "NewPrice3"), "80");

  // The batch as loaded again shows the same rows.
  Open("2024/05/01", "2024/05/31");
  // Once reloaded, the grid is in category order, so 陽春麵 (category 1) now precedes 紅茶 (category
  // 2).
  ASSERT_EQ(Column(fg3, Fg3ItemName), QStringList({"陽春麵", "紅茶"}));
  // mid(1) leaves out the key column and compares the rest of the reloaded row.
  EXPECT_EQ(Cells(1).mid(1), QStringList({"1", "2", "陽春麵", "60", "70", "80", "60", "70", "80",
                                          "K", "N", "-", "少鹽/微辣/加蛋", "N02", "C",
                                          "1100-1400", rno, "&H00FF00"}));
  // Only the first 10 characters are compared, so a time part stored after the day does not
  // matter.
  EXPECT_EQ(Stored(rno, "DateB").left(10), "2024/05/01");
  EXPECT_EQ(Stored(rno, "DateE").left(10), "2024/05/31");
}

// 牛肉麵 is already in the open-ended batch of 2024/05/01. Picking it again, or entering the code
// N01, must leave the single stored row.
TEST_P(PriceChangeAddTest, AnItemAlreadyShownIsNotAddedAgain) {
  const QString rno = AddRow("2024/05/01", "", "1", "1", "牛肉麵", "120", "130");
  Open("2024/05/01", "");
  PickItems({{"1", "牛肉麵"}});
  page->cmdAddNewItem->click();
  EXPECT_EQ(StoredRows(), 1);
  // rows() counts the header row, so 2 means one item row.
  EXPECT_EQ(fg3->rows(), 2);

  prompts->answer(true, "N01");
  page->cmdAddPCItem->click();
  EXPECT_EQ(StoredRows(), 1);
  EXPECT_EQ(Column(fg3, Fg3RNo), QStringList({rno}));
}

// Both buttons are cancelled at their first question. A grid of one row holds only the header.
TEST_P(PriceChangeAddTest, CancelledPickAddsNothing) {
  Open("2024/05/01", "");
  prompts->no();
  page->cmdAddNewItem->click();
  prompts->no();
  page->cmdAddPCItem->click();
  EXPECT_EQ(StoredRows(), 0);
  EXPECT_EQ(fg3->rows(), 1);
}

// Each code is entered through the number-key prompt. A match is case-sensitive: "n02" is refused
// while "N02" finds 陽春麵. New prices start at 0 instead of the menu's prices.
TEST_P(PriceChangeAddTest, AddByCodeFindsTheItemWithNewPricesZero) {
  db->exec("update MenuItem set ImgFile = '&H00FF00' where ItemCode = 'N02'");
  struct Case {
    QString code;
    QString status;
    QStringList names;  // shown afterwards
  };
  const Case cases[] = {
      {"ZZZ", "沒有找到對應品項", {}},
      {"", "沒有找到對應品項", {}},  // not the items without a code
      {"n02", "沒有找到對應品項", {}},
      {"N02", "", {"陽春麵"}},
      {"D01", "", {"陽春麵", "紅茶"}},
  };
  Open("2024/05/01", "2024/05/31");
  // The grid and the database keep the rows between cases, so names accumulate: after N02 comes
  // D01, which adds 紅茶 after 陽春麵.
  for (const Case& k : cases) {
    const std::string what = k.code.toStdString();
    w->elaMsg->clear();
    // Clearing asked makes the size check below count only this case's question.
    prompts->asked.clear();
    prompts->answer(true, k.code);
    page->cmdAddPCItem->click();
    ASSERT_EQ(prompts->asked.size(), 1) << what;
    EXPECT_EQ(prompts->asked.front().kind, PromptKind::ANumKey) << what;
    EXPECT_EQ(prompts->asked.front().title, "請輸入品項代碼") << what;
    EXPECT_EQ(Status(), k.status) << what;
    EXPECT_EQ(Column(fg3, Fg3ItemName), k.names) << what;
    // Stored rows must equal the names shown, so a refused code stores nothing.
    EXPECT_EQ(StoredRows(), k.names.size()) << what;
  }
  const int r = Row("陽春麵");
  const QString rno = fg3->textMatrix(r, Fg3RNo);
  // CtrlFlag and AvailTime are empty here because this test sets only ImgFile in MenuItem.
  EXPECT_EQ(Cells(r), QStringList({"1_陽春麵", "1", "2", "陽春麵", "60", "70", "80", "0", "0", "0",
                                   "K", "N", "-", "少鹽/微辣/加蛋", "N02", "", "", rno, "&H00FF00"}));
  EXPECT_EQ(Stored(rno, "NewPrice1"), "0");
  EXPECT_EQ(Stored(rno, "NewPrice2"), "0");
  EXPECT_EQ(Stored(rno, "Price1"), "60");
  // The item keeps its colour, so the PC file carries it and loading the file keeps it.
  EXPECT_EQ(Stored(rno, "ImgFile"), "&H00FF00");
  QStringList lines;
  // Builds the PC file lines for 2024/05/01 and finds the line quoting '陽春麵'. That line must end
  // with the quoted colour value.
  ASSERT_TRUE(PCFileLines(QDate(2024, 5, 1), true, {}, lines));
  EXPECT_TRUE(lines.filter(QStringLiteral("'陽春麵'")).value(0).endsWith(QStringLiteral(",'&H00FF00'")))
      << lines.join('\n').toStdString();
  // The new price cell keeps the same background as after a load (see the load test).
  EXPECT_EQ(fg3->cellBackColor(r, Fg3NewPrice1), 0x00FFFF);
}

// With no current row (-1), 刪除 removes nothing. With 紅茶 current, it removes that row from the grid
// and the table without asking.
TEST_P(PriceChangeAddTest, RemoveTakesTheCurrentRowAway) {
  const QString beef = AddRow("2024/05/01", "", "1", "1", "牛肉麵", "120", "130");
  const QString tea = AddRow("2024/05/01", "", "2", "1", "紅茶", "30", "35");
  Open("2024/05/01", "");
  fg3->setRow(-1);
  page->cmdDelete->click();
  EXPECT_EQ(StoredRows(), 2);

  fg3->setRow(Row("紅茶"));
  page->cmdDelete->click();
  EXPECT_TRUE(prompts->asked.isEmpty());
  EXPECT_EQ(Column(fg3, Fg3RNo), QStringList({beef}));
  // Counts by the removed row's RNo directly, so the check does not depend on which rows remain.
  EXPECT_EQ(db->count("select count(*) from PriceChange where RNo = " + tea), 0);
  EXPECT_EQ(StoredRows(), 1);
}

// Runs every test of the suite once for each parameter in BothBackends.
INSTANTIATE_TEST_SUITE_P(Db, PriceChangeAddTest, BothBackends, BackendParamName);
