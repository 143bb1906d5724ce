// Plays the store: A01's SS file, exported from the chain of ss_chain.sql, is loaded into a
// fresh store database the way a store's POS loads it (each value line run as an insert into
// its section's table with the section's column line), and the store then holds exactly its
// own view of the menu. The expected rows are worked out by hand from the fixture's
// head-office rows and A01's overrides.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "common/err.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "db/sql_script.h"
#include "distribution/ss_chain.h"
#include "distribution/ss_export.h"

namespace {

// A store database created with sql/postgresql/store.sql and nothing else.
class FreshStoreDb {
 public:
  explicit FreshStoreDb(Backend backend) : backend_(backend) {
    QString connStr;
    if (backend == Backend::PG) {
      catalog_ = QStringLiteral("zrxplay%1x%2")
                     .arg(QCoreApplication::applicationPid())
                     .arg(QRandomGenerator::global()->bounded(1u << 30));
      auto admin = Connection::open(PgServerConnStr());
      if (!admin || admin->exec("CREATE DATABASE " + catalog_) < 0) {
        error_ = "CREATE DATABASE failed: " + Err().Description;
        catalog_.clear();
        return;
      }
      connStr = PgConnStrFor(catalog_);
    } else {
      QFile file(dir_.path() + "/store.db");
      file.open(QIODevice::WriteOnly);
      file.close();
      connStr = "Provider=SQLite;Data Source=" + file.fileName();
    }
    conn_ = Connection::open(connStr);
    QString failed;
    if (!conn_ || !RunSqlScript(*conn_, SqlDialectDir(backend) + "/store.sql", &failed))
      error_ = "store.sql: " + Err().Description + "\n" + failed;
  }
  ~FreshStoreDb() {
    conn_.reset();
    if (backend_ != Backend::PG || catalog_.isEmpty()) return;
    auto admin = Connection::open(PgServerConnStr());
    if (admin) admin->exec("DROP DATABASE IF EXISTS " + catalog_ + " WITH (FORCE)");
  }
  bool ok() const { return error_.isEmpty(); }
  QString error() const { return error_; }
  Connection& conn() { return *conn_; }

  // The rows of a query, each row's fields joined with "|", one row a line.
  std::string rows(const QString& sql) {
    QStringList out;
    RecordSet rs = conn_->query(sql);
    EXPECT_TRUE(rs.isOpen()) << sql.toStdString() << "\n" << Err().Description.toStdString();
    for (; !rs.eof(); rs.moveNext()) {
      QStringList fields;
      for (int i = 0; i < rs.fieldCount(); ++i) fields << rs.text(i);
      out << fields.join('|');
    }
    return out.join('\n').toStdString();
  }

 private:
  Backend backend_;
  QTemporaryDir dir_;
  QString catalog_;
  QString error_;
  std::unique_ptr<Connection> conn_;
};

std::string Lines(const QStringList& rows) { return rows.join('\n').toStdString(); }

// Runs every value line of the file's sections as the store's loader does:
// "INSERT INTO <table> (<column line>) VALUES (<value line>)". The statements that fail.
QStringList LoadIntoStore(const QStringList& lines, Connection& store) {
  QStringList failed;
  QString table, columns;
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.left(8) == QLatin1String("TABLECSV")) {
      table = line.mid(9).toUpper();
      columns = i + 1 < lines.size() ? lines[++i] : QString();
      continue;
    }
    const QString sql = "INSERT INTO " + table + " (" + columns + ") VALUES (" + line + ")";
    if (store.exec(sql) != 1) failed << sql + "\n  " + Err().Description;
  }
  return failed;
}

class SSStorePlayTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    chain = std::make_unique<SSChain>(GetParam());
    ASSERT_TRUE(chain->ok()) << chain->error().toStdString();
    store = std::make_unique<FreshStoreDb>(GetParam());
    ASSERT_TRUE(store->ok()) << store->error().toStdString();
  }
  void TearDown() override {
    store.reset();
    chain.reset();
  }

  std::unique_ptr<SSChain> chain;
  std::unique_ptr<FreshStoreDb> store;
};

}  // namespace

