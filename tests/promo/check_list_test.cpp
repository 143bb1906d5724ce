// The promotion check list: the promotions valid on the business date for this store, one line
// per discounted item, a discounted group expanded into its menu items.
#include <gtest/gtest.h>

#include "promo/promo_check_list.h"
#include "support/test_env.h"

namespace {

class PromoCheckList : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    dir = std::make_unique<TempProgramDir>();
    // The database is built from promo.sql. Its group G1 covers the menu items 牛肉麵 and 紅茶, as the
    // last wildcard case expects.
    db = std::make_unique<TestDb>(GetParam(), QStringLiteral("promo.sql"));
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
  }
  // Only the name, the dates, CheckItem, CheckGroup and StoreID vary. Every promotion matches 牛肉麵
  // with quantity 2, price code 30 and remark 備, as the expected line below shows.
  void AddPromo(const QString& name, const QString& from, const QString& to, const QString& item,
                const QString& group, const QString& store) {
    db->exec(QStringLiteral(
                 "INSERT INTO PROMOL2 (PromoName, PromoType, PDateB, PDateE, CheckItem, CheckGroup, "
                 "MatchItem, MatchGroup, MatchItem2, MatchGroup2, MatchQty, PriceCode, Remark, "
                 "StoreID, UserID) VALUES ('%1', 'GG', '%2', '%3', '%4', '%5', '牛肉麵', '', '', '', "
                 "2, '30', '備', '%6', 'ZAVI')")
                 .arg(name, from, to, item, group, store));
  }
  // The helper takes one column from each line: column 0 is the promotion name and column 1 is the
  // discounted item.
  static QStringList Names(const QList<QStringList>& lines, int col) {
    QStringList out;
    for (const QStringList& l : lines) out << l.value(col);
    return out;
  }
  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<TestDb> db;
};

}  // namespace

TEST_P(PromoCheckList, ADiscountedGroupGivesOneLinePerOrdinaryItemOfTheGroup) {
  AddPromo("群組", "0000/00/00", "9999/99/99", "", "G1", "");
  AddPromo("單品", "2024/05/01", "2024/05/31", "紅茶", "G2", "A01");
  // Group G9 has no items, so this promotion gives no line, and the total is 3: two for G1 and one
  // for 紅茶.
  AddPromo("空群組", "2024/05/02", "9999/99/99", "", "G9", "");
  QList<QStringList> lines;
  ASSERT_TRUE(BuildPromoCheckLines("2024/05/10", "A01", lines));
  // Ordered by start, end and name; the order of the group's items is the database's.
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(Names(lines, 0), (QStringList{"群組", "群組", "單品"}));
  QStringList groupItems = {lines[0][1], lines[1][1]};
  groupItems.sort();
  EXPECT_EQ(groupItems, (QStringList{"牛肉麵", "紅茶"}));
  // A single-item line lists the name, the item, the match item, three empty match fields, the
  // type, price code, quantity, remark, store and both dates.
  EXPECT_EQ(lines[2], (QStringList{"單品", "紅茶", "牛肉麵", "", "", "", "GG", "30", "2", "備", "A01",
                                   "2024/05/01", "2024/05/31"}));
  EXPECT_TRUE(dir->readLog().contains("select * from promoL2 "));
}

TEST_P(PromoCheckList, OnlyPromotionsValidOnTheDayForThisStoreOrEveryStore) {
  // On 2024/05/10 for store A01, 本店 (that day only) and 全部 (every store) qualify. 他店 is for B02,
  // 已過 ended on the 9th and 未到 starts on the 11th. 全部 comes first because its start, 0000/00/00,
  // is the earlier one.
  AddPromo("本店", "2024/05/10", "2024/05/10", "紅茶", "", "A01");
  AddPromo("全部", "0000/00/00", "9999/99/99", "紅茶", "", "");
  AddPromo("他店", "0000/00/00", "9999/99/99", "紅茶", "", "B02");
  AddPromo("已過", "0000/00/00", "2024/05/09", "紅茶", "", "");
  AddPromo("未到", "2024/05/11", "9999/99/99", "紅茶", "", "");
  QList<QStringList> lines;
  ASSERT_TRUE(BuildPromoCheckLines("2024/05/10", "A01", lines));
  EXPECT_EQ(Names(lines, 0), (QStringList{"全部", "本店"}));
  // On the 12th, 本店 has ended and 未到 has begun, and the same list is filled again.
  ASSERT_TRUE(BuildPromoCheckLines("2024/05/12", "A01", lines));
  EXPECT_EQ(Names(lines, 0), (QStringList{"全部", "未到"}));
}

TEST_P(PromoCheckList, AGroupCodeWithWildcardCharactersMatchesOnlyItself) {
  const auto item = [&](int no, const QString& name, const QString& flag) {
    db->exec(QStringLiteral("INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, ItemType, Price1, "
                            "Price2, Price3, KPtype, OpenCode, ItemCode, ImgFile, Remark, CtrlFlag, "
                            "AvailTime) VALUES (3, %1, '%2', '-', 10, 0, 0, 'B', 'N', '', '', '', "
                            "'%3', '')")
                 .arg(no)
                 .arg(name, flag));
  };
  // Each item's CtrlFlag holds one wildcard character of a LIKE pattern. The group code must match
  // as literal text within the flag, so "_" matches only 底線, and "%" matches only 百分比, not every
  // item.
  item(1, "底線", "X G_1");
  item(2, "百分比", "P%1");
  item(3, "中括號", "[B]");
  item(4, "驚嘆號", "Q!1");
  const struct {
    const char* group;
    QStringList items;
  } cases[] = {
      {"G_1", {"底線"}},       // not G1 (牛肉麵, 紅茶) through "_"
      {"%", {"百分比"}},       // not every item
      {"P%1", {"百分比"}},
      {"_", {"底線"}},
      {"[B]", {"中括號"}},     // a character class on SQL Server
      {"Q!1", {"驚嘆號"}},     // the escape character itself
      {"G1", {"牛肉麵", "紅茶"}},  // an ordinary code still matches within CtrlFlag
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    // The promotions are cleared before each case, so the lines come from that case's group alone.
    db->exec("DELETE FROM PROMOL2");
    AddPromo("群組", "0000/00/00", "9999/99/99", "", c.group, "");
    QList<QStringList> lines;
    ASSERT_TRUE(BuildPromoCheckLines("2024/05/10", "A01", lines));
    QStringList items = Names(lines, 1);
    items.sort();
    QStringList expected = c.items;
    expected.sort();
    EXPECT_EQ(items, expected);
  }
}

TEST_P(PromoCheckList, ADatabaseErrorIsReported) {
  // With the table dropped, the build returns false and leaves the lines empty. The error log
  // names the routine fmPromo_GetPromo.
  db->exec("DROP TABLE PROMOL2");
  QList<QStringList> lines;
  EXPECT_FALSE(BuildPromoCheckLines("2024/05/10", "A01", lines));
  EXPECT_TRUE(lines.isEmpty());
  EXPECT_TRUE(dir->readErr().contains("fmPromo_GetPromo"));
}

INSTANTIATE_TEST_SUITE_P(Db, PromoCheckList, BothBackends, BackendParamName);
