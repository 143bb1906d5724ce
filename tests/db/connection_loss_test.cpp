// A head-office connection whose server end goes away: it is found lost, opened again in place
// on its next use (the same object, so pointers held by callers stay valid), and the user is
// told once. Also the limits every connection gets from the INI file.
#include <gtest/gtest.h>

#include "db/adodb.h"
#include "db/connection_limits.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// Ends the server process of the head-office connection from a second connection.
void TerminateHQBackend(TestDb& db) {
  const QString pid = HQConnection()->query("SELECT pg_backend_pid()").text(0);
  ASSERT_FALSE(pid.isEmpty());
  auto admin = Connection::open(db.connStr());
  ASSERT_TRUE(admin);
  ASSERT_EQ(admin->query("SELECT pg_terminate_backend(" + pid + ")").text(0).toLower(), "true");
}

class ConnectionLoss : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_PG();
    qputenv("ZRX_NO_PAUSE", "1");
    dir = std::make_unique<TempProgramDir>();
    prompts = std::make_unique<ScriptedPrompts>();
    db = std::make_unique<TestDb>(Backend::PG, QString(), false);
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
  }
  void TearDown() override {
    db.reset();
    prompts.reset();
    dir.reset();
  }
  int Told(const QString& text) const {
    int n = 0;
    for (const PromptRequest& r : prompts->asked) n += r.text == text ? 1 : 0;
    return n;
  }

  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<ScriptedPrompts> prompts;
  std::unique_ptr<TestDb> db;
};

TEST_F(ConnectionLoss, HealthyConnectionIsNotLost) {
  EXPECT_FALSE(HQConnectionLost());
  EXPECT_FALSE(HQConnection()->lost());
  EXPECT_TRUE(prompts->asked.isEmpty());
}

TEST_F(ConnectionLoss, LostConnectionIsReopenedOnNextUseAndTheUserToldOnce) {
  Connection* before = HQConnection();
  TerminateHQBackend(*db);
  // The statement that meets the lost connection fails; the loss is then known.
  EXPECT_FALSE(before->query("SELECT 1").isOpen());
  EXPECT_TRUE(HQConnectionLost());

  Connection* after = HQConnection();
  EXPECT_EQ(after, before);
  EXPECT_FALSE(HQConnectionLost());
  EXPECT_EQ(after->query("SELECT 41 + 1").text(0), "42");
  EXPECT_EQ(Told(HQReconnectedText), 1);

  // Further uses of a healthy connection say nothing more.
  HQConnection();
  HQConnection();
  EXPECT_EQ(Told(HQReconnectedText), 1);
  EXPECT_EQ(prompts->countKind(PromptKind::SelfClosing), 1);
}

TEST_F(ConnectionLoss, CommandTimeoutBecomesTheServersStatementTimeout) {
  auto c = Connection::open(db->connStr(), 5, 3);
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
