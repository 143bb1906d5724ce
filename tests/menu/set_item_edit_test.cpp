// Editing the side items of a set item in fgSetitems: the check of each column, what is
// stored and how the row shows it.
#include "common/app_settings.h"
#include "set_item_fixture.h"

class SetItemEditTest : public SetItemTest {};

TEST_P(SetItemEditTest, EachColumnIsCheckedAndStored) {
  struct Case {
    int col;
    QString typed;
    bool accepted;
    QString column, stored, status;  // status of a refused edit
  };
  // The cases run in order on the same row, so each expectation builds on the ones before it.
  // "q123" expects ItemType "S2" because the case just above stored it. "1.5" expects ItemNo "1",
  // the value still stored from the fixture. Accepted texts may be normalised: "k1" is stored as
  // "K1" and " 7 " as "7", while "ab1" in column 11 keeps its case.
  const Case cases[] = {
      {2, "abc", false, "ItemNo", "1", "請輸入數字.."},
      {2, "1.5", false, "ItemNo", "1", "請輸入數字.."},
      {2, " 7 ", true, "ItemNo", "7", ""},
      {4, "x", false, "Price1", "0", "請輸入正確數字.."},
      {4, "12.50", true, "Price1", "12.5", ""},
      {5, "y", false, "Price2", "30", "請輸入正確數字.."},
      {5, "35", true, "Price2", "35", ""},
      {6, "z", false, "Price3", "0", "請輸入金額數字.."},
      {6, "5", true, "Price3", "5", ""},
      {7, "k1", true, "KPtype", "K1", ""},
      {9, "s2", true, "ItemType", "S2", ""},
      {9, "q123", false, "ItemType", "S2", "不能超過2碼"},
      {9, "", true, "ItemType", "", ""},
      {11, "ab1", true, "ItemCode", "ab1", ""},
      {12, "an", true, "CtrlFlag", "AN", ""},
      {15, "&H00FF00", true, "ImgFile", "&H00FF00", ""},
  };
  // Several edit paths depend on the profile, as set_item_store_test.cpp shows, so it is set
  // explicitly here.
  App().CustApp = "";
  auto w = OpenSetItem("3", "商業午餐");
  FlexGrid* fg = Page(*w)->fgSetitems;
  fg->setColHidden(SetCol::Price3, false);  // as under profile "VX"
  const int r = RowOf(fg, "濃湯");
  for (const Case& k : cases) {
    SCOPED_TRACE(QStringLiteral("column %1 '%2'").arg(k.col).arg(k.typed).toStdString());
    w->elaMsg->clear();
    fg->setTextMatrix(r, SetCol::UpdDate, "");
    // Kept so a refused edit can be checked to leave the cell showing its previous text.
    const QString before = fg->textMatrix(r, k.col);
    EXPECT_EQ(Type(fg, r, k.col, k.typed), k.accepted);
    EXPECT_EQ(Stored("濃湯", k.column), k.stored);
    // An accepted edit shows the stored form. For example, "12.50" is shown as "12.5", not as
    // typed.
    EXPECT_EQ(fg->textMatrix(r, k.col), k.accepted ? k.stored : before);
    EXPECT_EQ(fg->textMatrix(r, SetCol::UpdDate).isEmpty(), !k.accepted);
    // The status line is compared only for refusals. The empty status of accepted cases is not
    // checked.
    if (!k.accepted) EXPECT_EQ(w->elaMsg->text(), k.status);
  }
  // Counted over all the cases: refusals must go to the status line, never to an error box.
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(SetItemEditTest, QuantityCodesWiderThanTheClassColumnAreRefusedInTheGrid) {
  // The class column of the head-office table holds two characters on every database: a
  // longer code is refused before it is written, and the cell keeps what is stored.
  struct Case {
    QString typed;
    bool accepted;
    QString stored;
  };
  // Run in order on 沙拉, whose class starts as "Q1". "q12" and "100" are three characters and are
  // refused. " 12 " trims to two characters and is stored. "q2" is stored uppercased as "Q2".
  const Case cases[] = {
      {"q12", false, "Q1"}, {"100", false, "Q1"}, {" 12 ", true, "12"}, {"q2", true, "Q2"},
  };
  auto w = OpenSetItem("3", "商業午餐");
  FlexGrid* fg = Page(*w)->fgSetitems;
  const int r = RowOf(fg, "沙拉");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed.toStdString());
    w->elaMsg->clear();
    EXPECT_EQ(Type(fg, r, SetCol::ItemType, k.typed), k.accepted);
    EXPECT_EQ(Stored("沙拉", "ItemType"), k.stored);
    // Unlike the first test, the cell must show the stored value after both outcomes.
    EXPECT_EQ(fg->textMatrix(r, SetCol::ItemType), k.stored);
    if (!k.accepted) EXPECT_EQ(w->elaMsg->text(), "不能超過2碼");
  }
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(SetItemEditTest, TextsLoseTheirBlanksOnly) {
  // The rule of every page: leading and trailing blanks go, tabs and full-width spaces stay.
  struct Case {
    int col;
    QString typed, column, stored;
  };
  const Case cases[] = {
      {SetCol::ItemName, "\u3000濃湯\t", "ItemName", "\u3000濃湯\t"},
      {SetCol::ItemName, " 濃湯 ", "ItemName", "濃湯"},
      {SetCol::KPType, " k\t", "KPtype", "K\t"},
      {SetCol::ItemCode, "\tab1 ", "ItemCode", "\tab1"},
      {SetCol::CtrlFlag, " an\u3000", "CtrlFlag", "AN\u3000"},
      {SetCol::ImgFile, "\u3000&HFF", "ImgFile", "\u3000&HFF"},
  };
  auto w = OpenSetItem("3", "商業午餐");
  FlexGrid* fg = Page(*w)->fgSetitems;
  const QString rno = fg->textMatrix(RowOf(fg, "濃湯"), SetCol::RNo);
  for (const Case& k : cases) {
    SCOPED_TRACE(QStringLiteral("column %1").arg(k.col).toStdString());
    const int r = RowOf(fg, rno, SetCol::RNo);
    EXPECT_TRUE(Type(fg, r, k.col, k.typed));
    // Reads by RNo rather than through Stored, which looks up by name. For example, " k\t" is
    // stored as "K\t": the leading blank goes, the tab stays, and the letter is uppercased.
    EXPECT_EQ(db->scalar("Select " + k.column + " From MenuItem Where RNo = " + rno), k.stored);
    EXPECT_EQ(fg->textMatrix(r, k.col), k.stored);
  }
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(SetItemEditTest, LineBreaksAreRefusedInTheConfirmationWindow) {
  struct Case {
    int col;
    QString typed, message;
  };
  const Case cases[] = {
      {3, "濃\r\n湯", "品項名稱內有跳行碼. 請檢查"},
      {3, "濃湯\n", "品項名稱內有跳行碼. 請檢查"},
      {7, "K\r", "欄位內有跳行碼. 請檢查"},
      {9, "Q\n1", "欄位內有跳行碼. 請檢查"},
      {11, "A\nB", "欄位內有跳行碼. 請檢查"},
      {12, "\nX", "欄位內有跳行碼. 請檢查"},
  };
  auto w = OpenSetItem("3", "商業午餐");
  FlexGrid* fg = Page(*w)->fgSetitems;
  const int r = RowOf(fg, "濃湯");
  // A snapshot of five columns in one string. Coalesce keeps a null CtrlFlag from making the whole
  // concatenation null.
  const QString stored = db->scalar("Select ItemName || KPtype || ItemType || ItemCode || "
                                    "Coalesce(CtrlFlag, '') From MenuItem Where ItemName = '濃湯'");
  for (const Case& k : cases) {
    SCOPED_TRACE(QStringLiteral("column %1").arg(k.col).toStdString());
    // Cleared per case so the next check counts exactly the one prompt this edit raised.
    prompts->asked.clear();
    const QString before = fg->textMatrix(r, k.col);
    EXPECT_FALSE(Type(fg, r, k.col, k.typed));
    ASSERT_EQ(prompts->asked.size(), 1);
    const PromptRequest& q = prompts->asked.front();
    // The refusal is a Sure prompt without a title or a cancel choice. Column 3 gets its own text;
    // the other columns share one.
    EXPECT_EQ(q.kind, PromptKind::Sure);
    EXPECT_EQ(q.text, k.message);
    EXPECT_EQ(q.title, "");
    EXPECT_FALSE(q.askCancel);
    EXPECT_EQ(fg->textMatrix(r, k.col), before);
  }
  // None of the six refused edits reached the database.
  EXPECT_EQ(db->scalar("Select ItemName || KPtype || ItemType || ItemCode || "
                       "Coalesce(CtrlFlag, '') From MenuItem Where ItemName = '濃湯'"),
            stored);
}

TEST_P(SetItemEditTest, NamesMustBeUniqueInTheCategoryAndNotEmpty) {
  struct Case {
    QString typed;
    bool accepted;
    QString stored;
    bool warned;
  };
  // Run in order on one side item. "沙拉" is a sibling's name, so it is refused with a warning. "  "
  // trims to empty and is refused silently. "加麵" is allowed because it exists only in another
  // category. " 玉米濃湯 " is trimmed.
  const Case cases[] = {
      {"沙拉", false, "濃湯", true},
      {"  ", false, "濃湯", false},
      {"加麵", true, "加麵", false},  // the name of a side item of another category
      {" 玉米濃湯 ", true, "玉米濃湯", false},
  };
  auto w = OpenSetItem("3", "商業午餐");
  FlexGrid* fg = Page(*w)->fgSetitems;
  // Captured once by RNo, because accepted cases rename the row that RowOf would search for.
  const QString rno = fg->textMatrix(RowOf(fg, "濃湯"), SetCol::RNo);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed.toStdString());
    prompts->asked.clear();
    const int r = RowOf(fg, rno, SetCol::RNo);
    EXPECT_EQ(Type(fg, r, SetCol::ItemName, k.typed), k.accepted);
    EXPECT_EQ(db->scalar("Select ItemName From MenuItem Where RNo = " + rno), k.stored);
    EXPECT_EQ(fg->textMatrix(r, SetCol::ItemName), k.stored);
    // Only MessageBox prompts are compared, so the duplicate-name warning is the sole box
    // expected.
    EXPECT_EQ(Asked(PromptKind::MessageBox),
              k.warned ? QStringList{"同類別內不能有相同名稱的項目, 請再試一次"} : QStringList());
  }
}

TEST_P(SetItemEditTest, DateColumnsRefuseEditing) {
  auto w = OpenSetItem("3", "商業午餐");
  FlexGrid* fg = Page(*w)->fgSetitems;
  const int r = RowOf(fg, "濃湯");
  // The editor must not open on either date column. The streamed column number names the failing
  // one.
  for (int c : {SetCol::FileDate, SetCol::UpdDate}) EXPECT_FALSE(fg->startEdit(r, c)) << c;
  EXPECT_FALSE(fg->startEdit(r, SetCol::TypeNo));  // fixed column
}

// Every test runs once per backend in BothBackends, named by BackendParamName.
INSTANTIATE_TEST_SUITE_P(Db, SetItemEditTest, BothBackends, BackendParamName);
