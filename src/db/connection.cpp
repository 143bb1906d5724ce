/*
 * Opens one database connection through Qt's SQL drivers from a stored connection string and runs
 * statements on it, on PostgreSQL, ODBC or SQLite. open picks the driver from Provider (or from
 * Driver/DSN), sets it up, then calls openDatabase and afterOpen; reopen repeats those two on the
 * same object. Each query or exec passes readyForStatement, arms a Watch for its lifetime, runs
 * through run (SQLite statement adaptation, bound parameters) and, for query, reads rows with
 * readRows. Statement failures go through noteFailure, which sets Err() and may mark the
 * connection lost; lost_, inTransaction_ and transactionInterrupted_ together decide what later
 * statements, commit and rollback do.
 */
#include "db/connection.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <atomic>
#include <chrono>
#include <memory>

#include "common/app_settings.h"
#include "common/err.h"
#include "db/driver_state.h"
#include "db/statement_watchdog.h"

namespace {

// Numbers the names under which connections are registered with QSqlDatabase, so each open gets
// its own; atomic so that opens on different threads never take the same number.
std::atomic<int> gConnectionCounter{0};

// A value as an ODBC connection string takes it: one holding ";" goes in braces.
QString odbcValue(const QString& value) {
  // A value starting with "{" is taken as already braced (ParseConnStr keeps braces). Otherwise
  // "}" is doubled and the whole is braced: "a;b}" becomes "{a;b}}}".
  if (!value.contains(QLatin1Char(';')) || value.startsWith(QLatin1Char('{'))) return value;
  QString v = value;
  v.replace(QLatin1String("}"), QLatin1String("}}"));
  return QLatin1Char('{') + v + QLatin1Char('}');
}

// Uses the driver's native code only when it reads as a nonzero number; a code such as "42P01"
// fails toLong and gives kDbErrorNumber. The text falls back from database text to driver text to
// the full error text.
void setDbErr(const QSqlError& e) {
  bool ok = false;
  const long code = e.nativeErrorCode().toLong(&ok);
  QString text = e.databaseText().trimmed();
  if (text.isEmpty()) text = e.driverText().trimmed();
  if (text.isEmpty()) text = e.text().trimmed();
  SetErr(ok && code != 0 ? code : kDbErrorNumber, text);
}

// --- SQLite: the few functions the PostgreSQL statement text relies on ---

void sqliteNow(sqlite3_context* ctx, int, sqlite3_value**) {
  // Local time, not UTC. SQLITE_TRANSIENT makes SQLite copy the bytes, since the QByteArray is
  // gone when the function returns.
  const QByteArray now =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
  sqlite3_result_text(ctx, now.constData(), int(now.size()), SQLITE_TRANSIENT);
}

void sqliteLastval(sqlite3_context* ctx, int, sqlite3_value**) {
  // The rowid of the last insert on this same database handle; with the INTEGER PRIMARY KEY
  // AUTOINCREMENT that adaptSql writes for serial, it is the new key.
  sqlite3_result_int64(ctx, sqlite3_last_insert_rowid(sqlite3_context_db_handle(ctx)));
}

void sqliteLeft(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // NULL text gives NULL; a negative count is clamped to 0, so a count of -1 gives "". The count
  // is in characters of the decoded text, not in UTF-8 bytes.
  const unsigned char* raw = sqlite3_value_text(argv[0]);
  if (!raw) {
    sqlite3_result_null(ctx);
    return;
  }
  const QString s = QString::fromUtf8(reinterpret_cast<const char*>(raw));
  const QByteArray cut = s.left(qMax(0, sqlite3_value_int(argv[1]))).toUtf8();
  sqlite3_result_text(ctx, cut.constData(), int(cut.size()), SQLITE_TRANSIENT);
}

void registerSqliteFunctions(QSqlDatabase& db) {
  const QVariant h = db.driver()->handle();
  // The handle type is checked before the cast, so a non-SQLite driver registers nothing. The
  // functions live on the native handle, which is why afterOpen registers them again after every
  // open.
  if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return;
  sqlite3* handle = *static_cast<sqlite3* const*>(h.data());
  if (!handle) return;
  sqlite3_create_function(handle, "now", 0, SQLITE_UTF8, nullptr, sqliteNow, nullptr, nullptr);
  sqlite3_create_function(handle, "getdate", 0, SQLITE_UTF8, nullptr, sqliteNow, nullptr, nullptr);
  sqlite3_create_function(handle, "lastval", 0, SQLITE_UTF8, nullptr, sqliteLastval, nullptr,
                          nullptr);
  sqlite3_create_function(handle, "left", 2, SQLITE_UTF8, nullptr, sqliteLeft, nullptr, nullptr);
}

// The first matching test wins, in this order: "VARCHAR(40)" gives Text, "NUMERIC(15,4)" Number.
// An empty declaration (an expression column, whose declared type SQLite reports as NULL) gives
// Other, which readRows later guesses from values.
FieldKind kindFromDeclType(const QString& decl) {
  const QString t = decl.toUpper();
  if (t.isEmpty()) return FieldKind::Other;
  if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME")))
    return FieldKind::DateTime;
  if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")) ||
      t.contains(QLatin1String("CLOB")))
    return FieldKind::Text;
  if (t.contains(QLatin1String("INT")) || t.contains(QLatin1String("NUM")) ||
      t.contains(QLatin1String("DEC")) || t.contains(QLatin1String("REAL")) ||
      t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")) ||
      t.contains(QLatin1String("MONEY")) || t.contains(QLatin1String("SERIAL")))
    return FieldKind::Number;
  return FieldKind::Other;
}

