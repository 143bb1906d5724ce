// Every driver of the head-office connection (PostgreSQL, PostgreSQL through ODBC, SQLite)
// against a database that goes away: the statement that meets the loss fails and the loss is
// known; a reopen while the database is still away fails, the user is told once and the next
// attempt waits; when the database is back the next use after the wait opens it again in
// place and says so. The server is a throwaway cluster stopped and started again; the SQLite
// file is overwritten (as a file on a share that no longer answers reads) and put back.
#include <gtest/gtest.h>

#include <QFile>

#include "db/adodb.h"
#include "db/connection_limits.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"
#include "support/throwaway_server.h"

namespace {

// The database of one driver that the test can take away and bring back.
class AwayDatabase {
 public:
  explicit AwayDatabase(Driver d) : driver_(d) {
    if (d == Driver::SQLite) {
      file_ = tmp_.path() + QStringLiteral("/hq.db");
      QFile(file_).open(QIODevice::WriteOnly);
      connStr_ = QStringLiteral("Provider=SQLite;Data Source=") + file_;
      ok_ = true;
      return;
    }
    server_ = std::make_unique<ThrowawayServer>();
    ok_ = server_->started();
    connStr_ = d == Driver::PG ? server_->connStr() : PgOdbcConnStr(server_->connStr());
  }
  bool ok() const { return ok_; }
  QString connStr() const { return connStr_; }

  bool takeAway() {
    if (server_) return server_->halt();
    QFile f(file_);
    if (!f.open(QIODevice::ReadWrite)) return false;
    saved_ = f.readAll();
    f.seek(0);
    return f.write(QByteArray(saved_.size(), '\0')) == saved_.size();
  }
  bool bringBack() {
    if (server_) return server_->resume();
    QFile f(file_);
    return f.open(QIODevice::WriteOnly) && f.write(saved_) == saved_.size();
  }

 private:
  Driver driver_;
  bool ok_ = false;
  QString connStr_;
  std::unique_ptr<ThrowawayServer> server_;
  QTemporaryDir tmp_;
  QString file_;
  QByteArray saved_;
};

// The clock of the reopen wait, moved by the test.
struct FakeClock {
  qint64 now = 1000000;
  FakeClock() {
    SetHQClock([this] { return now; });
  }
  ~FakeClock() { SetHQClock({}); }
  void pass(int seconds) { now += qint64(seconds) * 1000; }
};

class DriverLoss : public ::testing::TestWithParam<Driver> {
 protected:
  void SetUp() override {
    if (GetParam() != Driver::SQLite) REQUIRE_PG();
    db = std::make_unique<AwayDatabase>(GetParam());
    ASSERT_TRUE(db->ok());
    dir.writeIni({"ConnectTimeout=2"});
    SetHQConnection(ConnectADO(db->connStr()));
    ASSERT_NE(HQConnection(), nullptr);
    ASSERT_GE(HQConnection()->exec("CREATE TABLE lossprobe (k int)"), 0);
  }
  void TearDown() override { SetHQConnection(nullptr); }

  // Reopens tried so far (each of up to four open attempts), from the run log.
  int reopens() const {
    const QString log = dir.readLog();
    return int(log.count("HQConnection not reopened") + log.count("HQConnection reopened"));
  }
  bool reads() { return HQConnection()->query("SELECT count(*) FROM lossprobe").text(0) == "0"; }

  TempProgramDir dir;
  ScriptedPrompts prompts;
  FakeClock clock;
  std::unique_ptr<AwayDatabase> db;
};

TEST_P(DriverLoss, StatementAfterLossThenReopenFailingTwiceThenBack) {
  Connection* hq = HQConnection();
  ASSERT_TRUE(reads());
  ASSERT_TRUE(db->takeAway());

  {
    SCOPED_TRACE("statement after the database went away");
    EXPECT_TRUE(hq->query("SELECT count(*) FROM lossprobe").failed());
    EXPECT_TRUE(HQConnectionLost());
    EXPECT_TRUE(prompts.asked.isEmpty());
  }
  {
    SCOPED_TRACE("reopen failing twice in a row");
    EXPECT_EQ(HQConnection(), hq);  // the first use tries, and the user is told once
    EXPECT_EQ(reopens(), 1);
    EXPECT_EQ(dir.readLog().count("Retry count"), 3);
    EXPECT_EQ(prompts.countText(HQReconnectFailedText), 1);
    EXPECT_TRUE(HQConnection()->query("SELECT count(*) FROM lossprobe").failed());
    EXPECT_EQ(reopens(), 1);  // uses within the wait try nothing
    clock.pass(HQReopenWaitSeconds(1));
    HQConnection();  // the wait is over: tried again, not told again
    EXPECT_EQ(reopens(), 2);
    EXPECT_EQ(prompts.countText(HQReconnectFailedText), 1);
    EXPECT_TRUE(HQConnectionLost());
    EXPECT_TRUE(dir.readLog().contains(
        QStringLiteral("next attempt in %1 s").arg(HQReopenWaitSeconds(2))));
  }
  {
    SCOPED_TRACE("reopen when the database is back");
    ASSERT_TRUE(db->bringBack());
    clock.pass(HQReopenWaitSeconds(2) - 1);
    HQConnection();
    EXPECT_EQ(reopens(), 2);  // still within the second, longer wait
    clock.pass(1);
    EXPECT_EQ(HQConnection(), hq);
    EXPECT_FALSE(HQConnectionLost());
    EXPECT_TRUE(reads());
    EXPECT_EQ(prompts.countText(HQReconnectedText), 1);
    EXPECT_EQ(prompts.asked.size(), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Drivers, DriverLoss,
                         ::testing::Values(Driver::PG, Driver::PgOdbc, Driver::SQLite),
                         DriverParamName);

}  // namespace
