/*
 * Builds, for one back end, the chain every store-check test starts from. SetUp creates, in this
 * order, the temporary program folder, the scripted prompts and the test database, brings the menu
 * tables up to date, loads store_check.sql, and then fills the store grid through the store list
 * query; TearDown releases them in reverse order. APLog and OverrideRows read back the log
 * messages and MenuSS rows that tests compare. StoreDatabase creates a separately named store
 * database, either a PostgreSQL catalogue or an SQLite file, runs the store script on it, and
 * drops the PostgreSQL catalogue in its destructor.
 */
#include "store_check_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include "common/app_settings.h"
#include "common/err.h"
#include "db/adodb.h"
#include "db/grid_loaders.h"
#include "db/menu_schema.h"
#include "db/sql_script.h"
#include "distribution/store_list_query.h"

void StoreChainTest::SetUp() {
  REQUIRE_BACKEND(GetParam());
  // Set before any object of the chain exists, so the code under test sees it from the start.
  qputenv("ZRX_NO_PAUSE", "1");
  dir = std::make_unique<TempProgramDir>();
  prompts = std::make_unique<ScriptedPrompts>();
  db = std::make_unique<TestDb>(GetParam());
  ASSERT_TRUE(db->ok()) << db->error().toStdString();
  // The menu tables are brought up to date before the fixture script writes rows into them.
  UpgradeMenuTables(&db->conn(), true, false);
  ASSERT_TRUE(db->runFixture(QStringLiteral("store_check.sql"))) << db->error().toStdString();
  elaMsg = std::make_unique<StatusLine>();
  fgStore = std::make_unique<FlexGrid>();
  fgStore->setFormatString(QStringLiteral("分店別"));
  fgStore->setSelectionMode(FlexGrid::SelectionMode::ListBox);
  ASSERT_TRUE(LoadFG(fgStore.get(), StoreListQuery()));
}

// Releases in the reverse of SetUp's order, so the grid and status line go before the database
// they were filled from.
void StoreChainTest::TearDown() {
  fgStore.reset();
  elaMsg.reset();
  db.reset();
  prompts.reset();
  dir.reset();
}

QStringList StoreChainTest::APLog(const QString& actionId) {
  QStringList messages;
  RecordSet rs = db->conn().query("SELECT LogMsg FROM xxAPLOG WHERE ActionID = '" + actionId +
                                  "' ORDER BY RNo");
  for (; !rs.eof(); rs.moveNext()) messages << rs.text(0);
  return messages;
}

QStringList StoreChainTest::OverrideRows(const QString& storeID) {
  QStringList rows;
  RecordSet rs = db->conn().query(
      "SELECT TypeNo, ItemName, NoSale, Price1, Remark FROM MenuSS WHERE StoreID = '" + storeID +
      "' ORDER BY RNo");
  for (; !rs.eof(); rs.moveNext()) {
    // Fields are joined with "|" and empty ones are kept, so a category override with no item name
    // reads "2||V|0|".
    rows << QStringList{rs.text(0), rs.text(1), rs.text(2), rs.text(3), rs.text(4)}.join('|');
  }
  return rows;
}

StoreDatabase::StoreDatabase(Backend backend, const QString& datDir) : backend_(backend) {
  // The name is "zc", the pid modulo 100000, "x" and a random number below 2^24; pid 123456 with
  // random 42 gives "zc23456x42".
  name_ = QStringLiteral("zc%1x%2")
              .arg(QCoreApplication::applicationPid() % 100000)
              .arg(QRandomGenerator::global()->bounded(1u << 24));
  if (backend == Backend::PG) {
    auto admin = Connection::open(PgServerConnStr());
    // On failure the name is cleared, so the destructor does not drop a database this object never
    // created.
    if (!admin || admin->exec("CREATE DATABASE " + name_) < 0) {
      error_ = "CREATE DATABASE failed: " + Err().Description;
      name_.clear();
      return;
    }
    conn_ = Connection::open(PgConnStrFor(name_));
    // The rights connection string points at ZRXHQ on the same server as the store database.
    App().DAZAZOCNTSTR = PgConnStrFor(QStringLiteral("ZRXHQ"));
  } else {
    // The SQLite database file is created empty first; the connection string then names only
    // name_.
    QFile f(datDir + "/" + name_ + ".db");
    if (!f.open(QIODevice::WriteOnly)) {
      error_ = "cannot create the store database file";
      return;
    }
    f.close();
    conn_ = Connection::open("Provider=SQLite;Data Source=" + name_);
    App().DAZAZOCNTSTR = QStringLiteral("Provider=SQLite;Data Source=ZRXHQ");
  }
  QString failed;
  // Runs the dialect's store.sql; on failure the error keeps the driver description and the
  // statement reported as failed.
  if (!conn_ || !RunSqlScript(*conn_, SqlDialectDir(backend) + "/store.sql", &failed)) {
    error_ = "store database: " + Err().Description + "\n" + failed;
    return;
  }
  ok_ = true;
}

StoreDatabase::~StoreDatabase() {
  // The store connection and this object's own connection are closed before the drop; WITH (FORCE)
  // also ends any sessions still open on it.
  CloseStoreConnection();
  conn_.reset();
  if (backend_ == Backend::PG && !name_.isEmpty()) {
    auto admin = Connection::open(PgServerConnStr());
    if (admin) admin->exec("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  }
}

// A negative count means the statement failed; that is recorded as a non-fatal failure with the
// SQL and error, and the count is still returned.
long long StoreDatabase::exec(const QString& sql) {
  const long long n = conn_->exec(sql);
  EXPECT_GE(n, 0) << sql.toStdString() << ": " << Err().Description.toStdString();
  return n;
}

QString StoreDatabase::Template(Backend backend) {
  return backend == Backend::PG ? PgConnStrFor(QStringLiteral("[DBNAME]"))
                                : QStringLiteral("Provider=SQLite;Data Source=[DBNAME]");
}