// Types not listed, such as byte arrays or booleans, give Other.
FieldKind kindFromMetaType(int typeId) {
  switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
      return FieldKind::Number;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
      return FieldKind::DateTime;
    case QMetaType::QString:
    case QMetaType::QChar:
      return FieldKind::Text;
    default:
      return FieldKind::Other;
  }
}

// Non-string and NULL values pass through. "/" becomes "-", then ISO date-time, date-time with
// milliseconds and a bare date at midnight are tried in that order; text none of them parses is
// returned unchanged.
QVariant sqliteDateValue(const QVariant& v) {
  if (v.isNull() || v.typeId() != QMetaType::QString) return v;
  QString s = v.toString().trimmed();
  s.replace(QLatin1Char('/'), QLatin1Char('-'));
  QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
  if (!dt.isValid()) dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
  if (!dt.isValid()) {
    const QDate d = QDate::fromString(s, Qt::ISODate);
    if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
  }
  return dt.isValid() ? QVariant(dt) : v;
}

}  // namespace

QString ConnStrValue(const QString& connStr, const QString& name) {
  // With a setting given twice, the first one wins.
  for (const ConnSetting& s : ParseConnStr(connStr))
    if (s.name.compare(name, Qt::CaseInsensitive) == 0) return s.value;
  return {};
}

QString MaskPassword(const QString& connStr) {
  // Matches a name ending in the word "Password" or exactly "PWD", in any case. "User
  // ID=a;Password='x;y'" becomes "User ID=a;Password=****": the replaced span is the value as
  // written, quotes included.
  static const QRegularExpression passwordName(QStringLiteral("(\\bPassword|^PWD)$"),
                                               QRegularExpression::CaseInsensitiveOption);
  QString out = connStr;
  const QList<ConnSetting> settings = ParseConnStr(connStr);
  // From the end, so that earlier positions stay valid.
  for (auto it = settings.crbegin(); it != settings.crend(); ++it)
    if (passwordName.match(it->name).hasMatch())
      out.replace(it->valueStart, it->valueLength, QStringLiteral("****"));
  return out;
}

