// The shared record operations on the head-office database: parameters, the application log
// and deleting by record number, on PostgreSQL, on SQLite and on PostgreSQL through its ODBC
// driver (provider MSDASQL).
#include <gtest/gtest.h>

#include "common/err.h"
#include "db/adodb.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// The three ways the suite reaches the database. PgOdbc uses the same PostgreSQL test database as
// PG, but SetUp replaces the head-office connection with one opened through the ODBC provider.
enum class Access { PG, SQLite, PgOdbc };

// Gives each instantiation a readable suffix such as SharedRecords.X/SQLite. The empty return
// after the switch only covers a value outside the three enumerators.
std::string AccessName(const ::testing::TestParamInfo<Access>& info) {
  switch (info.param) {
    case Access::PG: return "PG";
    case Access::SQLite: return "SQLite";
    case Access::PgOdbc: return "PgOdbc";
  }
  return "";
}

class SharedRecords : public ::testing::TestWithParam<Access> {
 protected:
  void SetUp() override {
    // Both PostgreSQL variants need a server, so REQUIRE_PG gates them. SQLite runs without one.
    if (GetParam() != Access::SQLite) REQUIRE_PG();
    // PgOdbc builds the same PostgreSQL test database as PG, so only the head-office connection
    // differs between those two variants.
    db_ = std::make_unique<TestDb>(GetParam() == Access::SQLite ? Backend::SQLite : Backend::PG);
    ASSERT_TRUE(db_->ok()) << db_->error().toStdString();
    if (GetParam() == Access::PgOdbc) {
      // The ODBC string takes Data Source, Port and User ID from the server string and the
      // catalogue from the TestDb. It therefore reaches the very database the TestDb created.
      const QString s = PgServerConnStr();
      const QString odbc =
          QStringLiteral("Provider=MSDASQL;Driver={PostgreSQL Unicode};Server=%1;Port=%2;"
                         "Database=%3;UID=%4;PWD=")
              .arg(ConnStrValue(s, "Data Source"), ConnStrValue(s, "Port"), db_->catalog(),
                   ConnStrValue(s, "User ID"));
      auto c = ConnectADO(odbc);
      ASSERT_NE(c, nullptr) << Err().Description.toStdString();
      // Confirms that Qt's ODBC driver carries the connection; otherwise this variant would only
      // repeat the native driver.
      ASSERT_EQ(c->driverName(), "QODBC");
      // The string names PostgreSQL, so the kind key is POSTGRE; the ODBC provider's own
      // kind gives the same dialect.
      EXPECT_EQ(DBKindKey(*c), "POSTGRE");
      // Hands the ODBC connection to the code under test. Every shared record call from here on
      // goes through it.
      SetHQConnection(std::move(c));
      // Deriving the type from the provider name must still give the PostgreSQL dialect, which the
      // next assertion reads back through App().DBKind.
      basADODB_SetDBType(nullptr, "MSDASQL");
      ASSERT_EQ(App().DBKind, "PG_SQL");
    }
  }
  void TearDown() override { db_.reset(); }

  TestDb& db() { return *db_; }

  // readErr returns what the code wrote to the error file. prompts_ records the messages it would
  // have shown, so a test can tell a shown failure from one that was only written down.
  TempProgramDir dir_;
  ScriptedPrompts prompts_;
  std::unique_ptr<TestDb> db_;
};

// An empty or NULL value counts as not found yet clears the variable. A missing ID leaves the
// variable as it was, and a quote in the ID must not break the lookup.
TEST_P(SharedRecords, GetParamValueTellsPresentFromMissingOrEmpty) {
  db().exec("INSERT INTO xxPARAM (ParamID, ParamValue) VALUES ('CustApp', 'cqb')");
  db().exec("INSERT INTO xxPARAM (ParamID, ParamValue) VALUES ('EmptyOne', '')");
  db().exec("INSERT INTO xxPARAM (ParamID, ParamValue) VALUES ('NullOne', NULL)");
  const struct {
    QString id;
    bool found;
    QString value;  // what the variable holds afterwards; it starts as "before"
  } cases[] = {
      {"CustApp", true, "cqb"},
      {"custapp", true, "cqb"},  // the PostgreSQL text compares upper-cased IDs
      {"EmptyOne", false, ""},
      {"NullOne", false, ""},
      {"Missing", false, "before"},
      {"O'Hara", false, "before"},
  };
  for (const auto& c : cases) {
    // Each case starts from "before", so a lookup that leaves the variable alone is told apart
    // from one that clears it.
    QString value = "before";
    EXPECT_EQ(getParamValue(c.id, value), c.found) << c.id.toStdString();
    EXPECT_EQ(value, c.value) << c.id.toStdString();
  }
  // None of the lookups, including the one with a quote in its ID, may write to the error file.
  EXPECT_EQ(dir_.readErr(), "");
}

TEST_P(SharedRecords, SetParamValueInsertsOnceThenUpdates) {
  // The value is stored trimmed, so "  2024/03/05 " becomes "2024/03/05". A first write fills
  // FileDate and leaves UpdDate empty.
  EXPECT_TRUE(SetParamValue("OPDATE", "  2024/03/05 "));
  EXPECT_EQ(db().count("SELECT count(*) FROM xxPARAM WHERE ParamID = 'OPDATE'"), 1);
  EXPECT_EQ(db().scalar("SELECT ParamValue FROM xxPARAM WHERE ParamID = 'OPDATE'"), "2024/03/05");
  EXPECT_NE(db().scalar("SELECT FileDate FROM xxPARAM WHERE ParamID = 'OPDATE'"), "");
  EXPECT_EQ(db().scalar("SELECT UpdDate FROM xxPARAM WHERE ParamID = 'OPDATE'"), "");

  // A second write to the same ID updates in place: there is still one row, UpdDate is now set,
  // and the quote in O'Hara survives.
  EXPECT_TRUE(SetParamValue("OPDATE", "O'Hara"));
  EXPECT_EQ(db().count("SELECT count(*) FROM xxPARAM WHERE ParamID = 'OPDATE'"), 1);
  EXPECT_EQ(db().scalar("SELECT ParamValue FROM xxPARAM WHERE ParamID = 'OPDATE'"), "O'Hara");
  EXPECT_NE(db().scalar("SELECT UpdDate FROM xxPARAM WHERE ParamID = 'OPDATE'"), "");

  QString value;
  EXPECT_TRUE(getParamValue("OPDATE", value));
  EXPECT_EQ(value, "O'Hara");
}

