// The side-item buttons that change rows in place (delete, copy down, colour, department,
// quantity, renumbering) and the keys of fgSetitems.
#include <QPushButton>
#include <QVariantList>

#include "common/app_settings.h"
#include "menu/set_item/set_item_quantity_code.h"
#include "set_item_fixture.h"

// Fixture for the buttons of the side-item grid of a set item.
class SetItemButtonsTest : public SetItemTest {
 protected:
  // A third side item of 商業午餐, so that rows follow the first one.
  void AddRice() {
    // ItemNo 3 in category 10001, with Remark 商業午餐, ties 白飯 to that set item after 濃湯 and 沙拉; its
    // ItemType is Q1 and its Price2 is 10.
    db->exec("INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, ItemType, Price1, Price2, Price3, "
             "KPtype, OpenCode, ItemCode, ImgFile, Remark, CtrlFlag, AvailTime) VALUES (10001, 3, "
             "'白飯', 'Q1', 0, 10, 0, 'B', 'N', 'R01', '', '商業午餐', '', '')");
  }
  // The message windows (frmMsg) shown so far.
  QStringList Messages() const { return Asked(PromptKind::SelfClosing); }
};

// Declined, then confirmed, on one window: a declined delete keeps both rows in the grid and the
// table, and a confirmed one removes both, while the store rows of 濃湯 under A01 and A02 stay.
TEST_P(SetItemButtonsTest, DeleteAsksFirstAndKeepsTheStoreOverrides) {
  auto w = OpenSetItem("3", "商業午餐");
  SetItemPage* page = Page(*w);
  FlexGrid* fg = page->fgSetitems;
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "confirmed" : "declined");
    prompts->asked.clear();
    // A current row is needed, or delete asks nothing (see the next test).
    fg->setRow(1);
    fg->setSelected(RowOf(fg, "濃湯"), true);
    fg->setSelected(RowOf(fg, "沙拉"), true);
    // The answer is queued for the next prompt, here the Sure box.
    prompts->answer(confirm);
    page->cmdDelS6->click();
    ASSERT_EQ(prompts->asked.size(), 1);
    const PromptRequest& q = prompts->asked.front();
    EXPECT_EQ(q.kind, PromptKind::Sure);
    // The count in the question, 2, is the number of selected rows.
    EXPECT_EQ(q.text, "共選取2個項目\r\n確定要刪除嗎?");
    EXPECT_EQ(q.title, "訊息視窗");
    EXPECT_TRUE(q.askCancel);
    EXPECT_EQ(SideItems("商業午餐").size(), confirm ? 0 : 2);
    EXPECT_EQ(fg->rows() - fg->fixedRows(), confirm ? 0 : 2);
  }
  EXPECT_EQ(StoreValues("濃湯", "StoreID"), QStringList({"A01", "A02"}));
}

// 兒童餐 has no side items in the fixture, so no row is current and delete returns before asking.
TEST_P(SetItemButtonsTest, DeleteWithoutCurrentRowAsksNothing) {
  auto w = OpenSetItem("3", "兒童餐");
  Page(*w)->cmdDelS6->click();
  EXPECT_TRUE(prompts->asked.isEmpty());
}