const QString TransactionInterruptedText = QStringLiteral(
    "交易進行中與資料庫的連線中斷, 已重新連線; 這筆交易的變更都沒有寫入");

const QString CommitOutcomeUnknownText = QStringLiteral(
    "確認交易時與資料庫的連線中斷, 無法得知變更是否已寫入, 請重新查詢後再處理");

// Arms the connection's statement watch for the life of one statement.
class Connection::Watch {
 public:
  // Armed only for a connection with a watchdog (PostgreSQL with a command time-out) and a known
  // socket; the deadline is the command time-out plus StatementWatchGraceSeconds of it.
  explicit Watch(Connection& c) {
    if (!c.watchdog_) return;
    const int socket = PgSocketOf(c.db_);
    if (socket < 0) return;
    dog_ = c.watchdog_.get();
    dog_->arm(socket, std::chrono::seconds(c.commandTimeoutSec_ +
                                           StatementWatchGraceSeconds(c.commandTimeoutSec_)));
  }
  ~Watch() {
    // Disarms on every way out of the statement, early returns included.
    if (dog_) dog_->disarm();
  }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

 private:
  StatementWatchdog* dog_ = nullptr;
};

Connection::Connection() = default;

Connection::~Connection() { close(); }

std::unique_ptr<Connection> Connection::open(const QString& connStr, int loginTimeoutSec,
                                             int commandTimeoutSec) {
  std::unique_ptr<Connection> c(new Connection());
  c->connStr_ = connStr;
  // Provider decides the driver; an ODBC string without a Provider is treated as MSDASQL.
  c->provider_ = ConnStrValue(connStr, QStringLiteral("Provider"));
  // Without a provider an ODBC string (Driver= or DSN=) goes to the ODBC provider.
  if (c->provider_.isEmpty() && (!ConnStrValue(connStr, QStringLiteral("Driver")).isEmpty() ||
                                 !ConnStrValue(connStr, QStringLiteral("DSN")).isEmpty()))
    c->provider_ = QStringLiteral("MSDASQL");
  c->dataSource_ = ConnStrValue(connStr, QStringLiteral("Data Source"));
  c->name_ = QStringLiteral("zrx_conn_%1").arg(++gConnectionCounter);

  const QString prov = c->provider_.toUpper();
  QString driver;
  // Providers are matched by prefix, case-insensitively. PostgreSQL is recognised by the word
  // anywhere in the string, and only when no ODBC or SQLite provider matched.
  if (prov.startsWith(QLatin1String("MSDASQL")) || prov.startsWith(QLatin1String("SQLOLEDB")) ||
      prov.startsWith(QLatin1String("SQLNCLI")))
    driver = QStringLiteral("QODBC");
  else if (prov.startsWith(QLatin1String("SQLITE")))
    driver = QStringLiteral("QSQLITE");
  else if (connStr.contains(QLatin1String("PostgreSQL"), Qt::CaseInsensitive))
    driver = QStringLiteral("QPSQL");
  else {
    SetErr(kDbErrorNumber, QStringLiteral("Provider not supported: ") + c->provider_);
    return nullptr;
  }
  if (!QSqlDatabase::isDriverAvailable(driver)) {
    SetErr(kDbErrorNumber, QStringLiteral("Database driver not installed: ") + driver);
    return nullptr;
  }

  // Registered under name_; close removes the registration, so every failed open must go through
  // close.
  c->db_ = QSqlDatabase::addDatabase(driver, c->name_);
  QSqlDatabase& db = c->db_;
  const auto v = [&](const char* n) { return ConnStrValue(connStr, QString::fromLatin1(n)); };

  if (driver == QLatin1String("QPSQL")) {
    QString host = v("Data Source");
    if (host.isEmpty()) host = v("Server");
    if (host.isEmpty()) host = v("Host");
    int port = v("Port").toInt();
    // "db1:5433" splits into host "db1" and port 5433, overriding Port. A host starting with "/"
    // (a socket folder) is never split, nor is one starting with ":".
    const int colon = host.lastIndexOf(QLatin1Char(':'));
    if (colon > 0 && !host.startsWith(QLatin1Char('/'))) {
      port = host.mid(colon + 1).toInt();
      host = host.left(colon);
    }
    db.setHostName(host);
    if (port > 0) db.setPort(port);
    QString dbName = v("Initial Catalog");
    if (dbName.isEmpty()) dbName = v("Database");
    db.setDatabaseName(dbName);
    QString user = v("User ID");
    if (user.isEmpty()) user = v("UID");
    db.setUserName(user);
    QString pwd = v("Password");
    if (pwd.isEmpty()) pwd = v("PWD");
    db.setPassword(pwd);
    // Keepalives find a dead peer on an idle connection; the statement time-out ends a statement
    // the server works on too long.
    QString options = QStringLiteral(
                          "connect_timeout=%1;keepalives=1;keepalives_idle=30;"
                          "keepalives_interval=10;keepalives_count=3")
                          .arg(qMax(1, loginTimeoutSec));
    // The server-side limit in milliseconds: 30 seconds becomes statement_timeout=30000; the
    // qint64 keeps large values from overflowing.
    if (commandTimeoutSec > 0)
      options += QStringLiteral(";options=-cstatement_timeout=%1").arg(qint64(commandTimeoutSec) * 1000);
    db.setConnectOptions(options);
    if (commandTimeoutSec > 0) c->watchdog_ = std::make_unique<StatementWatchdog>();
  } else if (driver == QLatin1String("QODBC")) {
    QStringList parts;
    bool hasDriver = false;
    // Rebuilds the string for the ODBC driver: Provider and Persist Security Info are dropped, OLE
    // DB names become ODBC keywords, and values holding ";" are braced again.
    for (const ConnSetting& s : ParseConnStr(connStr)) {
      const QString n = s.name.toLower();
      if (n == QLatin1String("provider") || n == QLatin1String("persist security info")) continue;
      if (n == QLatin1String("driver")) hasDriver = true;
      QString name = s.name;
      if (n == QLatin1String("initial catalog")) name = QStringLiteral("Database");
      else if (n == QLatin1String("user id")) name = QStringLiteral("UID");
      else if (n == QLatin1String("password")) name = QStringLiteral("PWD");
      else if (n == QLatin1String("data source")) name = QStringLiteral("Server");
      parts << name + QLatin1Char('=') + odbcValue(s.value);
    }
    // A SQLOLEDB string without its own Driver goes through FreeTDS.
    if (!hasDriver && prov.startsWith(QLatin1String("SQLOLEDB")))
      parts.prepend(QStringLiteral("DRIVER={FreeTDS}"));
    // Without a Driver, a Data Source on a non-SQLOLEDB provider names an ODBC data source, and
    // the string is rebuilt from scratch with DSN, UID and PWD.
    if (!hasDriver && !prov.startsWith(QLatin1String("SQLOLEDB")) && !c->dataSource_.isEmpty()) {
      // A plain ODBC data source name.
      parts.clear();
      for (const ConnSetting& s : ParseConnStr(connStr)) {
        const QString n = s.name.toLower();
        if (n == QLatin1String("provider")) continue;
        const QString value = odbcValue(s.value);
        if (n == QLatin1String("data source")) parts << QStringLiteral("DSN=") + value;
        else if (n == QLatin1String("user id")) parts << QStringLiteral("UID=") + value;
        else if (n == QLatin1String("password")) parts << QStringLiteral("PWD=") + value;
        else parts << s.name + QLatin1Char('=') + value;
      }
    }
    db.setDatabaseName(parts.join(QLatin1Char(';')));
    // Both ODBC time-outs take the log-in time-out, at least 1 second.
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1")
                             .arg(qMax(1, loginTimeoutSec)));
  } else {  // QSQLITE
    QString file = c->dataSource_;
    // A bare name such as "stock" (no "/" and no ".") becomes DatPath("stock.db"); other relative
    // paths are resolved through DatPath, absolute ones kept.
    if (!file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('.')) && !file.isEmpty())
      file = DatPath(file + QStringLiteral(".db"));
    else if (QFileInfo(file).isRelative())
      file = DatPath(file);
    c->sqliteFile_ = file;
    db.setDatabaseName(file);
    // SQLite waits on a locked file up to the log-in time-out, in milliseconds.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(loginTimeoutSec * 1000));
  }

  // A negative command time-out counts as none.
  c->commandTimeoutSec_ = qMax(0, commandTimeoutSec);
  if (!c->openDatabase()) {
    c->close();
    return nullptr;
  }
  c->afterOpen();
  return c;
}

