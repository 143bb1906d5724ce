#include "support/test_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "common/err.h"
#include "common/settings_store.h"
#include "db/adodb.h"
#include "db/sql_script.h"

QString PgServerConnStr() { return qEnvironmentVariable("ZRX_TEST_PG"); }

QString PgConnStrFor(const QString& catalog) {
  QStringList parts;
  for (const QString& p : PgServerConnStr().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    if (p.trimmed().startsWith(QLatin1String("Initial Catalog"), Qt::CaseInsensitive)) continue;
    parts << p;
  }
  parts << QStringLiteral("Initial Catalog=") + catalog;
  return parts.join(QLatin1Char(';'));
}

// --- TempProgramDir ---

TempProgramDir::TempProgramDir() : saved_(App()) {
  QDir(root()).mkpath(QStringLiteral("bin"));
  QDir(root()).mkpath(QStringLiteral("DAT"));
  QDir(root()).mkpath(QStringLiteral("LOG"));
  App() = AppSettings{};
  App().ProgDir = bin();
  App().DatDir = dat();
  App().LogDir = log();
  App().IniFile = dat() + QStringLiteral("/IDPARAM.INI");
  App().LogFile = log() + QStringLiteral("/ZRX0103.LOG");
  App().ErrFile = log() + QStringLiteral("/ZRX0103.ERR");
  App().UserID = QStringLiteral("tester");
  App().ComputerName = QStringLiteral("TESTPC");
  savedStore_ = SettingsStoreFile();
  SetSettingsStoreFile(root() + QStringLiteral("/settings.ini"));
}

TempProgramDir::~TempProgramDir() {
  App() = saved_;
  SetSettingsStoreFile(savedStore_);
}

QString TempProgramDir::bin() const { return root() + QStringLiteral("/bin"); }
QString TempProgramDir::dat() const { return root() + QStringLiteral("/DAT"); }
QString TempProgramDir::log() const { return root() + QStringLiteral("/LOG"); }

void TempProgramDir::writeIni(const QStringList& lines) const {
  QFile f(dat() + QStringLiteral("/IDPARAM.INI"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("[PARAM]\r\n");
  for (const QString& l : lines) f.write((l + QStringLiteral("\r\n")).toUtf8());
}

static QString readUtf8(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

QString TempProgramDir::readLog() const { return readUtf8(log() + QStringLiteral("/ZRX0103.LOG")); }
QString TempProgramDir::readErr() const { return readUtf8(log() + QStringLiteral("/ZRX0103.ERR")); }

// --- TestDb ---

QString FixturePath(const QString& name) {
  return QStringLiteral(ZRX_FIXTURES_DIR) + QLatin1Char('/') + name;
}

QString SqlDialectDir(Backend) {
  // The embedded database takes the PostgreSQL statement text, scripts included.
  return QStringLiteral(ZRX_SQL_DIR) + QStringLiteral("/postgresql");
}

TestDb::TestDb(Backend backend, const QString& fixture, bool withTables) : backend_(backend) {
  if (backend == Backend::PG) {
    if (PgServerConnStr().isEmpty()) {
      error_ = QStringLiteral("no PostgreSQL server");
      return;
    }
    catalog_ = QStringLiteral("zrx_t%1_%2")
                   .arg(QCoreApplication::applicationPid())
                   .arg(QRandomGenerator::global()->bounded(1u << 30));
    auto admin = Connection::open(PgServerConnStr());
    if (!admin || admin->exec(QStringLiteral("CREATE DATABASE ") + catalog_) < 0) {
      error_ = QStringLiteral("CREATE DATABASE failed: ") + Err().Description;
      return;
    }
    connStr_ = PgConnStrFor(catalog_);
  } else {
    sqliteDir_ = std::make_unique<QTemporaryDir>();
    sqliteFile_ = sqliteDir_->path() + QStringLiteral("/zrx.db");
    QFile f(sqliteFile_);
    f.open(QIODevice::WriteOnly);
    f.close();
    connStr_ = QStringLiteral("Provider=SQLite;Data Source=") + sqliteFile_;
  }
  auto c = Connection::open(connStr_);
  if (!c) {
    error_ = QStringLiteral("open failed: ") + Err().Description;
    return;
  }
  SetHQConnection(std::move(c));
  basADODB_SetDBType();
  QString failed;
  if (withTables &&
      !RunSqlScript(conn(), SqlDialectDir(backend) + QStringLiteral("/head_office.sql"), &failed)) {
    error_ = QStringLiteral("head_office.sql: ") + Err().Description + QStringLiteral("\n") + failed;
    return;
  }
  if (!fixture.isEmpty() && !runFixture(fixture)) return;
  ok_ = true;
}

bool TestDb::runFixture(const QString& fixture) {
  QString failed;
  if (!RunSqlScript(conn(), FixturePath(fixture), &failed)) {
    error_ = fixture + QStringLiteral(": ") + Err().Description + QStringLiteral("\n") + failed;
    ok_ = false;
    return false;
  }
  return true;
}

TestDb::~TestDb() {
  CloseStoreConnection();
  SetHQConnection(nullptr);
  if (backend_ == Backend::PG && !catalog_.isEmpty()) {
    auto admin = Connection::open(PgServerConnStr());
    if (admin) admin->exec(QStringLiteral("DROP DATABASE IF EXISTS ") + catalog_ +
                           QStringLiteral(" WITH (FORCE)"));
  }
}

Connection& TestDb::conn() { return *HQConnection(); }

long long TestDb::exec(const QString& sql) {
  const long long n = conn().exec(sql);
  EXPECT_GE(n, 0) << sql.toStdString() << "\n" << Err().Description.toStdString();
  return n;
}

QString TestDb::scalar(const QString& sql) {
  RecordSet rs = conn().query(sql);
  EXPECT_TRUE(rs.isOpen()) << sql.toStdString() << "\n" << Err().Description.toStdString();
  return rs.eof() ? QString() : rs.text(0);
}

int TestDb::count(const QString& sql) { return int(Val(scalar(sql))); }