// Copy down writes the current cell of 濃湯 into the rows below it (沙拉, 白飯); refused columns only
// show a message, and the ItemNo values read before each case show nothing was written.
TEST_P(SetItemButtonsTest, CopyDownWritesTheCellIntoEveryRowBelow) {
  struct Case {
    int col;
    QString value, column, message;  // message: the column is refused
  };
  const Case cases[] = {
      {SetCol::Price2, "30", "Price2", ""},
      {SetCol::KPType, "K", "KPtype", ""},
      {SetCol::ItemType, "Q1", "ItemType", ""},
      {SetCol::ImgFile, "&H00FF00", "ImgFile", ""},
      {SetCol::ItemName, "", "", "此欄位不可複製"},
      {SetCol::ItemNo, "", "", "此欄位不可複製"},
  };
  AddRice();
  auto w = OpenSetItem("3", "商業午餐");
  FlexGrid* fg = Page(*w)->fgSetitems;
  const int soup = RowOf(fg, "濃湯");
  // The colour is set in both the grid and the table, so the source row agrees with itself; the
  // copy takes the value from the cell.
  fg->setTextMatrix(soup, SetCol::ImgFile, "&H00FF00");
  db->exec("Update MenuItem Set ImgFile = '&H00FF00' Where ItemName = '濃湯'");
  for (const Case& k : cases) {
    SCOPED_TRACE(QStringLiteral("column %1").arg(k.col).toStdString());
    prompts->asked.clear();
    const QStringList before = {Stored("沙拉", "ItemNo"), Stored("白飯", "ItemNo")};
    fg->setCurrent(soup, k.col);
    Page(*w)->cmdCopyDown->click();
    if (!k.message.isEmpty()) {
      EXPECT_EQ(Messages(), QStringList{k.message});
      EXPECT_EQ(QStringList({Stored("沙拉", "ItemNo"), Stored("白飯", "ItemNo")}), before);
      continue;
    }
    EXPECT_TRUE(prompts->asked.isEmpty());
    EXPECT_EQ(Stored("沙拉", k.column), k.value);
    EXPECT_EQ(Stored("白飯", k.column), k.value);
    EXPECT_EQ(fg->textMatrix(RowOf(fg, "白飯"), k.col), k.value);
    // Each row written is stamped with an update date.
    EXPECT_FALSE(fg->textMatrix(RowOf(fg, "白飯"), SetCol::UpdDate).isEmpty());
  }
  // The source row keeps its own Price2 of 30; only the rows below it are written.
  EXPECT_EQ(Stored("濃湯", "Price2"), "30");
}

// For number columns, the leading number of the cell is stored: "12.5元" gives 12.5, " 8 " gives 8
// with the blanks skipped, "3份" gives 3, and "約5" gives 0 because it does not start with a digit.
TEST_P(SetItemButtonsTest, CopyDownOfANumberColumnTakesTheLeadingNumber) {
  struct Case {
    int col;
    QString cell, column, stored;
  };
  const Case cases[] = {
      {SetCol::Price2, "12.5元", "Price2", "12.5"},
      {SetCol::Price1, " 8 ", "Price1", "8"},
      {SetCol::AvailQty, "3份", "AvailQty", "3"},
      {SetCol::Price3, "約5", "Price3", "0"},
  };
  AddRice();
  auto w = OpenSetItem("3", "商業午餐");
  FlexGrid* fg = Page(*w)->fgSetitems;
  const int soup = RowOf(fg, "濃湯");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.cell.toStdString());
    fg->setTextMatrix(soup, k.col, k.cell);
    fg->setCurrent(soup, k.col);
    Page(*w)->cmdCopyDown->click();
    for (const QString& name : {QStringLiteral("沙拉"), QStringLiteral("白飯")}) {
      EXPECT_EQ(Stored(name, k.column), k.stored) << name.toStdString();
      // The grid rows below show the stored number, not the raw text of the source cell.
      EXPECT_EQ(fg->textMatrix(RowOf(fg, name), k.col), k.stored) << "the grid shows what is stored";
    }
  }
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(SetItemButtonsTest, CopyDownNeedsACurrentRow) {
  auto w = OpenSetItem("3", "商業午餐");
  FlexGrid* fg = Page(*w)->fgSetitems;
  // No current row gives a message; after clearData there are no rows at all, and the button does
  // nothing, not even a message.
  fg->setRow(-1);
  Page(*w)->cmdCopyDown->click();
  EXPECT_EQ(Messages(), QStringList{"請選擇一個品項"});
  prompts->asked.clear();
  fg->clearData();
  Page(*w)->cmdCopyDown->click();  // no rows: nothing happens
  EXPECT_TRUE(prompts->asked.isEmpty());
}

