// A head-office connection whose server end goes away: it is found lost on every driver,
// opened again in place on its next use (the same object, so pointers held by callers stay
// valid), and the user is told once; a transaction under way when that happens fails as a
// whole. A statement that fails for its own reasons loses nothing. Also the limits every
// connection gets from the INI file.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "common/err.h"
#include "db/adodb.h"
#include "db/connection_limits.h"
#include "db/hq_transaction.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"
#include "support/throwaway_server.h"

namespace {

// The head-office connection through the driver, to a test database of its own.
class ConnectionLoss : public ::testing::TestWithParam<Driver> {
 protected:
  void SetUp() override {
    if (GetParam() != Driver::SQLite) REQUIRE_PG();
    qputenv("ZRX_NO_PAUSE", "1");
    dir = std::make_unique<TempProgramDir>();
    prompts = std::make_unique<ScriptedPrompts>();
    db = std::make_unique<TestDb>(GetParam() == Driver::SQLite ? Backend::SQLite : Backend::PG,
                                  QString(), false);
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
    if (GetParam() == Driver::PgOdbc) {
      SetHQConnection(Connection::open(PgOdbcConnStr(db->connStr())));
      ASSERT_NE(HQConnection(), nullptr) << Err().Description.toStdString();
    }
    ASSERT_GE(HQConnection()->exec("CREATE TABLE losskeys (k int PRIMARY KEY)"), 0);
  }
  void TearDown() override {
    db.reset();
    prompts.reset();
    dir.reset();
  }

  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<ScriptedPrompts> prompts;
  std::unique_ptr<TestDb> db;
};

class ConnectionLossPg : public ConnectionLoss {};  // the drivers with a server to lose

TEST_P(ConnectionLoss, HealthyConnectionIsNotLost) {
  EXPECT_FALSE(HQConnectionLost());
  EXPECT_FALSE(HQConnection()->lost());
  EXPECT_TRUE(prompts->asked.isEmpty());
}

TEST_P(ConnectionLoss, StatementFailingForItsOwnReasonLosesNothing) {
  Connection* hq = HQConnection();
  ASSERT_GE(hq->exec("INSERT INTO losskeys VALUES (1)"), 0);
  EXPECT_LT(hq->exec("INSERT INTO losskeys VALUES (1)"), 0);  // duplicate key
  EXPECT_TRUE(hq->query("SELECT nosuchcolumn FROM losskeys").failed());
  EXPECT_FALSE(HQConnectionLost());
  EXPECT_EQ(HQConnection(), hq);
  EXPECT_EQ(hq->query("SELECT count(*) FROM losskeys").text(0), "1");
  EXPECT_TRUE(prompts->asked.isEmpty());
  EXPECT_FALSE(dir->readLog().contains("reopen"));
}

INSTANTIATE_TEST_SUITE_P(Drivers, ConnectionLoss,
                         ::testing::Values(Driver::PG, Driver::PgOdbc, Driver::SQLite),
                         DriverParamName);

TEST_P(ConnectionLossPg, LostConnectionIsReopenedOnNextUseAndTheUserToldOnce) {
  Connection* before = HQConnection();
  TerminateHQBackend(db->connStr());
  // The statement that meets the lost connection fails; the loss is then known.
  EXPECT_FALSE(before->query("SELECT 1").isOpen());
  EXPECT_TRUE(HQConnectionLost());

  Connection* after = HQConnection();
  EXPECT_EQ(after, before);
  EXPECT_FALSE(HQConnectionLost());
  EXPECT_EQ(after->query("SELECT 41 + 1").text(0), "42");
  EXPECT_EQ(prompts->countText(HQReconnectedText), 1);

  // Further uses of a healthy connection say nothing more.
  HQConnection();
  HQConnection();
  EXPECT_EQ(prompts->countText(HQReconnectedText), 1);
  EXPECT_EQ(prompts->countKind(PromptKind::SelfClosing), 1);
}

// A transaction whose connection is lost and opened again half-way: the statements after the
// reopen would otherwise run on their own and the commit report the half change as written.
TEST_P(ConnectionLossPg, TransactionOverAReopenedConnectionFailsAndWritesNothing) {
  Connection* hq = HQConnection();
  bool lateInsert = true;
  const bool committed = RunHQTransaction([&] {
    EXPECT_GE(hq->exec("INSERT INTO losskeys VALUES (1)"), 0);
    TerminateHQBackend(db->connStr());
    EXPECT_LT(hq->exec("INSERT INTO losskeys VALUES (2)"), 0);
    // A helper that asks for the head-office connection opens it again ...
    EXPECT_EQ(HQConnection(), hq);
    EXPECT_EQ(prompts->countText(HQReconnectedText), 1);
    // ... and what the work does next is no longer part of the transaction: refused.
    lateInsert = HQConnection()->exec("INSERT INTO losskeys VALUES (3)") >= 0;
    EXPECT_EQ(Err().Description, TransactionInterruptedText);
    return true;  // work that does not look at its failures
  });
  EXPECT_FALSE(committed);
  EXPECT_FALSE(lateInsert);
  EXPECT_EQ(Err().Description, TransactionInterruptedText);
  // Nothing of it is in the table, and the connection serves the next work normally.
  EXPECT_EQ(hq->query("SELECT count(*) FROM losskeys").text(0), "0");
  EXPECT_TRUE(RunHQTransaction([&] { return hq->exec("INSERT INTO losskeys VALUES (4)") == 1; }));
  EXPECT_EQ(hq->query("SELECT k FROM losskeys").text(0), "4");
}

INSTANTIATE_TEST_SUITE_P(Drivers, ConnectionLossPg, ::testing::Values(Driver::PG, Driver::PgOdbc),
                         DriverParamName);

TEST(CommandTimeout, EndsAStatementThroughOdbc) {
  REQUIRE_PG();
  TestDb db(Backend::PG, QString(), false);
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  auto c = Connection::open(PgOdbcConnStr(db.connStr()), 5, 1);
  ASSERT_TRUE(c) << Err().Description.toStdString();
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(c->query("SELECT pg_sleep(6)").failed());
  EXPECT_LT(clock.elapsed(), 4000);
  EXPECT_FALSE(c->lost());
  EXPECT_EQ(c->query("SELECT 41 + 1").text(0), "42");
}

TEST(CommandTimeout, BecomesTheServersStatementTimeoutOfPostgreSQL) {
  REQUIRE_PG();
  TempProgramDir dir;
  TestDb db(Backend::PG, QString(), false);
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  auto c = Connection::open(db.connStr(), 5, 3);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->query("SHOW statement_timeout").text(0), "3s");
  // The server ends a statement that runs longer; the connection stays usable.
  EXPECT_FALSE(c->query("SELECT pg_sleep(10)").isOpen());
  EXPECT_FALSE(c->lost());
  EXPECT_EQ(c->query("SELECT 1").text(0), "1");
}

struct LimitCase {
  QStringList ini;
  int connectTimeout;
  int statementTimeout;
};

class ConnectionLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ConnectionLimits, ReadFromTheIniWithDefaults) {
  TempProgramDir dir;
  dir.writeIni(GetParam().ini);
  EXPECT_EQ(ConnectTimeoutSeconds(), GetParam().connectTimeout);
  EXPECT_EQ(StatementTimeoutSeconds(), GetParam().statementTimeout);
}

INSTANTIATE_TEST_SUITE_P(
    Ini, ConnectionLimits,
    ::testing::Values(LimitCase{{}, 9, 600},
                      LimitCase{{"ConnectTimeout=30", "StatementTimeout=120"}, 30, 120},
                      LimitCase{{"StatementTimeout=0"}, 9, 0},
                      LimitCase{{"ConnectTimeout=0", "StatementTimeout=-5"}, 9, 600},
                      LimitCase{{"ConnectTimeout=abc", "StatementTimeout= 45 "}, 9, 45}));

}  // namespace
