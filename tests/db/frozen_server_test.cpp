// A server that stops answering (its processes frozen with SIGSTOP) during each step of a
// transaction: BEGIN, a statement, COMMIT, ROLLBACK. Each ends within the statement time-out
// plus the watch's grace, fails, and leaves the connection lost; a COMMIT cut that way says that
// whether the change was written cannot be known (the server may have read it before it froze). The server is a throwaway
// cluster; should a step hang, a safety timer continues the server so that the test ends and
// reports it instead of waiting for ever.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "common/err.h"
#include "db/adodb.h"
#include "db/connection_limits.h"
#include "db/hq_transaction.h"
#include "db/statement_watchdog.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"
#include "support/throwaway_server.h"

namespace {

enum class Step { Begin, Statement, Commit, Rollback };

// Continues the server after `seconds` unless disarmed first.
class SafetyThaw {
 public:
  SafetyThaw(ThrowawayServer& s, int seconds)
      : thread_([this, &s, seconds] {
          std::unique_lock<std::mutex> lock(m_);
          if (!done_cv_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; }))
            s.freeze(false);
        }) {}
  ~SafetyThaw() {
    {
      std::lock_guard<std::mutex> lock(m_);
      done_ = true;
    }
    done_cv_.notify_all();
    thread_.join();
  }

 private:
  std::mutex m_;
  std::condition_variable done_cv_;
  bool done_ = false;
  std::thread thread_;  // last: it reads the members above
};

TEST(FrozenServer, EveryTransactionStepEndsWithinTheStatementTimeout) {
  REQUIRE_PG();  // the machine has PostgreSQL
  ThrowawayServer server;
  ASSERT_TRUE(server.started());
  TempProgramDir dir;
  ScriptedPrompts prompts;
  // A short statement time-out for the test: the watch cuts after 1 + 2 seconds.
  dir.writeIni({"ConnectTimeout=2", "StatementTimeout=1"});
  const int limitMs = (1 + StatementWatchGraceSeconds(1)) * 1000;
  {
    auto setup = Connection::open(server.connStr());
    ASSERT_TRUE(setup);
    ASSERT_GE(setup->exec("CREATE TABLE frozen_steps (k int)"), 0);
  }
  struct Case {
    Step step;
    const char* name;
    int key;  // the row the transaction inserts
  } const cases[] = {{Step::Begin, "BEGIN", 1},
                     {Step::Statement, "statement", 2},
                     {Step::Commit, "COMMIT", 3},
                     {Step::Rollback, "ROLLBACK", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetHQConnection(ConnectADO(server.connStr()));
    Connection* hq = HQConnection();
    ASSERT_NE(hq, nullptr);
    Err() = ErrInfo();
    QElapsedTimer clock;
    bool ok = true;
    {
      SafetyThaw thaw(server, 30);
      const auto freeze = [&] {
        server.freeze(true);
        clock.start();
      };
      if (c.step == Step::Begin) freeze();
      ok = RunHQTransaction([&] {
        if (c.step == Step::Statement) freeze();
        if (hq->exec("INSERT INTO frozen_steps VALUES (" + QString::number(c.key) + ")") < 0)
          return false;
        if (c.step == Step::Commit || c.step == Step::Rollback) freeze();
        return c.step != Step::Rollback;
      });
    }
    const qint64 elapsed = clock.elapsed();
    server.freeze(false);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Err().Description.startsWith(CommitOutcomeUnknownText), c.step == Step::Commit)
        << Err().Description.toStdString();
    EXPECT_TRUE(HQConnectionLost());
    EXPECT_GE(elapsed, limitMs - 500);
    EXPECT_LT(elapsed, limitMs + 5000) << "the step waited until the server was continued";
    SetHQConnection(nullptr);
  }
  // Nothing of the other three transactions was written.
  auto check = Connection::open(server.connStr());
  ASSERT_TRUE(check);
  EXPECT_EQ(check->query("SELECT count(*) FROM frozen_steps WHERE k <> 3").text(0), "0");
}

}  // namespace
