#include <gtest/gtest.h>

#include "db/adodb.h"
#include "support/test_env.h"

class ConnectionTest : public ::testing::TestWithParam<Backend> {};

TEST_P(ConnectionTest, ReadsFieldsAsText) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam(), QString(), false);
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  db.exec("CREATE TABLE t (RNo serial PRIMARY KEY, name varchar(20), price numeric(15,4), d timestamp)");
  db.exec("INSERT INTO t (name, price, d) VALUES ('a', 120, '2024-05-01 13:02:03')");
  db.exec("INSERT INTO t (name, price, d) VALUES (NULL, 12.5, NULL)");
  RecordSet rs = db.conn().query("SELECT RNo, name, price, d FROM t ORDER BY RNo");
  ASSERT_TRUE(rs.isOpen());
  EXPECT_EQ(rs.fieldKind(1), FieldKind::Text);
  EXPECT_EQ(rs.fieldKind(2), FieldKind::Number);
  EXPECT_EQ(rs.fieldKind(3), FieldKind::DateTime);
  EXPECT_EQ(rs.text("RNO"), "1");
  EXPECT_EQ(rs.text(2), "120");
  EXPECT_EQ(rs.text(3), "2024/05/01 13:02:03");
  rs.moveNext();
  EXPECT_EQ(rs.text(1), "");
  EXPECT_EQ(rs.text(2), "12.5");
  EXPECT_EQ(rs.text(3), "");
  rs.moveNext();
  EXPECT_TRUE(rs.eof());
  EXPECT_EQ(db.scalar(App().IdentitySQL), "2");
  EXPECT_FALSE(db.scalar("SELECT now()").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, ConnectionTest, BothBackends, BackendParamName);