// Chosen, then cancelled, on the same selection: a chosen colour writes its text to ImgFile and
// sets the cell back colour to it, while cancelling clears the text and turns the back colour
// white (0xFFFFFF).
TEST_P(SetItemButtonsTest, ColourSetsOrClearsTheSelectedRows) {
  struct Case {
    bool chosen;
    QString text;
    long back;
  };
  const Case cases[] = {{true, "&HFF8000", 0xFF8000}, {false, "", 0xFFFFFF}};
  AddRice();
  // Every side item of 10001 starts blue, so the unselected 沙拉 shows it is left alone.
  db->exec("Update MenuItem Set ImgFile = '&H0000FF' Where TypeNo = 10001");
  auto w = OpenSetItem("3", "商業午餐");
  SetItemPage* page = Page(*w);
  FlexGrid* fg = page->fgSetitems;
  fg->setSelected(RowOf(fg, "濃湯"), true);
  fg->setSelected(RowOf(fg, "白飯"), true);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.chosen ? "chosen" : "cancelled");
    // The third argument is the colour value as qlonglong, given only when a colour is chosen.
    prompts->answer(k.chosen, k.text, k.chosen ? QVariant::fromValue<qlonglong>(k.back) : QVariant());
    page->cmdAutoSetColor->click();
    EXPECT_EQ(prompts->asked.back().kind, PromptKind::Colour);
    for (const QString& name : {QStringLiteral("濃湯"), QStringLiteral("白飯")}) {
      EXPECT_EQ(Stored(name, "ImgFile"), k.text);
      EXPECT_EQ(fg->textMatrix(RowOf(fg, name), SetCol::ImgFile), k.text);
      EXPECT_EQ(fg->cellBackColor(RowOf(fg, name), SetCol::ImgFile), k.back);
    }
    EXPECT_EQ(Stored("沙拉", "ImgFile"), "&H0000FF");
  }
  // The dialog opens with the colour chosen last.
  prompts->no();
  // Declining still opens the dialog, so its default text can be read.
  page->cmdAutoSetColor->click();
  EXPECT_EQ(prompts->asked.back().defaultText, "&HFF8000");
}

// Without selected rows, the button shows a message and never opens the colour dialog.
TEST_P(SetItemButtonsTest, ColourWithoutSelectedRowsAsksNothing) {
  auto w = OpenSetItem("3", "商業午餐");
  Page(*w)->cmdAutoSetColor->click();
  EXPECT_EQ(prompts->countKind(PromptKind::Colour), 0);
  EXPECT_EQ(Messages(), QStringList{"請選擇一個品項"});
}

