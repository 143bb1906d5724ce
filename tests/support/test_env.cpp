/*
 * Builds the environment the tests run in: a temporary program folder that App() and the settings
 * store point to while it lives, and throwaway head-office databases on PostgreSQL or SQLite. A
 * TestDb with tables is copied from a template built once from head_office.sql, named after the
 * script's hash and made under a lock that side-by-side test processes share; it then becomes the
 * HQConnection and may run a fixture. Destruction undoes both: App() and the store file are put
 * back, the connections are closed, and on PostgreSQL the database is dropped.
 */
#include "support/test_env.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>

#include "common/err.h"
#include "common/settings_store.h"
#include "db/adodb.h"
#include "db/demo_chain.h"
#include "db/sql_script.h"

// Empty when ZRX_TEST_PG is unset, which REQUIRE_PG and TestDb take as no server.
QString PgServerConnStr() { return qEnvironmentVariable("ZRX_TEST_PG"); }

QString PgConnStrFor(const QString& catalog) {
  QStringList parts;
  // Every Initial Catalog part is dropped, whatever its case or leading blanks, so the one
  // appended last is the only one; e.g. "Data Source=h;Initial Catalog=postgres" with "x" gives
  // "Data Source=h;Initial Catalog=x".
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
  // Every setting restarts from its default so values from an earlier test cannot leak in; the
  // initializer already saved the whole old App() for the destructor.
  App() = AppSettings{};
  App().ProgDir = bin();
  App().DatDir = dat();
  App().LogDir = log();
  App().IniFile = dat() + QStringLiteral("/IDPARAM.INI");
  App().LogFile = log() + QStringLiteral("/ZRX0103.LOG");
  App().ErrFile = log() + QStringLiteral("/ZRX0103.ERR");
  App().UserID = QStringLiteral("tester");
  App().ComputerName = QStringLiteral("TESTPC");
  // The current store file is saved before the store is switched, so the destructor can restore
  // it.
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
  // ASSERT only returns from this function, so a failed open leaves the file unwritten and the
  // test marked failed.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // Lines end in CR LF and are written as UTF-8 after the section header.
  f.write("[PARAM]\r\n");
  for (const QString& l : lines) f.write((l + QStringLiteral("\r\n")).toUtf8());
}