bool Connection::openDatabase() {
  if (db_.driverName() == QLatin1String("QSQLITE")) {
    // SQLite would create a missing file: a file that is gone is a database that cannot be
    // reached, not a new empty one.
    if (sqliteFile_.isEmpty() || !QFileInfo(sqliteFile_).isFile()) {
      SetErr(kDbErrorNumber, QStringLiteral("Database file not found: ") + sqliteFile_);
      return false;
    }
  }
  if (!db_.open()) {
    setDbErr(db_.lastError());
    return false;
  }
  if (db_.driverName() == QLatin1String("QSQLITE")) {
    // SQLite reads the file only at the first statement: read its schema now.
    QSqlQuery probe(db_);
    // Makes a file that is not a database fail here, at open, instead of at the first statement.
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
      setDbErr(probe.lastError());
      db_.close();
      return false;
    }
  }
  return true;
}

// What follows a successful open of the database: precision, the SQLite functions, a fresh state.
void Connection::afterOpen() {
  // High precision keeps exact numeric values (such as numeric(15,4)) from being turned into
  // doubles.
  db_.setNumericalPrecisionPolicy(QSql::HighPrecision);
  if (db_.driverName() == QLatin1String("QSQLITE")) registerSqliteFunctions(db_);
  // Every open, reopen included, starts with the connection not lost and the watch not fired.
  lost_ = false;
  if (watchdog_) watchdog_->clearFired();
}

