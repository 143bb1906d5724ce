// Opening one store's database on the head-office server: the catalogue (PostgreSQL) or the
// file DAT/<CompNo>.db (SQLite) named by the store's company number.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include "common/err.h"
#include "db/adodb.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// A store database of its own, named like a company number, with one table to recognise it.
class StoreDb {
 public:
  // The name is "st", the process id, "x" and a random number below 2^30. For example, pid 4242
  // and random 17 give "st4242x17", so concurrent runs and repeated fixtures get different
  // databases.
  StoreDb(Backend backend, const QString& datDir) : backend_(backend) {
    compNo_ = QStringLiteral("st%1x%2")
                  .arg(QCoreApplication::applicationPid())
                  .arg(QRandomGenerator::global()->bounded(1u << 30));
    std::unique_ptr<Connection> c;
    if (backend == Backend::PG) {
      auto admin = Connection::open(PgServerConnStr());
      // On PostgreSQL the store catalogue is created through a server-level connection. Any
      // failure returns early and leaves ok_ false.
      if (!admin || admin->exec("CREATE DATABASE " + compNo_) < 0) return;
      c = Connection::open(PgConnStrFor(compNo_));
    } else {
      // On SQLite the store database is the file <datDir>/<compNo>.db. It is created empty here
      // and then opened by its company number alone.
      QFile f(datDir + "/" + compNo_ + ".db");
      if (!f.open(QIODevice::WriteOnly)) return;
      f.close();
      c = Connection::open("Provider=SQLite;Data Source=" + compNo_);
    }
    // ok_ needs the marker table to be created and exactly one row inserted. That row holds
    // compNo_, which storeMark reads back to prove the right database was opened.
    ok_ = c && c->exec("CREATE TABLE StoreMark (StoreName varchar(20))") >= 0 &&
          c->exec("INSERT INTO StoreMark VALUES ('" + compNo_ + "')") == 1;
  }
  // Closes the code's store connection before dropping the catalogue; WITH (FORCE) ends any other
  // session still attached. Nothing is removed here for SQLite.
  ~StoreDb() {
    CloseStoreConnection();
    if (backend_ == Backend::PG) {
      auto admin = Connection::open(PgServerConnStr());
      if (admin) admin->exec("DROP DATABASE IF EXISTS " + compNo_ + " WITH (FORCE)");
    }
  }
  bool ok() const { return ok_; }
  QString compNo() const { return compNo_; }

 private:
  Backend backend_;
  QString compNo_;
  bool ok_ = false;
};

// The rights-database string handed over at start: the head-office catalogue begins with ZRX.
QString RightsConnStr(Backend b) {
  // Both forms name the catalogue ZRXHQ, which carries the ZRX marker; the last test shows what
  // happens to a string without it.
  return b == Backend::PG ? PgConnStrFor("ZRXHQ") : QStringLiteral("Provider=SQLite;Data Source=ZRXHQ");
}

class StoreConnection_ : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    db_ = std::make_unique<TestDb>(GetParam());
    ASSERT_TRUE(db_->ok()) << db_->error().toStdString();
    store_ = std::make_unique<StoreDb>(GetParam(), dir_.dat());
    ASSERT_TRUE(store_->ok()) << Err().Description.toStdString();
    // The store connection string is derived from this rights string, as the first test checks
    // through StoreConnStr, so it must be set before any lookup.
    App().DAZAZOCNTSTR = RightsConnStr(GetParam());
    // S01 points at the real store database. S02 names a company number that has no database, for
    // the unreachable case.
    db_->exec("INSERT INTO Store (StoreID, StoreName, ZoneNo, ListNo, CompNo) VALUES ('S01', '一店', 'A', 1, '" +
              store_->compNo() + "')");
    db_->exec("INSERT INTO Store (StoreID, StoreName, ZoneNo, ListNo, CompNo) VALUES ('S02', '二店', 'A', 2, 'nosuchdb')");
  }
  // The store is dropped before the head-office database, so its connection is closed while the
  // rest of the setup still exists.
  void TearDown() override {
    store_.reset();
    db_.reset();
  }
  // Returns "<closed>" when no store connection is open; otherwise it returns the marker row,
  // which tells the test which store database is open.
  QString storeMark() {
    if (!StoreConnection()) return "<closed>";
    return StoreConnection()->query("SELECT StoreName FROM StoreMark").text(0);
  }

  TempProgramDir dir_;
  ScriptedPrompts prompts_;
  std::unique_ptr<TestDb> db_;
  std::unique_ptr<StoreDb> store_;
};