static QString readUtf8(const QString& path) {
  QFile f(path);
  // A file that cannot be opened, e.g. one not yet written, reads as empty text.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

QString TempProgramDir::readLog() const { return readUtf8(log() + QStringLiteral("/ZRX0103.LOG")); }
QString TempProgramDir::readErr() const { return readUtf8(log() + QStringLiteral("/ZRX0103.ERR")); }

// --- TestDb ---

QString FixturePath(const QString& name) {
  // The name is joined to the fixtures folder with a slash and is not cleaned.
  return QStringLiteral(ZRX_FIXTURES_DIR) + QLatin1Char('/') + name;
}

QString SourceTreePath(const QString& name) {
  // The source tree root is taken as two levels above the fixtures folder.
  return QDir::cleanPath(QStringLiteral(ZRX_FIXTURES_DIR) + QStringLiteral("/../../") + name);
}

QString SqlDialectDir(Backend) {
  // The embedded database takes the PostgreSQL statement text, scripts included; the scripts
  // are the ones built into the program.
  return SqlScriptDir(QStringLiteral("postgresql"));
}

// The tables of the wider system are created once per server (PostgreSQL) or per temporary
// folder (SQLite) in a template named after the script's contents; each test database is a
// copy of it. Test processes run side by side, so the template is made under a lock.
namespace {

QString HeadOfficeScript(Backend b) { return SqlDialectDir(b) + QStringLiteral("/head_office.sql"); }

QString TemplateName(Backend b) {
  QFile f(HeadOfficeScript(b));
  f.open(QIODevice::ReadOnly);
  // The first sixteen hex digits of the SHA-1 of the script text name the template, so an edited
  // script leads to a new template instead of reuse of an old one.
  const QByteArray hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
  return QStringLiteral("zrx_tpl_") + QString::fromLatin1(hash.left(16));
}

// Runs the table script on a fresh database; "" or the error.
QString RunTableScript(Backend b, const QString& connStr) {
  auto c = Connection::open(connStr);
  if (!c) return QStringLiteral("open failed: ") + Err().Description;
  QString failed;
  // The error text, then whatever RunSqlScript put in failed, on the next line.
  if (!RunSqlScript(*c, HeadOfficeScript(b), &failed))
    return QStringLiteral("head_office.sql: ") + Err().Description + QStringLiteral("\n") + failed;
  return {};
}

// The PostgreSQL template with the tables; "" or the error.
QString EnsurePgTemplate(Connection& admin, const QString& name) {
  // Any fixed key: only the test processes of this server take it.
  if (!admin.query(QStringLiteral("SELECT pg_advisory_lock(7710103)")).isOpen())
    return QStringLiteral("advisory lock: ") + Err().Description;
  QString error;
  RecordSet rs = admin.query(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = '") + name +
                             QStringLiteral("'"));
  // Only when no database of that name exists is one built; otherwise the existing template is
  // reused.
  if (rs.eof()) {
    // It is built under a second name and renamed only after the script succeeded, so a half-built
    // database never carries the template name; a leftover from an interrupted build is dropped
    // first.
    const QString building = name + QStringLiteral("_new");
    admin.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + building);
    if (admin.exec(QStringLiteral("CREATE DATABASE ") + building) < 0) {
      error = QStringLiteral("CREATE DATABASE failed: ") + Err().Description;
    } else {
      error = RunTableScript(Backend::PG, PgConnStrFor(building));
      if (error.isEmpty() && admin.exec(QStringLiteral("ALTER DATABASE ") + building +
                                        QStringLiteral(" RENAME TO ") + name) < 0)
        error = QStringLiteral("ALTER DATABASE failed: ") + Err().Description;
    }
  }
  // Unlocked on every path past the lock, also when building failed, so the next process is not
  // kept waiting.
  admin.query(QStringLiteral("SELECT pg_advisory_unlock(7710103)"));
  return error;
}

// The SQLite template file with the tables; "" or the error.
QString EnsureSqliteTemplate(const QString& path) {
  QLockFile lock(path + QStringLiteral(".lock"));
  // A lock left by a process that died is taken over after two minutes.
  lock.setStaleLockTime(120000);
  if (!lock.lock()) return QStringLiteral("cannot lock ") + path;
  // Returning here releases the lock through its destructor; a template built by another process
  // is reused.
  if (QFile::exists(path)) return {};
  const QString building = path + QStringLiteral(".new");
  QFile::remove(building);
  QFile f(building);
  f.open(QIODevice::WriteOnly);
  f.close();
  QString error = RunTableScript(Backend::SQLite, QStringLiteral("Provider=SQLite;Data Source=") + building);
  // Renaming last means the template path exists only once its tables do; a failed script leaves
  // only the .new file, which the next attempt removes.
  if (error.isEmpty() && !QFile::rename(building, path)) error = QStringLiteral("cannot rename ") + building;
  return error;
}

}  // namespace

