// Store overrides following an item edit: at once or after the question, by customer profile.
#include "item_page_fixture.h"
#include "menu/item/item_store_follow_up.h"
#include "menu/item/item_page.h"

class ItemPageStoreTest : public ItemPageTest {};

TEST_P(ItemPageStoreTest, OverridesFollowDirectlyOrAfterTheQuestionByProfile) {
  struct Case {
    QString profile;
    int col;
    QString typed, column, stored, question;  // question "": follows at once
  };
  const QString price = QStringLiteral("是否要將分店特殊設定檔中的價格一併修改?");
  // Each case gives the grid column typed into and the column compared in MenuItem and MenuSS.
  // Lowercase "b" is expected to be stored as "B" in KPType.
  const Case cases[] = {
      {"", 2, "6", "ItemNo", "6", "是否要將分店特殊設定檔中的項次一併修改?"},
      {"CQB", 2, "6", "ItemNo", "6", ""},
      {"", 4, "135", "Price1", "135", price},
      {"CJD", 4, "135", "Price1", "135", ""},
      {"CXA", 5, "165.5", "Price2", "165.5", ""},
      {"GOSU", 6, "195", "Price3", "195", price},
      {"CQB", 6, "195", "Price3", "195", ""},
      {"CXA", 7, "b", "KPType", "B", "是否要將分店特殊設定檔中的部門一併修改?"},
      {"CXA", 13, "1100-1400", "AvailTime", "1100-1400", ""},
      {"CQB", 13, "1100-1400", "AvailTime", "1100-1400", "是否要將分店特殊設定檔中的可點時間一併修改?"},
      {"", 12, "X1", "CtrlFlag", "X1", ""},
      {"", 10, "加辣", "Remark", "加辣", ""},
      {"", 11, "N99", "Opt1", "N99", ""},
  };
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  const int r = RowOf(fg1, "牛肉麵");
  for (const Case& k : cases) {
    for (bool confirm : {true, false}) {
      // Cases with a question run twice, answered yes and no; cases without one run once, as
      // confirmed.
      if (k.question.isEmpty() && !confirm) continue;
      SCOPED_TRACE(QStringLiteral("profile '%1' column %2 %3")
                       .arg(k.profile).arg(k.col).arg(confirm ? "confirmed" : "declined")
                       .toStdString());
      // The overrides are reset on each run, because the previous run may have changed them.
      ResetStoreOverrides();
      const QStringList before = StoreValues("1", "牛肉麵", k.column);
      // Rows with an empty ItemName are compared to show that category-level overrides do not
      // follow.
      const QStringList category = StoreValues("1", "", k.column);
      SetProfile(k.profile, "POS1");
      prompts->asked.clear();
      if (!k.question.isEmpty()) prompts->answer(confirm);
      ASSERT_TRUE(Type(fg1, r, k.col, k.typed));
      EXPECT_EQ(Asked(PromptKind::Sure), k.question.isEmpty() ? QStringList() : QStringList{k.question});
      EXPECT_EQ(StoreValues("1", "牛肉麵", k.column),
                confirm ? QStringList({k.stored, k.stored}) : before);
      EXPECT_EQ(StoreValues("1", "", k.column), category);
      EXPECT_EQ(StoreValues("1", "陽春麵", "StoreID"), QStringList{"A01"});
    }
  }
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(ItemPageStoreTest, OrderableTimeWiderThanTheStoreColumnStaysWithTheItem) {
  struct Case {
    QString profile, item, typed;
    bool follows;    // the store rows take the time
    QString stores;  // the stores named in the message, "" for none
  };
  const QString wide = QStringLiteral("1100-1400,1700-2100");  // 19 of MenuItem's 30
  const Case cases[] = {
      {"CXA", "牛肉麵", wide, false, "A01, A02"},           // would follow at once
      {"CQB", "牛肉麵", wide, false, "A01, A02"},           // would be asked: nothing to ask
      {"CXA", "牛肉麵", "1100-1400A", true, ""},            // exactly the store column's 10
      {"CXA", "牛肉麵", "午餐時段一二三四五", true, ""},    // 9 characters (PostgreSQL counts them)
      {"CXA", "炸醬麵", wide, false, ""},                   // no override rows: nothing to tell
  };
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  for (const Case& k : cases) {
    SCOPED_TRACE((k.profile + " " + k.item + " " + k.typed).toStdString());
    ResetStoreOverrides();
    SetProfile(k.profile);
    prompts->asked.clear();
    // Only the CQB cases could be asked; yes is queued, and the empty Sure list checked later
    // shows that no question came.
    if (k.profile == "CQB") prompts->yes();
    ASSERT_TRUE(Type(fg1, RowOf(fg1, k.item), 13, k.typed));
    EXPECT_EQ(Stored("1", k.item, "AvailTime"), k.typed) << "the item keeps its own change";
    const QStringList stored = StoreValues("1", k.item, "AvailTime");
    // Rows that do not follow must still read empty, as ResetStoreOverrides left them.
    for (const QString& v : stored) EXPECT_EQ(v, k.follows ? k.typed : QString());
    const QStringList boxes = Asked(PromptKind::MessageBox);
    if (k.stores.isEmpty()) {
      EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    } else {
      EXPECT_EQ(boxes, QStringList{"可點時間超過分店特殊設定的10碼, 以下分店的設定無法一併修改, "
                                   "仍為原來的值:\r\n" + k.stores});
      EXPECT_TRUE(Asked(PromptKind::Sure).isEmpty());
    }
  }
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(ItemPageStoreTest, NoQuestionWithoutOverrides) {
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  // 炸醬麵 has no override rows, so neither the price edit nor the department edit prompts a
  // question.
  ASSERT_TRUE(Type(fg1, RowOf(fg1, "炸醬麵"), 4, "99"));
  ASSERT_TRUE(Type(fg1, RowOf(fg1, "炸醬麵"), 7, "B"));
  EXPECT_TRUE(prompts->asked.isEmpty());
}

// StoreTextWidth counts characters on PG_SQL and SQLITE but Big5 bytes on MS_SQL, so 午餐時段 measures
// 4 or 8.
TEST(StoreTextWidthTest, CharactersOnPostgreSQLBig5BytesOnSQLServer) {
  TempProgramDir dir;
  const struct {
    const char* kind;
    const char* text;
    int width;
  } cases[] = {
      {"PG_SQL", "1100-1400", 9}, {"PG_SQL", "午餐時段", 4}, {"SQLITE", "午餐時段", 4},
      {"MS_SQL", "1100-1400", 9}, {"MS_SQL", "午餐時段", 8}, {"MS_SQL", "x😀", 3},
  };
  for (const auto& c : cases) {
    // DBKind is global, so each case sets it before measuring.
    App().DBKind = c.kind;
    EXPECT_EQ(StoreTextWidth(QString::fromUtf8(c.text)), c.width) << c.kind << " " << c.text;
  }
  EXPECT_EQ(StoreColumnWidth("AvailTime"), 10);
  // The column name matches regardless of case, and Price1 gives 0.
  EXPECT_EQ(StoreColumnWidth("availtime"), 10);
  EXPECT_EQ(StoreColumnWidth("Price1"), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, ItemPageStoreTest, BothBackends, BackendParamName);