// Each case reopens the window: with KPTYPE codes, the picker uses PickRST; without them, it uses
// PickList over a kitchen list K1 to K4. A cancelled pick keeps K, and the cursor moves to the
// KPType column of the row either way.
TEST_P(SetItemButtonsTest, DepartmentIsPickedFromTheCodesOrTheKitchenList) {
  struct Case {
    bool codes;  // KPTYPE codes in xxCODE
    bool picked;
    QString stored;
  };
  const Case cases[] = {{true, true, "B"}, {true, false, "K"}, {false, true, "K3"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(QStringLiteral("codes %1 picked %2").arg(k.codes).arg(k.picked).toStdString());
    // The deleted codes stay deleted for later cases, so the only case without codes comes last.
    if (!k.codes) db->exec("Delete From xxCODE Where CodeType = 'KPTYPE'");
    // KPtype goes back to K before each case, so the cancelled case shows the old value kept.
    db->exec("Update MenuItem Set KPtype = 'K' Where ItemName = '濃湯'");
    auto w = OpenSetItem("3", "商業午餐");
    FlexGrid* fg = Page(*w)->fgSetitems;
    const int r = RowOf(fg, "濃湯");
    fg->setCurrent(r, SetCol::ItemName);
    prompts->asked.clear();
    prompts->answer(k.picked, k.stored);
    Page(*w)->cmdAutoSetKPtype->click();
    ASSERT_EQ(prompts->asked.size(), 1);
    const PromptRequest& q = prompts->asked.front();
    EXPECT_EQ(q.extra.value("window").toString(), "frmPickF2");
    EXPECT_EQ(q.extra.value("method").toString(), k.codes ? "PickRST" : "PickList");
    if (!k.codes) {
      EXPECT_EQ(q.extra.value("head1").toString(), "廚房部門");
      EXPECT_EQ(q.extra.value("rows").toStringList(),
                QStringList({"K1\tK1部門", "K2\tK2部門", "K3\tK3部門", "K4\tK4部門"}));
    }
    EXPECT_EQ(Stored("濃湯", "KPtype"), k.stored);
    EXPECT_EQ(fg->textMatrix(r, SetCol::KPType), k.stored);
    EXPECT_EQ(fg->row(), r);
    EXPECT_EQ(fg->col(), SetCol::KPType);
  }
}

// 0 gives an empty code, 1 to 9 give "Q" followed by the number, and 10 and up give the number
// alone, e.g. 9 gives "Q9" and 10 gives "10".
TEST(SideItemQuantityCodeTest, EmptyQBelowTenOrTheNumber) {
  struct Case {
    double n;
    QString code;
  };
  const Case cases[] = {{0, ""}, {1, "Q1"}, {3, "Q3"}, {9, "Q9"}, {10, "10"}, {12, "12"}, {150, "150"}};
  for (const Case& k : cases) EXPECT_EQ(SideItemQuantityCode(k.n), k.code) << k.n;
}

// All cases use the row of 沙拉, with its class cleared first. "0" and an empty entry store no code,
// a cancel stores nothing, text, negative and fractional entries are refused with a message, and
// from 100 up the code would need three characters, so it is refused.
TEST_P(SetItemButtonsTest, QuantityKeypadStoresTheQuantityCode) {
  struct Case {
    bool ok;
    QString typed, stored, status;
  };
  const Case cases[] = {
      {true, "3", "Q3", ""},     {true, "12", "12", ""},  {true, "0", "", ""},
      {true, "9", "Q9", ""},     {true, "10", "10", ""},  {true, "", "", ""},
      {false, "5", "", ""},  // cancelled: the code stays
      {true, "abc", "", "請輸入正確數字.."},
      {true, "-2", "", "請輸入正確數字.."},
      {true, "2.5", "", "請輸入正確數字.."},
      {true, "99", "99", ""},
      // The class column holds two characters: a quantity of 100 and more has no code.
      {true, "100", "", "數量代碼不能超過2碼, 請輸入0到99的數量"},
      {true, "1500", "", "數量代碼不能超過2碼, 請輸入0到99的數量"},
  };
  auto w = OpenSetItem("3", "商業午餐");
  FlexGrid* fg = Page(*w)->fgSetitems;
  const int r = RowOf(fg, "沙拉");
  fg->setRow(r);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed.toStdString());
    db->exec("Update MenuItem Set ItemType = '' Where ItemName = '沙拉'");
    fg->setTextMatrix(r, SetCol::ItemType, "");
    w->elaMsg->clear();
    prompts->answer(k.ok, k.typed);
    Page(*w)->cmdAutoSetQty->click();
    EXPECT_EQ(prompts->asked.back().kind, PromptKind::NumKey);
    EXPECT_EQ(Stored("沙拉", "ItemType"), k.stored);
    EXPECT_EQ(fg->textMatrix(r, SetCol::ItemType), k.stored);
    EXPECT_EQ(w->elaMsg->text(), k.status);
  }
  EXPECT_EQ(ErrorBoxes(), 0);
}