TestDb::TestDb(Backend backend, const QString& fixture, bool withTables) : backend_(backend) {
  if (backend == Backend::PG) {
    if (PgServerConnStr().isEmpty()) {
      error_ = QStringLiteral("no PostgreSQL server");
      return;
    }
    // The catalogue name joins the process id and a random number below 2^30, so databases of
    // side-by-side processes and of one process are unlikely to clash.
    catalog_ = QStringLiteral("zrx_t%1_%2")
                   .arg(QCoreApplication::applicationPid())
                   .arg(QRandomGenerator::global()->bounded(1u << 30));
    auto admin = Connection::open(PgServerConnStr());
    if (!admin) {
      error_ = QStringLiteral("open failed: ") + Err().Description;
      return;
    }
    QString create = QStringLiteral("CREATE DATABASE ") + catalog_;
    // Without tables the database is created from the server's default template and stays empty.
    if (withTables) {
      const QString name = TemplateName(backend);
      // Any error ends construction here, with ok() false and error() set.
      error_ = EnsurePgTemplate(*admin, name);
      if (!error_.isEmpty()) return;
      create += QStringLiteral(" TEMPLATE ") + name;
    }
    if (admin->exec(create) < 0) {
      error_ = QStringLiteral("CREATE DATABASE failed: ") + Err().Description;
      return;
    }
    connStr_ = PgConnStrFor(catalog_);
  } else {
    // The temporary folder lives as long as the TestDb and is removed with it, database file
    // included.
    sqliteDir_ = std::make_unique<QTemporaryDir>();
    sqliteFile_ = sqliteDir_->path() + QStringLiteral("/zrx.db");
    if (withTables) {
      const QString tpl = QDir::temp().filePath(TemplateName(backend) + QStringLiteral(".db"));
      error_ = EnsureSqliteTemplate(tpl);
      if (!error_.isEmpty()) return;
      QFile::copy(tpl, sqliteFile_);
      // Owner read and write are set on the copy so the test can change it, whatever permissions
      // the template file carries.
      QFile::setPermissions(sqliteFile_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } else {
      QFile f(sqliteFile_);
      f.open(QIODevice::WriteOnly);
      f.close();
    }
    connStr_ = QStringLiteral("Provider=SQLite;Data Source=") + sqliteFile_;
  }
  auto c = Connection::open(connStr_);
  if (!c) {
    error_ = QStringLiteral("open failed: ") + Err().Description;
    return;
  }
  // The connection becomes the HQConnection only after it has opened, and basADODB_SetDBType then
  // sets the dialect values.
  SetHQConnection(std::move(c));
  basADODB_SetDBType();
  // A failed fixture leaves ok_ false with its error; an empty fixture name runs none.
  if (!fixture.isEmpty() && !runFixture(fixture)) return;
  ok_ = true;
}

bool TestDb::runFixture(const QString& fixture) {
  QString failed;
  if (!RunSqlScript(conn(), FixturePath(fixture), &failed)) {
    // The fixture name, the error and failed's text together make up error().
    error_ = fixture + QStringLiteral(": ") + Err().Description + QStringLiteral("\n") + failed;
    ok_ = false;
    return false;
  }
  return true;
}

TestDb::~TestDb() {
  // The store connection and the HQConnection are closed before the PostgreSQL database is
  // dropped.
  CloseStoreConnection();
  SetHQConnection(nullptr);
  if (backend_ == Backend::PG && !catalog_.isEmpty()) {
    auto admin = Connection::open(PgServerConnStr());
    // WITH (FORCE) drops the database even while sessions are still connected, and IF EXISTS
    // covers a construction that stopped before CREATE DATABASE succeeded.
    if (admin) admin->exec(QStringLiteral("DROP DATABASE IF EXISTS ") + catalog_ +
                           QStringLiteral(" WITH (FORCE)"));
  }
}

Connection& TestDb::conn() { return *HQConnection(); }

long long TestDb::exec(const QString& sql) {
  const long long n = conn().exec(sql);
  // A negative count means the statement failed; the test fails with the SQL and the error, but
  // the count is still returned.
  EXPECT_GE(n, 0) << sql.toStdString() << "\n" << Err().Description.toStdString();
  return n;
}

QString TestDb::scalar(const QString& sql) {
  RecordSet rs = conn().query(sql);
  EXPECT_TRUE(rs.isOpen()) << sql.toStdString() << "\n" << Err().Description.toStdString();
  // A query that did not open fails the test before the read.
  return rs.eof() ? QString() : rs.text(0);
}

// The scalar text is read as a number by Val and truncated to int.
int TestDb::count(const QString& sql) { return int(Val(scalar(sql))); }
