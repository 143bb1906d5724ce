/*
 * Sets up what a store-file test chain needs: a temporary program directory, scripted prompts, a
 * test database with the menu tables upgraded and the ss_chain.sql fixture loaded, an ftp folder,
 * and a separate store database. The catalog name of that store database also becomes store A01's
 * company number. The constructor stops at the first failing step and keeps the reason in error_;
 * ok_ is set only when every step succeeded. The helpers below read the written files from the
 * StoreSS folder, cut them into sections and values, and build the expected bytes for a backend.
 */
#include "distribution/ss_chain.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>

#include "common/err.h"
#include "common/flexgrid.h"
#include "common/text_file.h"
#include "db/adodb.h"
#include "db/menu_schema.h"
#include "db/sql_script.h"
#include "distribution/store_menu_grids.h"

namespace {

// The sections whose column line is the record set's own column names.
const QStringList kReportedColumnSections = {
    "TABLECSV_MENUNOTE", "TABLECSV_SHIFT",  "TABLECSV_RPTTIMESET",
    "TABLECSV_XXCODE",   "TABLECSV_TBLAREA", "TABLECSV_TBLINFO"};

}  // namespace

SSChain::SSChain(Backend backend) : backend_(backend) {
  qputenv("ZRX_NO_PAUSE", "1");
  dir = std::make_unique<TempProgramDir>();
  prompts = std::make_unique<ScriptedPrompts>();
  db = std::make_unique<TestDb>(backend);
  // Each failing step stores its reason and returns early, which leaves ok_ false.
  if (!db->ok()) {
    error_ = db->error();
    return;
  }
  UpgradeMenuTables(&db->conn(), true, false);
  if (!db->runFixture(QStringLiteral("ss_chain.sql"))) {
    error_ = db->error();
    return;
  }
  if (!QDir().mkpath(ftpRoot())) {
    error_ = QStringLiteral("cannot create ") + ftpRoot();
    return;
  }
  // createStoreDatabase sets error_ itself.
  if (!createStoreDatabase()) return;
  ok_ = true;
}

SSChain::~SSChain() {
  // The store connection is closed before its catalog is dropped; WITH (FORCE) still ends any
  // other sessions on it.
  CloseStoreConnection();
  // storeCatalog_ is cleared when CREATE DATABASE fails, so nothing is dropped then.
  if (backend_ == Backend::PG && !storeCatalog_.isEmpty()) {
    auto admin = Connection::open(PgServerConnStr());
    if (admin) admin->exec("DROP DATABASE IF EXISTS " + storeCatalog_ + " WITH (FORCE)");
  }
  db.reset();
  prompts.reset();
  dir.reset();
}

bool SSChain::createStoreDatabase() {
  // A company number fits Store.CompNo (20 characters).
  storeCatalog_ = QStringLiteral("zs%1x%2")
                      .arg(QCoreApplication::applicationPid() % 100000)
                      .arg(QRandomGenerator::global()->bounded(1u << 24));
  std::unique_ptr<Connection> store;
  if (backend_ == Backend::PG) {
    auto admin = Connection::open(PgServerConnStr());
    if (!admin || admin->exec("CREATE DATABASE " + storeCatalog_) < 0) {
      error_ = "CREATE DATABASE failed: " + Err().Description;
      storeCatalog_.clear();
      return false;
    }
    store = Connection::open(PgConnStrFor(storeCatalog_));
    // In both branches DAZAZOCNTSTR is pointed at the ZRXHQ catalog of the same backend.
    App().DAZAZOCNTSTR = PgConnStrFor(QStringLiteral("ZRXHQ"));
  } else {
    // An empty file named after the catalog is created in the data folder, and the SQLite
    // connection string then names only the catalog.
    QFile f(dir->dat() + "/" + storeCatalog_ + ".db");
    if (!f.open(QIODevice::WriteOnly)) {
      error_ = "cannot create the store database file";
      return false;
    }
    f.close();
    store = Connection::open("Provider=SQLite;Data Source=" + storeCatalog_);
    App().DAZAZOCNTSTR = QStringLiteral("Provider=SQLite;Data Source=ZRXHQ");
  }
  QString failed;
  // The schema script runs before the fixture, and `failed` receives what the failing script
  // reports.
  if (!store || !RunSqlScript(*store, SqlDialectDir(backend_) + "/store.sql", &failed) ||
      !RunSqlScript(*store, FixturePath("ss_store_db.sql"), &failed)) {
    error_ = "store database: " + Err().Description + "\n" + failed;
    return false;
  }
  // exec must report exactly one changed row, so store A01 has to exist once in the fixture.
  if (db->exec("UPDATE Store SET CompNo = '" + storeCatalog_ + "' WHERE StoreID = 'A01'") != 1) {
    error_ = "cannot set A01's company number";
    return false;
  }
  return true;
}

