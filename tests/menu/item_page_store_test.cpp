// Store overrides following an item edit: at once or after the question, by customer profile.
#include "item_page_fixture.h"
#include "menu/item/item_page.h"

class ItemPageStoreTest : public ItemPageTest {};

TEST_P(ItemPageStoreTest, OverridesFollowDirectlyOrAfterTheQuestionByProfile) {
  struct Case {
    QString profile;
    int col;
    QString typed, column, stored, question;  // question "": follows at once
  };
  const QString price = QStringLiteral("是否要將分店特殊設定檔中的價格一併修改?");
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
      if (k.question.isEmpty() && !confirm) continue;
      SCOPED_TRACE(QStringLiteral("profile '%1' column %2 %3")
                       .arg(k.profile).arg(k.col).arg(confirm ? "confirmed" : "declined")
                       .toStdString());
      ResetStoreOverrides();
      const QStringList before = StoreValues("1", "牛肉麵", k.column);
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

TEST_P(ItemPageStoreTest, NoQuestionWithoutOverrides) {
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  ASSERT_TRUE(Type(fg1, RowOf(fg1, "炸醬麵"), 4, "99"));
  ASSERT_TRUE(Type(fg1, RowOf(fg1, "炸醬麵"), 7, "B"));
  EXPECT_TRUE(prompts->asked.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, ItemPageStoreTest, BothBackends, BackendParamName);