TEST_P(SSStorePlayTest, TheLoadedStoreHoldsExactlyItsViewOfTheMenu) {
  // A01's own database gets a table area besides its one table.
  {
    QString failText;
    ASSERT_TRUE(fdZRX_ConnetStoreDB("A01", failText)) << failText.toStdString();
    EXPECT_EQ(StoreConnection()->exec("INSERT INTO TblArea (AreaNo, AreaName, Remark) "
                                      "VALUES ('A', '大廳', NULL)"),
              1);
    CloseStoreConnection();
  }
  SSExportOptions options;
  options.exportCode = options.exportShift = options.exportReportTime = true;
  options.exportTable = options.exportAvailQty = true;
  const QDate useDate = QDate::currentDate().addDays(1);
  const SSExportResult r = RunSSExport(chain->ftpRoot(), useDate, {"A01"}, options);
  const QString file = SSFileName(useDate, "A01");
  ASSERT_EQ(r.written, QStringList({file})) << r.failed.join(',').toStdString();

  const QStringList failed = LoadIntoStore(chain->fileLines(file), store->conn());
  EXPECT_TRUE(failed.isEmpty()) << failed.join('\n').toStdString();

  // Category 5 is not sold; 6 has A01's colour; names and remarks trimmed; NULL remark empty.
  EXPECT_EQ(store->rows("SELECT TypeNo, TypeName, Price1Cap, Price2Cap, Price3Cap, Discount, Remark "
                        "FROM MenuType ORDER BY TypeNo"),
            Lines({
                "1|麵類|小|中|大|0|",
                "2|飲料||||10.5|Joe's",
                "3|套餐||||0|",
                "6|甜點||||0|&H00FF00",
            }));

  // 牛肉麵: A01's prices, department, picture, remark, time and code; its ItemNo 0 and empty
  // Opt1 keep the head office's number and code; the empty Price2 becomes 0.
  // 陽春麵: A01's number 7 and code Y007. 乾麵, 停售套餐 and 麵包 are not sold, 季節麵's category
  // is not sold. 濃湯 takes A01's price; 沙拉's row names another set item and does not apply.
  // 果汁 belongs to the set item A01 does not sell.
  EXPECT_EQ(store->rows("SELECT TypeNo, ItemNo, ItemName, ItemCode, ItemType, Price1, Price2, Price3, "
                        "KPtype, OpenCode, ImgFile, Remark, AvailTime, CtrlFlag "
                        "FROM MenuItem ORDER BY TypeNo, ItemNo"),
            Lines({
                "1|1|牛肉麵|B001|N|130|0|185|B|N|b2.jpg|r1|11-14|X",
                "1|4|Joe's麵||N|88|0|0|K|Y||||",
                "1|7|陽春麵|Y007|N|65|75|85|K|N||||",
                "2|1|紅茶|D001|N|30|0|0|B|N||||",
                "3|1|商業午餐|S001|S1|150|0|0|K|N||||",
                "6|1|布丁||N|40|0|0|B|N||||",
                "10001|1|濃湯||N|10|0|0|K|N||商業午餐||",
                "10001|2|沙拉||N|0|0|0|K|N||商業午餐||",
            }));
  // Available quantities as the head office has them; none (NULL) arrives as 0, the store's
  // numeric column taking no empty text.
  EXPECT_EQ(store->rows("SELECT ItemName, AvailQty FROM MenuItem ORDER BY TypeNo, ItemNo"),
            Lines({"牛肉麵|5", "Joe's麵|0", "陽春麵|0", "紅茶|0", "商業午餐|0", "布丁|0", "濃湯|0",
                   "沙拉|0"}));

  EXPECT_EQ(store->rows("SELECT TypeNo, ListNo, ItemNote, Remark FROM MenuNote ORDER BY TypeNo, ListNo"),
            Lines({"1|1|少辣|", "1|2|加蛋|+10", "2|1|去冰|"}));

  // The store database's own rows come back as they were, a NULL time as NULL.
  EXPECT_EQ(store->rows("SELECT ShiftID, ShiftName, TimeB, TimeE, Remark FROM Shift ORDER BY ShiftID"),
            Lines({"1|早班|2024/05/01 07:00:00|2024/05/01 13:05:00|", "2|晚班|||夜"}));
  EXPECT_EQ(store->rows("SELECT count(*) FROM Shift WHERE TimeB IS NULL AND TimeE IS NULL"),
            "1");
  EXPECT_EQ(store->rows("SELECT ListNo, RptTimeName, TimeB, TimeE, Remark FROM RptTimeSet"),
            Lines({"1|午餐|11:00|14:00|"}));
  EXPECT_EQ(store->rows("SELECT CodeType, Code, Dscp, Remark, ProgCode FROM xxCODE ORDER BY Code"),
            Lines({"KPTYPE|B|吧檯||", "KPTYPE|K|廚房|備註|K1"}));
  // The tables: the head office does not keep a table's sequence count, every table starts at 0.
  EXPECT_EQ(store->rows("SELECT AreaNo, AreaName, Remark FROM TblArea"), Lines({"A|大廳|"}));
  EXPECT_EQ(store->rows("SELECT AreaNo, TblNo, TblName, TblType, TblSeat, SeqCount, DispTop, "
                        "DispLeft, DispWidth, DispHeight, Remark FROM TblInfo"),
            Lines({"A|01|一桌|2|4|0|10|20|30|40|"}));
}

INSTANTIATE_TEST_SUITE_P(Db, SSStorePlayTest, BothBackends, BackendParamName);
