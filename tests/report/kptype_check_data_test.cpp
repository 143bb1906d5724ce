// What the department check reads from the menu, on both back ends.
#include <gtest/gtest.h>

#include "report/kptype_check_data.h"
#include "support/test_env.h"

namespace {

class KPTypeCheckDataTest : public ::testing::TestWithParam<Backend> {};

TEST_P(KPTypeCheckDataTest, CodesWithDescriptionsOrUnset) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam(), QStringLiteral("kptype_check.sql"));
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  const std::vector<QStringList> codes = ReadKPTypeCodes();
  ASSERT_EQ(codes.size(), 3u);
  EXPECT_EQ(codes[0], (QStringList{"B", "吧台"}));
  EXPECT_EQ(codes[1], (QStringList{"K", "廚房"}));
  EXPECT_EQ(codes[2], (QStringList{"X", "未設定"}));
}

TEST_P(KPTypeCheckDataTest, ItemsOfOneCodeByCategoryAndItem) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam(), QStringLiteral("kptype_check.sql"));
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  const std::vector<QStringList> items = ReadKPTypeCheckItems(QStringLiteral("K"));
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], (QStringList{"1", "3", "牛肉麵"}));
  EXPECT_EQ(items[1], (QStringList{"1", "12", "Joe's 麵"}));
  EXPECT_EQ(items[2], (QStringList{"2", "1", "滷肉飯"}));
  EXPECT_TRUE(ReadKPTypeCheckItems(QStringLiteral("Z' OR '1'='1")).empty());
}

TEST_P(KPTypeCheckDataTest, NoItemsNoCodes) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam());
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  EXPECT_TRUE(ReadKPTypeCodes().empty());
}

INSTANTIATE_TEST_SUITE_P(Db, KPTypeCheckDataTest, BothBackends, BackendParamName);

}  // namespace
