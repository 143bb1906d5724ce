// Cell edits of the item grid: what each column refuses and what it stores, shows and records.
#include "common/app_settings.h"
#include "common/status_line.h"
#include "item_page_fixture.h"
#include "menu/item/item_page.h"

// Tests cell edits on the item grid of category 1 on both backends. Refused input must leave the
// cell, the stored row and the trail untouched and set the expected status message. Accepted input
// must be stored, shown exactly as the stored row, stamped, and recorded only where a trail text
// is expected. Other tests check the log text and the prompts that carry a new category number or
// item code to related tables.
class ItemPageEditTest : public ItemPageTest {};

TEST_P(ItemPageEditTest, RefusedEditsKeepCellAndDatabase) {
  struct Case {
    int col;
    QString typed, status;
  };
  // Each case is a column and a text that the column must refuse with the given status text, all
  // on one row.
  const Case cases[] = {
      {1, "一", "請輸入數字.."},       {1, "1.5", "請輸入數字.."},
      {2, "abc", "請輸入數字.."},      {2, "", "請輸入數字.."},
      {4, "九十", "請輸入正確數字.."}, {5, "", "請輸入正確數字.."},
      {6, "1,000", "請輸入金額數字.."}, {6, "12元", "請輸入金額數字.."},
      {8, "X", "請輸入Y或N"},          {8, "YN", "請輸入Y或N"},
      {9, "abc", "不能超過2碼"},       {14, "十", "請輸入數字.."},
      {3, "   ", "品項名稱不能空白"},
  };
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  const int r = RowOf(fg1, "炸醬麵");
  const QString rno = fg1->textMatrix(r, 0);
  const QStringList before = StoredRow(rno);
  const int trail = Trail().size();
  for (const Case& k : cases) {
    SCOPED_TRACE(QStringLiteral("column %1 typed '%2'").arg(k.col).arg(k.typed).toStdString());
    // The cell is read and the status line cleared before each try, so every case is judged on its
    // own message.
    const QString cell = fg1->textMatrix(r, k.col);
    w->elaMsg->clear();
    EXPECT_FALSE(Type(fg1, r, k.col, k.typed));
    EXPECT_EQ(fg1->textMatrix(r, k.col), cell);
    EXPECT_EQ(w->elaMsg->text(), k.status);
    // The stored row and the trail size are compared with values from before the loop, proving
    // that no refused edit wrote anything.
    EXPECT_EQ(StoredRow(rno), before);
    EXPECT_EQ(Trail().size(), trail);
  }
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(ItemPageEditTest, TextsLoseTheirBlanksOnlyAsOnEveryPage) {
  // Leading and trailing blanks go; tabs and full-width spaces are part of the text, as on the
  // category and flavour-note pages.
  struct Case {
    int col;
    QString typed, column, stored;
  };
  // The stored text is also what the cell must show, so trimming is checked in the grid and in the
  // database.
  const Case cases[] = {
      {3, " 炸醬麵\u3000", "ItemName", "炸醬麵\u3000"},
      {3, "\t炸醬麵", "ItemName", "\t炸醬麵"},
      {7, " k\t", "KPtype", "K\t"},
      {10, "\u3000加辣 ", "Remark", "\u3000加辣"},
      {10, " 加辣 ", "Remark", "加辣"},
      {11, "\tN33 ", "ItemCode", "\tN33"},
      {12, " X1\t", "CtrlFlag", "X1\t"},
      {13, "\u30001100-1400", "AvailTime", "\u30001100-1400"},
      {15, " &HFF\t", "ImgFile", "&HFF\t"},
  };
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  const QString rno = fg1->textMatrix(RowOf(fg1, "炸醬麵"), 0);
  for (const Case& k : cases) {
    SCOPED_TRACE(QStringLiteral("column %1").arg(k.col).toStdString());
    // The row is found again by its RNo on each pass, not kept from before the edits.
    const int r = fg1->findRow(rno, 1, 0);
    ASSERT_GT(r, 0);
    EXPECT_TRUE(Type(fg1, r, k.col, k.typed));
    EXPECT_EQ(db->scalar("Select " + k.column + " From MenuItem Where RNo = " + rno), k.stored);
    EXPECT_EQ(fg1->textMatrix(r, k.col), k.stored);
  }
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(ItemPageEditTest, AcceptedEditsStoreShowAndRecord) {
  struct Case {
    int col;
    QString typed, column, stored, trail;  // trail "": nothing recorded
  };
  // Cases run in order on one row and build on each other: for example, 95.50 over the 90 records
  // 90->95.5, the second OpenCode edit clears the Y set by the first, and an empty AvailQty is
  // stored as 0 and recorded as 12->0.
  const Case cases[] = {
      {2, " 7 ", "ItemNo", "7", "修改品項項次:3->7"},
      {4, "90", "Price1", "90", ""},
      {4, "95.50", "Price1", "95.5", "修改價別1:90->95.5"},
      {5, "-10", "Price2", "-10", "修改價別2:0->-10"},
      {6, "1e2", "Price3", "100", "修改價別3:0->100"},
      {7, "k1", "KPtype", "K1", "修改部門:K->K1"},
      {8, "y", "OpenCode", "Y", "修改時價碼:N->Y"},
      {8, "", "OpenCode", "", "修改時價碼:Y->"},
      {9, "s2", "ItemType", "S2", ""},
      {10, "spicy", "Remark", "spicy", "修改備註:->spicy"},
      {10, "SPICY", "Remark", "SPICY", ""},
      {11, "n33", "ItemCode", "n33", "修改代碼:N03->n33"},
      {12, "X1", "CtrlFlag", "X1", "修改控制碼:->X1"},
      {13, "1100-1400", "AvailTime", "1100-1400", "修改可點時間:->1100-1400"},
      {14, "12", "AvailQty", "12", "修改AvailQty:->12"},
      {14, "", "AvailQty", "0", "修改AvailQty:12->0"},
      {15, "&H0000FF", "ImgFile", "&H0000FF", ""},
      {3, "炸醬乾麵", "ItemName", "炸醬乾麵", "修改品項名稱:炸醬麵->炸醬乾麵"},
      {3, "阿'嬤麵", "ItemName", "阿'嬤麵", "修改品項名稱:炸醬乾麵->阿'嬤麵"},
      {1, "4", "TypeNo", "4", "修改類別編號:1->4"},
  };
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  const int r = RowOf(fg1, "炸醬麵");
  const QString rno = fg1->textMatrix(r, 0);
  // Column 20 starts empty for this row, and each accepted edit must fill it.
  ASSERT_EQ(fg1->textMatrix(r, 20), "");
  for (const Case& k : cases) {
    SCOPED_TRACE(QStringLiteral("column %1 typed '%2'").arg(k.col).arg(k.typed).toStdString());
    const int trail = Trail().size();
    EXPECT_TRUE(Type(fg1, r, k.col, k.typed));
    EXPECT_EQ(db->scalar("Select " + k.column + " From MenuItem Where RNo = " + rno), k.stored);
    EXPECT_EQ(fg1->textMatrix(r, k.col), k.stored);
    QStringList shown;
    for (int c = 0; c < fg1->cols(); ++c) shown << fg1->textMatrix(r, c);
    EXPECT_EQ(shown, StoredRow(rno));
    EXPECT_NE(fg1->textMatrix(r, 20), "");
    const QStringList after = Trail();
    // An empty trail text means the edit must add no trail line; otherwise it must add exactly
    // that one line.
    if (k.trail.isEmpty()) {
      EXPECT_EQ(after.size(), trail);
    } else {
      ASSERT_EQ(after.size(), trail + 1);
      EXPECT_EQ(after.back(), k.trail);
    }
  }
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(ItemPageEditTest, EditTrailNamesTheRowBeforeTheEdit) {
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  ASSERT_TRUE(Type(fg1, RowOf(fg1, "陽春麵"), 2, "8"));
  // The log entry names item number 2 from before the edit, not the new 8.
  EXPECT_EQ(db->scalar("Select LogMsg From xxAPLOG"), "類別:1 項次:2. 修改品項項次:2->8");
  EXPECT_EQ(db->scalar("Select ActionID From xxAPLOG"), "修改");
}

TEST_P(ItemPageEditTest, CategoryNumberMovesStoreOverridesAndConfirmedOrders) {
  // Runs once declining and once confirming; each pass resets items, orders and store overrides so
  // that both passes start alike.
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "orders confirmed" : "orders declined");
    db->exec("Update MenuItem Set TypeNo = 1 Where ItemName = '牛肉麵'");
    db->exec("Update OrderI Set TypeNo = 1");
    ResetStoreOverrides();
    prompts->asked.clear();
    auto w = OpenItems("1");
    FlexGrid* fg1 = Grid(*w);
    prompts->answer(confirm);
    ASSERT_TRUE(Type(fg1, RowOf(fg1, "牛肉麵"), 1, "5"));
    // The Sure prompt counts the 2 order details still under the old category.
    EXPECT_EQ(Asked(PromptKind::Sure), QStringList{"是否要將點單記錄檔中的2筆點單明細一併修改?"});
    // Store overrides move to category 5 whether or not the prompt is confirmed.
    EXPECT_EQ(StoreValues("5", "牛肉麵", "StoreID"), QStringList({"A01", "A02"}));
    EXPECT_EQ(db->count("Select Count(*) From MenuSS Where TypeNo = 1"), 2);  // 陽春麵, category row
    EXPECT_EQ(db->count("Select Count(*) From OrderI Where TypeNo = 5"), confirm ? 2 : 0);
    // The order detail of 陽春麵 stays under 1 either way, so only rows of the edited item move.
    EXPECT_EQ(db->count("Select Count(*) From OrderI Where ItemName = '陽春麵' And TypeNo = 1"), 1);
  }
}

TEST_P(ItemPageEditTest, ItemCodeFollowsStoresAndConfirmedItemsOfTheSameName) {
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "same names confirmed" : "same names declined");
    // Giving category 3's items code T02 means the other 陽春麵 starts from T02 on each pass.
    db->exec("Update MenuItem Set ItemCode = 'T02' Where TypeNo = 3");
    prompts->asked.clear();
    auto w = OpenItems("1");
    FlexGrid* fg1 = Grid(*w);
    prompts->answer(confirm);
    ASSERT_TRUE(Type(fg1, RowOf(fg1, "陽春麵"), 11, "N22"));
    EXPECT_EQ(Asked(PromptKind::Sure), QStringList{"是否要將MENU檔中的1筆相同品名一併修改?"});
    // The new code reaches the store override's Opt1 on both passes, while the item in category 3
    // changes only on yes.
    EXPECT_EQ(StoreValues("1", "陽春麵", "Opt1"), QStringList{"N22"});
    EXPECT_EQ(Stored("3", "陽春麵", "ItemCode"), confirm ? "N22" : "T02");
  }
}

INSTANTIATE_TEST_SUITE_P(Db, ItemPageEditTest, BothBackends, BackendParamName);
