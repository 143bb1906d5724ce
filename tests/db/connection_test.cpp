/*
 * Runs against each backend of BothBackends: it fills a small table through TestDb and reads it
 * back through RecordSet, checking how each column kind is turned into text, including NULLs, and
 * that values bound to "?" go in and come out unchanged. A failing bound statement must report
 * like a plain one: exec gives -1 and Err() holds a description.
 */
#include <gtest/gtest.h>

#include "common/err.h"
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
  // Column 0 is not checked; varchar reads as Text, numeric as Number and timestamp as DateTime.
  EXPECT_EQ(rs.fieldKind(1), FieldKind::Text);
  EXPECT_EQ(rs.fieldKind(2), FieldKind::Number);
  EXPECT_EQ(rs.fieldKind(3), FieldKind::DateTime);
  // The column was created as RNo, yet the lookup by "RNO" finds it.
  EXPECT_EQ(rs.text("RNO"), "1");
  // numeric(15,4) 120 reads as "120", without the stored scale's zeros.
  EXPECT_EQ(rs.text(2), "120");
  // Timestamps read as yyyy/MM/dd HH:mm:ss.
  EXPECT_EQ(rs.text(3), "2024/05/01 13:02:03");
  rs.moveNext();
  // NULL reads as empty text for every kind.
  EXPECT_EQ(rs.text(1), "");
  EXPECT_EQ(rs.text(2), "12.5");
  EXPECT_EQ(rs.text(3), "");
  rs.moveNext();
  EXPECT_TRUE(rs.eof());
  // After two inserts, IdentitySQL yields the last serial key, 2.
  EXPECT_EQ(db.scalar(App().IdentitySQL), "2");
  EXPECT_FALSE(db.scalar("SELECT now()").isEmpty());
}

// Values bound to "?" placeholders are values, never statement text.
TEST_P(ConnectionTest, BoundValuesStayValues) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam(), QString(), false);
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  db.exec("CREATE TABLE t (RNo serial PRIMARY KEY, name varchar(40), price numeric(15,4), d timestamp)");
  // The quote, semicolon and comment marker would change the statement if pasted into its text.
  const QString injected = QStringLiteral("x'); drop table t; --");
  Connection& c = db.conn();
  EXPECT_EQ(c.exec("INSERT INTO t (name, price, d) VALUES (?, ?, ?)",
                   {injected, QStringLiteral("12.5"), QStringLiteral("2024/05/01 10:00:00")}),
            1);
  EXPECT_EQ(c.exec("INSERT INTO t (name, price, d) VALUES (?, ?, ?)", {QVariant(), QVariant(), QVariant()}), 1);
  RecordSet rs = c.query("SELECT name, price, d FROM t WHERE name = ? AND price = ?", {injected, "12.5"});
  ASSERT_TRUE(rs.isOpen());
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.text(0), injected);
  EXPECT_EQ(rs.text(1), "12.5");
  // A date bound in slash form reads back in the same form.
  EXPECT_EQ(rs.text(2), "2024/05/01 10:00:00");
  EXPECT_EQ(db.count("SELECT count(*) FROM t WHERE name IS NULL AND price IS NULL"), 1);
  EXPECT_EQ(c.exec("UPDATE t SET price = ? WHERE name = ?", {"13", injected}), 1);
  EXPECT_EQ(db.scalar("SELECT price FROM t WHERE price IS NOT NULL"), "13");
  // A failing statement reports its error like the text forms.
  ClearErr();
  // A failing bound exec gives -1 and fills Err().
  EXPECT_EQ(c.exec("INSERT INTO missing (a) VALUES (?)", {"1"}), -1);
  EXPECT_FALSE(Err().Description.isEmpty());
  EXPECT_FALSE(c.query("SELECT a FROM missing WHERE a = ?", {"1"}).isOpen());
}

INSTANTIATE_TEST_SUITE_P(Db, ConnectionTest, BothBackends, BackendParamName);
