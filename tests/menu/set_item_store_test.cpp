// Side-item edits followed by the store overrides of the side item: at once under "CJD" and
// "CXA", otherwise after the question when overrides exist; renames only under "CJD"/"CXA".
#include "common/app_settings.h"
#include "set_item_fixture.h"

class SetItemStoreTest : public SetItemTest {};

TEST_P(SetItemStoreTest, NumbersAndPricesFollowDirectlyOrAfterTheQuestion) {
  struct Case {
    QString profile;
    int col;
    QString typed, column, stored, question;  // question "": follows at once
  };
  const QString data = QStringLiteral("是否要將分店特殊設定檔中的資料一併修改?");
  const QString price = QStringLiteral("是否要將分店特殊設定檔中的價格一併修改?");
  // "", "CQB" and "GOSU" ask before touching overrides. "CJD", "CXA" and also lowercase "cjd"
  // update them at once, so the profile match ignores case.
  const Case cases[] = {
      {"", 2, "6", "ItemNo", "6", data},
      {"CQB", 2, "6", "ItemNo", "6", data},
      {"CJD", 2, "6", "ItemNo", "6", ""},
      {"", 4, "15", "Price1", "15", price},
      {"CXA", 5, "33.5", "Price2", "33.5", ""},
      {"GOSU", 6, "7", "Price3", "7", price},
      {"cjd", 6, "7", "Price3", "7", ""},
  };
  auto w = OpenSetItem("3", "商業午餐");
  FlexGrid* fg = Page(*w)->fgSetitems;
  fg->setColHidden(SetCol::Price3, false);  // as under profile "VX"
  const int r = RowOf(fg, "濃湯");
  for (const Case& k : cases) {
    // A case that asks runs twice, once confirmed and once declined. A case that does not ask runs
    // only with confirm true, because the overrides must follow.
    for (bool confirm : {true, false}) {
      if (k.question.isEmpty() && !confirm) continue;
      SCOPED_TRACE(QStringLiteral("profile '%1' column %2 %3")
                       .arg(k.profile).arg(k.col).arg(confirm ? "confirmed" : "declined")
                       .toStdString());
      // Restoring the overrides each run keeps one run's propagation from changing the next run's
      // "before".
      ResetStoreOverrides();
      const QStringList before = StoreValues("濃湯", k.column);
      // Overrides with an empty ItemName must never be touched by an edit of 濃湯.
      const QStringList category = StoreValues("", k.column);
      App().CustApp = k.profile;
      prompts->asked.clear();
      // The answer is queued before typing because the question is asked while the edit is
      // committed.
      if (!k.question.isEmpty()) prompts->answer(confirm);
      ASSERT_TRUE(Type(fg, r, k.col, k.typed));
      EXPECT_EQ(Asked(PromptKind::Sure), k.question.isEmpty() ? QStringList() : QStringList{k.question});
      if (!k.question.isEmpty()) EXPECT_TRUE(prompts->asked.back().askCancel);
      EXPECT_EQ(StoreValues("濃湯", k.column),
                confirm ? QStringList({k.stored, k.stored}) : before);
      EXPECT_EQ(StoreValues("", k.column), category);
      EXPECT_EQ(Stored("濃湯", k.column), k.stored);
    }
  }
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(SetItemStoreTest, NoQuestionWithoutOverridesOrForOtherColumns) {
  App().CustApp = "";
  auto w = OpenSetItem("3", "商業午餐");
  FlexGrid* fg = Page(*w)->fgSetitems;
  // 沙拉 has no store overrides, so its price change asks nothing.
  ASSERT_TRUE(Type(fg, RowOf(fg, "沙拉"), SetCol::Price1, "9"));
  ASSERT_TRUE(Type(fg, RowOf(fg, "濃湯"), SetCol::KPType, "B"));
  EXPECT_TRUE(prompts->asked.isEmpty());
  // KPType is not carried to the overrides at all: both store rows keep "K".
  EXPECT_EQ(StoreValues("濃湯", "KPType"), QStringList({"K", "K"}));
}

TEST_P(SetItemStoreTest, RenamesCarryTheOverridesOnlyUnderCJDAndCXA) {
  struct Case {
    QString profile;
    bool follows;
  };
  const Case cases[] = {{"", false}, {"CQB", false}, {"CJD", true}, {"CXA", true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.profile.toStdString());
    ResetStoreOverrides();
    // Any earlier 玉米濃湯 is renamed back first, so the rename target is not a duplicate in the
    // category.
    db->exec("Update MenuItem Set ItemName = '濃湯' Where ItemName = '玉米濃湯'");
    App().CustApp = k.profile;
    auto w = OpenSetItem("3", "商業午餐");
    FlexGrid* fg = Page(*w)->fgSetitems;
    ASSERT_TRUE(Type(fg, RowOf(fg, "濃湯"), SetCol::ItemName, "玉米濃湯"));
    // Under CJD/CXA the override rows move to the new name. Otherwise they stay under the old
    // name, without any question.
    EXPECT_EQ(StoreValues("玉米濃湯", "StoreID"),
              k.follows ? QStringList({"A01", "A02"}) : QStringList());
    EXPECT_EQ(StoreValues("濃湯", "StoreID"),
              k.follows ? QStringList() : QStringList({"A01", "A02"}));
    EXPECT_EQ(StoreValues("", "StoreID"), QStringList{"B01"});
    EXPECT_TRUE(prompts->asked.isEmpty());
  }
}

TEST_P(SetItemStoreTest, ASideItemWithoutNameLeavesTheCategoryOverridesAlone) {
  // A nameless side item would match the override rows with an empty ItemName if the edits were
  // keyed on the name alone.
  db->exec("Update MenuItem Set ItemName = '' Where ItemName = '沙拉'");
  auto w = OpenSetItem("3", "商業午餐");
  FlexGrid* fg = Page(*w)->fgSetitems;
  const int r = RowOf(fg, "", SetCol::ItemName);
  // Tried under a profile that follows at once and under one that would ask, so both paths are
  // shown to leave the category rows alone.
  for (const QString& profile : {QStringLiteral("CJD"), QStringLiteral("")}) {
    App().CustApp = profile;
    ASSERT_TRUE(Type(fg, r, SetCol::Price1, "11"));
    ASSERT_TRUE(Type(fg, r, SetCol::ItemNo, "8"));
  }
  ASSERT_TRUE(Type(fg, r, SetCol::ItemName, "沙拉"));
  // The category overrides keep their values: Price1 stays "0" and ItemNo stays "".
  EXPECT_EQ(StoreValues("", "Price1"), QStringList{"0"});
  EXPECT_EQ(StoreValues("", "ItemNo"), QStringList{""});
  // Giving the item its name back carries no override rows to it.
  EXPECT_EQ(StoreValues("沙拉", "StoreID"), QStringList());
  EXPECT_EQ(Asked(PromptKind::Sure), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Db, SetItemStoreTest, BothBackends, BackendParamName);