TEST_P(SharedRecords, SetParamValueFailureIsLoggedAndFalse) {
  // Without its table the write fails. The failure is returned as false and shown once as a prompt
  // that starts with the procedure name.
  db().exec("DROP TABLE xxPARAM");
  EXPECT_FALSE(SetParamValue("OPDATE", "x"));
  ASSERT_EQ(prompts_.asked.size(), 1);
  EXPECT_TRUE(prompts_.asked[0].text.startsWith("處理程序: (SetParamValue)"));
}

// A 30-character ComputerName is stored cut to its first 20, "A-VERY-LONG-COMPUTER". The remark is
// NULL when left out and kept when given.
TEST_P(SharedRecords, WriteAPLogWritesOneRowWithOrWithoutRemark) {
  App().UserID = "mary";
  App().ComputerName = "A-VERY-LONG-COMPUTER-NAME-1234";
  WriteAPLog("ZRX0103", "轉出", "SS檔 O'Neil");
  WriteAPLog("ZRX0103", "修改", "類別:3", QString("備註"));
  RecordSet rs = db().conn().query(
      "SELECT UserID, LoginWS, ProgID, ActionID, LogMsg, Remark, FileDate FROM xxAPLOG ORDER BY RNo");
  ASSERT_TRUE(rs.isOpen());
  const QStringList first{"mary", "A-VERY-LONG-COMPUTER", "ZRX0103", "轉出", "SS檔 O'Neil", ""};
  const QStringList second{"mary", "A-VERY-LONG-COMPUTER", "ZRX0103", "修改", "類別:3", "備註"};
  // Rows are read in RNo order, so the first call's row comes first.
  for (const QStringList& expected : {first, second}) {
    ASSERT_FALSE(rs.eof());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rs.text(i), expected[i]) << i;
    // The remark column must be NULL rather than an empty text exactly when no remark was passed.
    EXPECT_TRUE(rs.isNull(5) == expected[5].isEmpty());
    EXPECT_NE(rs.text(6), "");
    rs.moveNext();
  }
  EXPECT_TRUE(rs.eof());
}

TEST_P(SharedRecords, WriteAPLogFailureIsQuiet) {
  // Unlike SetParamValue, a failed log write shows no prompt and only writes to the error file.
  db().exec("DROP TABLE xxAPLOG");
  WriteAPLog("ZRX0103", "轉出", "x");
  EXPECT_TRUE(prompts_.asked.isEmpty());
  EXPECT_TRUE(dir_.readErr().contains("處理程序: (WriteAPLog)"));
}

// Zero, negative and unknown numbers delete nothing and return false without a prompt. Only a
// failing statement, here one on an unknown table, raises a prompt.
TEST_P(SharedRecords, DelByRNoDeletesExactlyOneRow) {
  db().exec("INSERT INTO xxPARAM (ParamID, ParamValue) VALUES ('A', '1')");
  db().exec("INSERT INTO xxPARAM (ParamID, ParamValue) VALUES ('B', '2')");
  // count yields the first column of the first row, so it reads A's record number here.
  const long long rnoA = db().count("SELECT RNo FROM xxPARAM WHERE ParamID = 'A'");
  EXPECT_FALSE(DelByRNo("xxPARAM", 0));
  EXPECT_FALSE(DelByRNo("xxPARAM", -5));
  EXPECT_FALSE(DelByRNo("xxPARAM", rnoA + 1000));
  EXPECT_EQ(db().count("SELECT count(*) FROM xxPARAM"), 2);
  EXPECT_TRUE(DelByRNo("xxPARAM", rnoA));
  EXPECT_EQ(db().scalar("SELECT ParamID FROM xxPARAM"), "B");
  // Deleting the same number again finds no row and so returns false.
  EXPECT_FALSE(DelByRNo("xxPARAM", rnoA));
  EXPECT_TRUE(prompts_.asked.isEmpty());

  EXPECT_FALSE(DelByRNo("NoSuchTable", 1));
  ASSERT_EQ(prompts_.asked.size(), 1);
  EXPECT_TRUE(prompts_.asked[0].text.startsWith("處理程序: (DelByRNo)"));
}

// After two inserts, the dialect's identity query must return B's record number, the last one
// generated.
TEST_P(SharedRecords, IdentityOfTheDialectReadsTheNewRecordNumber) {
  db().exec("INSERT INTO xxPARAM (ParamID, ParamValue) VALUES ('A', '1')");
  db().exec("INSERT INTO xxPARAM (ParamID, ParamValue) VALUES ('B', '2')");
  EXPECT_EQ(db().scalar(App().IdentitySQL), db().scalar("SELECT RNo FROM xxPARAM WHERE ParamID = 'B'"));
}

INSTANTIATE_TEST_SUITE_P(Db, SharedRecords,
                         ::testing::Values(Access::PG, Access::SQLite, Access::PgOdbc), AccessName);

}  // namespace