void Connection::noteFailure(const QSqlError& e) {
  setDbErr(e);
  // Lost either by the driver's own judgement of the error or because the watch fired and cut the
  // connection during the statement.
  if (FailureLostConnection(db_, e) || (watchdog_ && watchdog_->fired())) lost_ = true;
}

bool Connection::lost() const {
  // A closed or never-opened object is not lost; an open-looking one whose database closed is.
  if (!db_.isValid()) return false;
  if (!db_.isOpen()) return true;
  if (lost_ || (watchdog_ && watchdog_->fired())) return true;
  return DriverSaysDead(db_);
}

bool Connection::reopen() {
  if (!db_.isValid()) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    return false;
  }
  // A transaction under way ended with the old connection; the new one must not take its
  // remaining statements as statements of their own.
  if (inTransaction_) transactionInterrupted_ = true;
  db_.close();
  if (!openDatabase()) return false;
  afterOpen();
  return true;
}

QString Connection::driverName() const { return db_.driverName(); }

bool Connection::isOpen() const { return db_.isValid() && db_.isOpen(); }

void Connection::close() {
  // Reset first, so a close after a failed open, or a second close, still clears every flag; an
  // empty name_ means nothing is registered.
  watchdog_.reset();
  lost_ = false;
  inTransaction_ = false;
  transactionInterrupted_ = false;
  if (name_.isEmpty()) return;
  if (db_.isValid()) db_.close();
  // The member copy is dropped before removeDatabase, since Qt expects no QSqlDatabase copies of a
  // connection being removed.
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(name_);
  name_.clear();
}