QString SSChain::ftpRoot() const { return dir->root() + QStringLiteral("/ftp"); }
// The trailing slash lets callers append a file name directly.
QString SSChain::folder() const { return ftpRoot() + QStringLiteral("/StoreSS/"); }

QByteArray SSChain::fileBytes(const QString& name) const {
  QFile f(folder() + name);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QStringList SSChain::fileLines(const QString& name) const {
  QStringList lines;
  // No error text is requested, so an unreadable file gives whatever lines were read, possibly
  // none.
  ReadStoreFile(folder() + name, lines, nullptr);
  return lines;
}

// Returns the section line and the lines after it up to the next TABLECSV line or the end; for
// {FILEDATE, TABLECSV_A, cols, r1, TABLECSV_B}, section A gives {TABLECSV_A, cols, r1}, and a
// missing section gives an empty list.
QStringList SSChain::section(const QString& name, const QString& sectionLine) const {
  const QStringList lines = fileLines(name);
  QStringList out;
  const int start = int(lines.indexOf(sectionLine));
  if (start < 0) return out;
  out << lines[start];
  for (int i = start + 1; i < lines.size() && !lines[i].startsWith("TABLECSV"); ++i) out << lines[i];
  return out;
}

QByteArray ExpectedSSFile(const QString& fixture, Backend backend) {
  QFile f(FixturePath(fixture));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  // Only PostgreSQL output differs, by its lowered column lines; other backends compare against
  // the fixture bytes as they are.
  if (backend != Backend::PG) return bytes;
  QList<QByteArray> lines = bytes.split('\n');
  for (int i = 1; i < lines.size(); ++i) {
    // Lines still end in \r after splitting on \n, so the section line is trimmed before the
    // lookup.
    if (kReportedColumnSections.contains(QString::fromLatin1(lines[i - 1].trimmed())))
      lines[i] = lines[i].toLower();
  }
  return lines.join('\n');
}

// Splits one file line into values: text in single quotes may hold commas, '' inside quotes stands
// for one quote, and an unquoted NULL becomes a null string while 'NULL' stays text;
// 1,'Joe''s',NULL gives "1", "Joe's" and a null string.
QStringList FileValues(const QString& line) {
  QStringList values;
  QString value;
  bool quoted = false;
  bool wasQuoted = false;
  for (int i = 0; i < line.size(); ++i) {
    const QChar ch = line[i];
    if (quoted) {
      if (ch != '\'') {
        value += ch;
      } else if (i + 1 < line.size() && line[i + 1] == '\'') {
        value += ch;
        ++i;
      } else {
        quoted = false;
      }
    } else if (ch == '\'') {
      quoted = wasQuoted = true;
    } else if (ch == ',') {
      values << (!wasQuoted && value == "NULL" ? QString() : value);
      value.clear();
      wasQuoted = false;
    } else {
      value += ch;
    }
  }
  // The last value has no comma after it and is added here, so an empty line gives one empty
  // value.
  values << (!wasQuoted && value == "NULL" ? QString() : value);
  return values;
}

QList<QStringList> SoldRows(const FlexGrid* fg) {
  QList<QStringList> rows;
  for (int r = fg->fixedRows(); r < fg->rows(); ++r) {
    // Rows tagged with kStoreMenuLeftOutTag are skipped; every other row below the fixed rows
    // counts as sold.
    if (fg->rowData(r).toString() == kStoreMenuLeftOutTag) continue;
    QStringList cells;
    // The last column is left out of the cells and must be empty for a sold row.
    for (int c = 0; c < fg->cols() - 1; ++c) cells << fg->textMatrix(r, c);
    EXPECT_EQ(fg->textMatrix(r, fg->cols() - 1), "") << "a sold row with a reason";
    rows << cells;
  }
  return rows;
}

QStringList FilesBelow(const QString& folder) {
  QStringList files;
  // Hidden and system files are included, and the list is sorted so that two listings compare the
  // same way.
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  files.sort();
  return files;
}

QStringList SSChainCommandLine::CsvLines(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot open " << path.toStdString();
    return {};
  }
  const QByteArray bytes = f.readAll();
  // The file must start with the UTF-8 byte order mark, whose three bytes are cut off before
  // decoding; a trailing CR LF leaves a last empty element.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  return QString::fromUtf8(bytes.mid(3)).split("\r\n");
}