TEST_P(StoreConnection_, OpensTheDatabaseNamedByTheCompanyNumber) {
  QString fail = "before";
  // A successful connect clears the failure text.
  ASSERT_TRUE(fdZRX_ConnetStoreDB("S01", fail));
  EXPECT_EQ(fail, "");
  EXPECT_EQ(storeMark(), store_->compNo());
  EXPECT_EQ(StoreConnection()->connectionString(), StoreConnStr(RightsConnStr(GetParam()), store_->compNo()));

  // A company number given by the caller needs no Store row.
  fail = "before";
  // A company number passed as the third argument bypasses the Store table, so an unlisted store
  // ID still connects.
  ASSERT_TRUE(fdZRX_ConnetStoreDB("NOTLISTED", fail, store_->compNo()));
  EXPECT_EQ(fail, "");
  EXPECT_EQ(storeMark(), store_->compNo());
  EXPECT_TRUE(prompts_.asked.isEmpty());
}

TEST_P(StoreConnection_, StoreNotOnFileClosesThePreviousConnection) {
  QString fail;
  ASSERT_TRUE(fdZRX_ConnetStoreDB("S01", fail));
  ASSERT_NE(StoreConnection(), nullptr);
  // An unknown store sets 該分店未建檔 and drops the connection S01 had opened. The quote in S'99
  // appears doubled in the logged query.
  EXPECT_FALSE(fdZRX_ConnetStoreDB("S'99", fail));
  EXPECT_EQ(fail, "該分店未建檔");
  EXPECT_EQ(StoreConnection(), nullptr);
  EXPECT_TRUE(dir_.readLog().contains("=> Select CompNo From Store  Where StoreID = 'S''99'\r\n"));
  EXPECT_TRUE(prompts_.asked.isEmpty());
}

TEST_P(StoreConnection_, UnreachableStoreDatabaseNamesTheStore) {
  QString fail;
  // S02's row exists but its database does not. The failure text names the store ID, and the
  // connect error goes to the error file rather than to a prompt.
  EXPECT_FALSE(fdZRX_ConnetStoreDB("S02", fail));
  EXPECT_EQ(fail, "連接S02資料庫失敗");
  EXPECT_EQ(StoreConnection(), nullptr);
  EXPECT_TRUE(dir_.readErr().contains("處理程序: (ConnectADO:"));
  EXPECT_TRUE(prompts_.asked.isEmpty());
}

TEST_P(StoreConnection_, RightsStringWithoutMarkerLeavesTheFailureText) {
  // A rights string without the ZRX marker fails before fail is touched, so the caller's text
  // stays "unchanged" and only the error file records it.
  App().DAZAZOCNTSTR = "Provider=PostgreSQL;Data Source=127.0.0.1;Initial Catalog=HQ";
  QString fail = "unchanged";
  EXPECT_FALSE(fdZRX_ConnetStoreDB("S01", fail));
  EXPECT_EQ(fail, "unchanged");
  EXPECT_TRUE(dir_.readErr().contains("處理程序: (fdZRX_ConnetStoreDB)"));
  EXPECT_TRUE(prompts_.asked.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, StoreConnection_, BothBackends, BackendParamName);

}  // namespace