bool Connection::readyForStatement() {
  // Checked before the open state, so a statement after a reopen reports the lost transaction
  // rather than a closed connection.
  if (transactionInterrupted_) {
    SetErr(kDbErrorNumber, TransactionInterruptedText);
    return false;
  }
  if (!isOpen()) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    return false;
  }
  return true;
}

QString Connection::adaptSql(const QString& sql) const {
  if (db_.driverName() != QLatin1String("QSQLITE")) return sql;
  static const QRegularExpression createTable(QStringLiteral("^\\s*CREATE\\s+TABLE"),
                                              QRegularExpression::CaseInsensitiveOption);
  // Only CREATE TABLE on SQLite is changed: "id serial NOT NULL PRIMARY KEY" becomes "id INTEGER
  // PRIMARY KEY AUTOINCREMENT".
  if (!createTable.match(sql).hasMatch()) return sql;
  // The serial identity column becomes SQLite's integer key.
  static const QRegularExpression serial(
      QStringLiteral("\\bserial(\\s+NOT\\s+NULL)?(\\s+PRIMARY\\s+KEY)?\\b"),
      QRegularExpression::CaseInsensitiveOption);
  QString out = sql;
  out.replace(serial, QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"));
  return out;
}

bool Connection::run(QSqlQuery& q, const QString& sql, const QVariantList* params) {
  // ODBC takes its statement time-out per statement, on a prepared statement.
  const bool odbcTimeout = commandTimeoutSec_ > 0 && db_.driverName() == QLatin1String("QODBC");
  // A plain exec only when nothing is bound and no ODBC time-out must be set; otherwise the
  // statement is prepared, the time-out set between prepare and exec, and values bound to "?" in
  // list order.
  if (!params && !odbcTimeout) {
    if (q.exec(adaptSql(sql))) return true;
    noteFailure(q.lastError());
    return false;
  }
  if (!q.prepare(adaptSql(sql))) {
    noteFailure(q.lastError());
    return false;
  }
  if (odbcTimeout) SetOdbcQueryTimeout(db_, q, commandTimeoutSec_);
  if (params)
    for (const QVariant& v : *params) q.addBindValue(v);
  if (q.exec()) return true;
  noteFailure(q.lastError());
  return false;
}

namespace {
// The set of a statement that failed, carrying the error just set.
RecordSet FailedSet() {
  // Takes its text from Err(), so it must be called right after the failure set it.
  RecordSet rs;
  rs.setError(Err().Description);
  return rs;
}
}  // namespace

RecordSet Connection::readRows(QSqlQuery& q) {
  RecordSet rs;
  const bool sqlite = db_.driverName() == QLatin1String("QSQLITE");
  const QSqlRecord rec = q.record();
  QStringList names;
  std::vector<FieldKind> kinds;
  for (int i = 0; i < rec.count(); ++i) {
    names << rec.fieldName(i);
    // Qt's type of the column, except on SQLite, where the declared type is read from the native
    // statement handle instead.
    FieldKind k = kindFromMetaType(rec.field(i).metaType().id());
    if (sqlite) {
      k = FieldKind::Other;
      const QVariant h = q.result()->handle();
      if (h.isValid() && qstrcmp(h.typeName(), "sqlite3_stmt*") == 0) {
        sqlite3_stmt* stmt = *static_cast<sqlite3_stmt* const*>(h.data());
        if (stmt) k = kindFromDeclType(QString::fromUtf8(sqlite3_column_decltype(stmt, i)));
      }
    }
    kinds.push_back(k);
  }
  std::vector<bool> guessKind(kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i) guessKind[i] = sqlite && kinds[i] == FieldKind::Other;
  while (q.next()) {
    std::vector<QVariant> row;
    row.reserve(kinds.size());
    for (int i = 0; i < int(kinds.size()); ++i) {
      QVariant v = q.value(i);
      if (sqlite) {
        if (kinds[i] == FieldKind::DateTime) v = sqliteDateValue(v);
        if (guessKind[i] && !v.isNull()) {
          // An expression column: its kind is that of its first non-NULL value.
          const int t = v.typeId();
          // A first non-NULL value of 5 (LongLong) makes the column Number, a string makes it
          // Text; NULL values leave the guess for a later row.
          kinds[i] = (t == QMetaType::LongLong || t == QMetaType::Int || t == QMetaType::Double)
                         ? FieldKind::Number
                         : FieldKind::Text;
          guessKind[i] = false;
        }
      }
      row.push_back(std::move(v));
    }
    rs.addRow(std::move(row));
  }
  // An error after the loop drops every row read so far; a partial set is never returned as
  // complete.
  if (q.lastError().isValid()) {
    // The rows stopped coming (connection lost while reading): the set is not complete.
    noteFailure(q.lastError());
    return FailedSet();
  }
  rs.setColumns(names, kinds);
  rs.setOpen(true);
  return rs;
}

RecordSet Connection::query(const QString& sql) { return query(sql, QVariantList()); }

RecordSet Connection::query(const QString& sql, const QVariantList& params) {
  if (!readyForStatement()) return FailedSet();
  // Lives until the function returns, so reading the rows in readRows is watched too.
  const Watch watch(*this);
  QSqlQuery q(db_);
  // Forward-only, since readRows reads each row once in order.
  q.setForwardOnly(true);
  if (!run(q, sql, params.isEmpty() ? nullptr : &params)) return FailedSet();
  return readRows(q);
}

long long Connection::exec(const QString& sql) { return exec(sql, QVariantList()); }

long long Connection::exec(const QString& sql, const QVariantList& params) {
  if (!readyForStatement()) return -1;
  const Watch watch(*this);
  QSqlQuery q(db_);
  if (!run(q, sql, params.isEmpty() ? nullptr : &params)) return -1;
  const int n = q.numRowsAffected();
  // A negative count from the driver becomes 0, so -1 only ever means failure.
  return n < 0 ? 0 : n;
}

bool Connection::begin() {
  // Checks isOpen rather than readyForStatement, so begin works after a reopen and clears an
  // interrupted transaction.
  if (!isOpen()) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    return false;
  }
  const Watch watch(*this);
  if (!db_.transaction()) {
    noteFailure(db_.lastError());
    return false;
  }
  inTransaction_ = true;
  transactionInterrupted_ = false;
  return true;
}