// The selected rows are renumbered in grid order: 沙拉 2, 白飯 3, 濃湯 7 become 2, 3, 4, and 5, 6, 9
// become 5, 6, 7; with 0, 5, 9 the first stays 0 and the others get 2 and 3. The store numbers of
// 濃湯 follow only by button under CQB, CJD or CXA.
TEST_P(SetItemButtonsTest, RenumberingNumbersTheSelectedRowsOnFromTheFirst) {
  struct Case {
    QStringList before;  // 濃湯, 沙拉, 白飯
    bool byButton;
    QString profile;
    QStringList after;
    QStringList storeNos;  // the store overrides of 濃湯
  };
  const Case cases[] = {
      {{"0", "5", "9"}, false, "", {"0", "2", "3"}, {"1", "1"}},
      {{"5", "6", "9"}, false, "", {"5", "6", "7"}, {"1", "1"}},
      {{"0", "5", "9"}, true, "", {"0", "2", "3"}, {"1", "1"}},
      // 沙拉 and 白飯 come first: 濃湯 is renumbered, its overrides follow under three profiles.
      {{"7", "2", "3"}, true, "", {"4", "2", "3"}, {"1", "1"}},
      {{"7", "2", "3"}, true, "CQB", {"4", "2", "3"}, {"4", "4"}},
      {{"7", "2", "3"}, true, "CJD", {"4", "2", "3"}, {"4", "4"}},
      {{"7", "2", "3"}, true, "CXA", {"4", "2", "3"}, {"4", "4"}},
      {{"7", "2", "3"}, false, "CJD", {"4", "2", "3"}, {"1", "1"}},  // Ctrl+N: never
  };
  AddRice();
  const QStringList names = {"濃湯", "沙拉", "白飯"};
  for (const Case& k : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2 '%3'")
                     .arg(k.before.join(","), k.byButton ? "button" : "Ctrl+N", k.profile)
                     .toStdString());
    // The store overrides of 濃湯 go back to ItemNo 1 before each case, so each case shows only its
    // own renumbering.
    ResetStoreOverrides();
    App().CustApp = k.profile;
    for (int i = 0; i < 3; ++i)
      db->exec("Update MenuItem Set ItemNo = " + k.before[i] + " Where ItemName = '" + names[i] + "'");
    auto w = OpenSetItem("3", "商業午餐");
    FlexGrid* fg = Page(*w)->fgSetitems;
    for (const QString& name : names) fg->setSelected(RowOf(fg, name), true);
    if (k.byButton)
      Page(*w)->cmdSortSetItems->click();
    else
      Press(fg, Qt::Key_N, Qt::ControlModifier);
    QStringList stored, shown;
    for (const QString& name : names) {
      stored << Stored(name, "ItemNo");
      shown << fg->textMatrix(RowOf(fg, name), SetCol::ItemNo);
    }
    EXPECT_EQ(stored, k.after);
    EXPECT_EQ(shown, k.after);
    EXPECT_EQ(StoreValues("濃湯", "ItemNo"), k.storeNos);
  }
}

TEST_P(SetItemButtonsTest, KeysMarkRowsAndMoveOn) {
  db->exec("Update MenuItem Set ItemNo = 9 Where ItemName = '沙拉'");
  auto w = OpenSetItem("3", "商業午餐");
  FlexGrid* fg = Page(*w)->fgSetitems;
  const int r = RowOf(fg, "沙拉");
  fg->setCurrent(r, SetCol::ItemNo);
  Press(fg, Qt::Key_F1);
  EXPECT_TRUE(fg->isSelected(r));
  Press(fg, Qt::Key_F1);
  EXPECT_FALSE(fg->isSelected(r));
  // Return moves from the number column to the name column of the same row.
  Press(fg, Qt::Key_Return);
  EXPECT_EQ(fg->row(), r);
  EXPECT_EQ(fg->col(), SetCol::ItemName);
  fg->setSelected(RowOf(fg, "濃湯"), true);
  fg->setSelected(r, true);
  // Ctrl+Shift+N renumbers nothing; plain Ctrl+N then gives 沙拉 2, after 濃湯 at 1.
  Press(fg, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);  // not Ctrl alone
  EXPECT_EQ(Stored("沙拉", "ItemNo"), "9");
  Press(fg, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Stored("沙拉", "ItemNo"), "2");
}

INSTANTIATE_TEST_SUITE_P(Db, SetItemButtonsTest, BothBackends, BackendParamName);
