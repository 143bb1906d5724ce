#include <gtest/gtest.h>

#include "db/adodb.h"
#include "support/test_env.h"

// The store-database password kept in the local settings, with the suite's default.
TEST(DefaultStoreDbPasswordTest, SettingOrDefault) {
  struct Case {
    QStringList ini;
    QString expected;
  };
  const Case cases[] = {
      {{}, "6403"},
      {{"StoreDBPWD="}, "6403"},
      {{"StoreDBPWD=s3cret"}, "s3cret"},
  };
  for (const Case& c : cases) {
    TempProgramDir dir;
    dir.writeIni(c.ini);
    EXPECT_EQ(DefaultStoreDbPassword(), c.expected) << c.ini.join(',').toStdString();
  }
}