bool Connection::commit() {
  if (transactionInterrupted_) {
    // Ends the interrupted transaction, so the next begin or statement is not refused for it
    // again.
    inTransaction_ = transactionInterrupted_ = false;
    SetErr(kDbErrorNumber, TransactionInterruptedText);
    return false;
  }
  // Only a loss that happens during this commit makes its outcome unknown; a connection already
  // lost before it cannot have delivered it.
  const bool lostBefore = lost();
  const Watch watch(*this);
  if (db_.commit()) {
    inTransaction_ = false;
    return true;
  }
  noteFailure(db_.lastError());
  if (!lostBefore && lost()) {
    // The server may have received the COMMIT before the connection went.
    inTransaction_ = false;
    // Keeps the error number and adds the driver's text after the explanation.
    SetErr(Err().Number, CommitOutcomeUnknownText + QStringLiteral(" (") + Err().Description +
                             QStringLiteral(")"));
  }
  return false;
}

bool Connection::rollback() {
  const bool interrupted = transactionInterrupted_;
  // The transaction counts as ended whatever the server answers; an interrupted one succeeds
  // without a server call, as the server dropped it with the old connection.
  inTransaction_ = transactionInterrupted_ = false;
  if (interrupted) return true;
  const Watch watch(*this);
  if (db_.rollback()) return true;
  noteFailure(db_.lastError());
  return false;
}
