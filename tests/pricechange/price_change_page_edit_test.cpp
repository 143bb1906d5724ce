// Editing the cells of fg3: each column's check and the statement that stores it.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "common/status_line.h"
#include "price_change_page_fixture.h"
#include "pricechange/price_change_edit_rules.h"
#include "pricechange/price_change_grid.h"

// Fg3Edit is checked without a window: given a column, the typed text and an RNo, it returns a
// message, the cell text and the update statement. Refused text gives a message and no statement.
// Prices are trimmed and normalised (" 99.50 " to 99.5, "1e2" to 100). Text columns double a quote
// ("k'" becomes 'K'''). ImgFile is accepted but produces no statement.
TEST(PriceChangeEditRules, StatementsOfTheEditableColumns) {
  struct Case {
    int col;
    QString text;
    QString message, cell, sql;
  };
  const Case cases[] = {
      {Fg3ItemNo, "7", "", "7", "Update priceChange set ItemNo = 7 Where rno =  12"},
      {Fg3ItemNo, "1; delete from MenuItem", "請輸入數字..", "", ""},
      {Fg3Price1, " 99.50 ", "", "99.5", "Update priceChange set price1 = 99.5 Where rno =  12"},
      {Fg3NewPrice3, "1e2", "", "100", "Update priceChange set newprice3 = 100 Where rno =  12"},
      {Fg3NewPrice1, "0 or 1=1", "請輸入正確數字..", "", ""},
      {Fg3KPtype, "k'", "", "K'", "Update priceChange set KPType = 'K''' Where rno =  12"},
      {Fg3OpenCode, "", "", "", "Update priceChange set OpenCode = '' Where rno =  12"},
      {Fg3Remark, "加蛋", "", "加蛋", "Update priceChange set Remark = '加蛋' Where rno =  12"},
      {Fg3AvailTime, "1100", "", "1100", "Update priceChange set AvailTime = '1100' Where rno =  12"},
      {Fg3ImgFile, "&H0000FF", "", "&H0000FF", ""},
  };
  for (const Case& k : cases) {
    const Fg3EditResult e = Fg3Edit(k.col, k.text, "12");
    const std::string what = (QString::number(k.col) + " <" + k.text + ">").toStdString();
    EXPECT_EQ(e.message, k.message) << what;
    // The cell text is checked only for accepted edits, since a refused edit's cell text is not
    // defined by these cases.
    if (k.message.isEmpty()) EXPECT_EQ(e.cellText, k.cell) << what;
    EXPECT_EQ(e.sql, k.sql) << what;
  }
  // Exactly four columns are read-only: the key, the category number, the item name and RNo.
  for (int c = 0; c < Fg3ColCount; ++c)
    EXPECT_EQ(IsFg3ReadOnlyCol(c), c == Fg3Key || c == Fg3TypeNo || c == Fg3ItemName || c == Fg3RNo)
        << c;
}

class PriceChangeEditTest : public PriceChangePageTest {};

// All cases edit row 1 of the same stored row in turn, so the stored values carry over. For
// example, OpenCode "y" stores Y, and the refused "X" then leaves Y. The status is preset to 舊訊息,
// so an accepted edit must leave it unchanged. Price2 starts at "0" because AddRow sets only
// Price1.
TEST_P(PriceChangeEditTest, EachColumnStoresOrRefusesItsEdit) {
  struct Case {
    int col;
    QString text;
    bool accepted;
    QString column;  // PriceChange column
    QString stored;  // afterwards
    QString cell;    // afterwards
    QString message;
  };
  const QString old = "舊訊息";
  const Case cases[] = {
      {Fg3ItemNo, "A", false, "ItemNo", "1", "1", "請輸入數字.."},
      {Fg3ItemNo, "", false, "ItemNo", "1", "1", "請輸入數字.."},
      {Fg3ItemNo, "2.5", false, "ItemNo", "1", "1", "請輸入數字.."},
      {Fg3ItemNo, "08", true, "ItemNo", "8", "8", old},
      {Fg3Price2, "abc", false, "Price2", "0", "0", "請輸入正確數字.."},
      {Fg3Price2, "", false, "Price2", "0", "0", "請輸入正確數字.."},
      {Fg3Price2, "155.5", true, "Price2", "155.5", "155.5", old},
      {Fg3NewPrice1, "x1", false, "NewPrice1", "130", "130", "請輸入正確數字.."},
      {Fg3NewPrice1, "140", true, "NewPrice1", "140", "140", old},
      {Fg3KPtype, "b", true, "KPtype", "B", "B", old},
      {Fg3OpenCode, "y", true, "OpenCode", "Y", "Y", old},
      {Fg3OpenCode, "X", false, "OpenCode", "Y", "Y", "請輸入Y或N"},
      {Fg3OpenCode, "", true, "OpenCode", "", "", old},
      {Fg3ItemType, "abc", false, "ItemType", "", "", "不能超過2碼"},
      {Fg3ItemType, "s1", true, "ItemType", "S1", "S1", old},
      {Fg3Remark, "少'辣", true, "Remark", "少'辣", "少'辣", old},
      {Fg3ItemCode, "n01", true, "ItemCode", "n01", "n01", old},
      {Fg3CtrlFlag, "AB", true, "CtrlFlag", "AB", "AB", old},
      {Fg3AvailTime, "1100-1400", true, "AvailTime", "1100-1400", "1100-1400", old},
      {Fg3ImgFile, "&H0000FF", true, "ImgFile", "", "&H0000FF", old},
  };
  const QString rno = AddRow("2024/05/01", "", "1", "1", "牛肉麵", "120", "130");
  Open("2024/05/01", "");
  ASSERT_EQ(fg3->rows(), 2);
  for (const Case& k : cases) {
    const std::string what = (QString::number(k.col) + " <" + k.text + ">").toStdString();
    w->elaMsg->setText(old);
    // Edit returns whether the grid accepted the text.
    EXPECT_EQ(Edit(1, k.col, k.text), k.accepted) << what;
    EXPECT_EQ(Status(), k.message) << what;
    EXPECT_EQ(Stored(rno, k.column), k.stored) << what;
    EXPECT_EQ(fg3->textMatrix(1, k.col), k.cell) << what;
  }
  // Refused edits show their message in the status line only, never in an error box.
  EXPECT_EQ(ErrorBoxes(), 0);
}

// startEdit must refuse the category and name cells even when they are current.
TEST_P(PriceChangeEditTest, KeyNameAndCategoryCannotBeEdited) {
  AddRow("2024/05/01", "", "1", "1", "牛肉麵", "120", "130");
  Open("2024/05/01", "");
  for (int c : {Fg3TypeNo, Fg3ItemName}) {
    fg3->setCurrent(1, c);
    EXPECT_FALSE(fg3->startEdit(1, c)) << c;
  }
}

INSTANTIATE_TEST_SUITE_P(Db, PriceChangeEditTest, BothBackends, BackendParamName);
