// The record writers, the record updaters and the code look-up on real databases.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "common/err.h"
#include "db/adodb.h"
#include "db/menu_schema.h"
#include "db/record_writers.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// Each test runs once per backend, with a fresh temporary program directory and a fresh test
// database. The database is upgraded so that the per-store menu tables exist before any writer is
// called.
class RecordWritersTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    dir_ = std::make_unique<TempProgramDir>();
    db_ = std::make_unique<TestDb>(GetParam());
    ASSERT_TRUE(db_->ok()) << db_->error().toStdString();
    // With true the upgrade also creates PriceChange, which the price-change cases below write to;
    // the schema tests show that false leaves that table out.
    RunMenuSchemaUpgrade(true);
  }
  void TearDown() override {
    // The database is released before the program directory, the reverse of their creation order,
    // so it is closed while the directory still exists.
    db_.reset();
    dir_.reset();
  }
  TestDb& db() { return *db_; }

  std::unique_ptr<TempProgramDir> dir_;
  std::unique_ptr<TestDb> db_;
};

// One writer call with a row whose numeric column holds no number and whose text column holds
// apostrophes; answers the new RNo ("" on failure).
struct WriterCase {
  const char* table;
  const char* numericColumn;  // written from a text that is not a number
  const char* textColumn;     // written from " O'Brien's 麵 " (trimmed, quotes kept)
  // Each lambda builds its row anew, so calling it twice inserts two separate rows.
  std::function<QString(Connection*)> write;
};

// The outer spaces test trimming, the two apostrophes test quoting and the last character tests
// non-ASCII text; every text column is expected to read back as "O'Brien's 麵".
const QString kQuoted = QStringLiteral(" O'Brien's 麵 ");

// There is one case per table writer. Each numeric column gets a text that is not a number ("abc",
// "時價", "x", "-", "N/A", "少許", "?"), and every one is expected to be stored as 0.
std::vector<WriterCase> writerCases() {
  return {
      {"MenuType", "Discount", "TypeName",
       [](Connection* c) {
         // Fields not named keep their default values, so each row sets only what its table needs.
         MenuTypeRow r{.TypeNo = "12", .TypeName = kQuoted, .Price1Cap = "小", .Discount = "abc"};
         return ADD_MENUTYPE(r, c) ? r.RNo : QString();
       }},
      {"MenuItem", "Price1", "ItemName",
       [](Connection* c) {
         MenuItemRow r{.TypeNo = "12", .ItemNo = "3", .ItemName = kQuoted, .ItemType = "S1",
                       .Price1 = "時價", .Price2 = "120", .KPtype = "K"};
         return ADD_MENUITEM(r, c) ? r.RNo : QString();
       }},
      {"MenuNote", "ListNo", "ItemNote",
       [](Connection* c) {
         MenuNoteRow r{.TypeNo = "1001", .ListNo = "x", .ItemNote = kQuoted, .Remark = "牛肉麵"};
         return ADD_MENUNOTE(r, c) ? r.RNo : QString();
       }},
      {"MatUsage", "UQty4", "MatName",
       [](Connection* c) {
         MatUsageRow r{.ItemName = "牛肉麵", .STKNo = "M001", .MatName = kQuoted, .UUnit = "g",
                       .UQty1 = "150", .UQty4 = "-"};
         return ADD_MATUSAGE(r, c) ? r.RNo : QString();
       }},
      {"MenuSS", "Price3", "Remark",
       [](Connection* c) {
         MenuSSRow r{.StoreID = "A01", .TypeNo = "12", .ItemNo = "3", .ItemName = "牛肉麵",
                     .Price1 = "150", .Price3 = "N/A", .Remark = kQuoted};
         return ADD_MENUSS(r, c) ? r.RNo : QString();
       }},
      {"MatSS", "UQty2", "SubMatName",
       [](Connection* c) {
         MatSSRow r{.StoreID = "A01", .ItemName = "牛肉麵", .MatName = "牛肉",
                    .SubMatName = kQuoted, .SubStkNo = "M009", .UQty1 = "0.25", .UQty2 = "少許"};
         return ADD_MATSS(r, c) ? r.RNo : QString();
       }},
      {"PriceChange", "NewPrice5", "ItemName",
       [](Connection* c) {
         PriceChangeRow r{.DateB = "2024/05/01", .DateE = "2024/05/31", .TypeNo = "12",
                          .ItemNo = "3", .ItemName = kQuoted, .Price1 = "100",
                          .NewPrice1 = "110", .NewPrice5 = "?"};
         return ADD_PRICECHANGE(r, c) ? r.RNo : QString();
       }},
  };
}

TEST_P(RecordWritersTest, EveryWriterStoresItsRowAndAnswersTheNewRNo) {
  ScriptedPrompts prompts;
  // Rows in other tables first, so that a record number read from the wrong place shows.
  for (int i = 0; i < 5; ++i)
    db().exec(QStringLiteral("INSERT INTO xxPARAM (ParamID, ParamValue) VALUES ('P%1', '1')").arg(i));
  for (const WriterCase& w : writerCases()) {
    SCOPED_TRACE(w.table);
    // Two writes per table make a stale or shared record number visible: the two answers must
    // differ, and the second must be the largest RNo in that table.
    const QString first = w.write(&db().conn());
    const QString second = w.write(&db().conn());
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    // Five xxPARAM rows were inserted first, so a number read from the wrong table would not match
    // this maximum.
    EXPECT_EQ(second, db().scalar(QStringLiteral("Select max(RNo) from %1").arg(w.table)));
    const QString where = QStringLiteral(" from %1 Where RNo = %2").arg(w.table, second);
    EXPECT_EQ(db().scalar(QStringLiteral("Select %1").arg(w.numericColumn) + where), "0");
    EXPECT_EQ(db().scalar(QStringLiteral("Select %1").arg(w.textColumn) + where), "O'Brien's 麵");
    // A new row gets a creation time from the writer and no update time, so UpdDate reads back as
    // an empty string.
    EXPECT_FALSE(db().scalar("Select FileDate" + where).isEmpty());
    EXPECT_EQ(db().scalar("Select UpdDate" + where), "");
  }
  // This call passes no connection, unlike the table cases, yet its RNo is expected to match the
  // row found through the test database.
  CodeRow code{.CodeType = "KPTYPE", .Code = "K", .Dscp = "廚房部門"};
  ASSERT_TRUE(ADD_xxCODE(code));
  EXPECT_EQ(code.RNo, db().scalar("Select RNo from xxCODE Where Code = 'K'"));
  // A successful write shows no prompt and leaves the error file empty.
  EXPECT_TRUE(prompts.asked.isEmpty());
  EXPECT_TRUE(dir_->readErr().isEmpty());
}

// An empty DateE is stored as NULL, and a date with no time reads back with 00:00:00. Decimal
// texts such as 12.5 round-trip unchanged.
TEST_P(RecordWritersTest, PriceChangeDatesAndNumbers) {
  PriceChangeRow r{.DateB = "2024/05/01", .DateE = "", .TypeNo = "3", .ItemNo = "7",
                   .ItemName = "排骨飯", .Price1 = "95", .Price4 = "12.5", .NewPrice1 = "105"};
  ASSERT_TRUE(ADD_PRICECHANGE(r));
  RecordSet rs = db().conn().query(
      "Select DateB, DateE, Price1, Price4, NewPrice1 from PriceChange Where RNo = " + r.RNo);
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.text(0), "2024/05/01 00:00:00");
  EXPECT_TRUE(rs.isNull(1));
  EXPECT_EQ(rs.text(2), "95");
  EXPECT_EQ(rs.text(3), "12.5");
  EXPECT_EQ(rs.text(4), "105");
}

TEST_P(RecordWritersTest, MatSSRowKeepsItsTextsAndQuantities) {
  MatSSRow r{.StoreID = "B01", .ItemName = "牛肉麵", .MatName = "牛肉", .SubMatName = "豬肉",
             .SubStkNo = "", .UQty1 = "0.3", .UQty2 = "", .UQty3 = "1.25", .UQty4 = "0",
             .UQty5 = "0", .Remark = "&HFF"};
  // An empty SubStkNo stays an empty text while an empty UQty2 becomes 0. The remark "&HFF" is
  // kept as text, not read as a number.
  ASSERT_TRUE(ADD_MATSS(r));
  RecordSet rs = db().conn().query(
      "Select StoreID, ItemName, MatName, SubMatName, SubStkNo, UQty1, UQty2, UQty3, UQty4, "
      "UQty5, Remark from MatSS Where RNo = " + r.RNo);
  ASSERT_FALSE(rs.eof());
  QStringList fields;
  // The fields are read in the order of the Select list, so the expected list follows that order.
  for (int i = 0; i < rs.fieldCount(); ++i) fields << rs.text(i);
  EXPECT_EQ(fields, (QStringList{"B01", "牛肉麵", "牛肉", "豬肉", "", "0.3", "0", "1.25", "0",
                                 "0", "&HFF"}));
}

TEST_P(RecordWritersTest, UpdatersKeepTheCreationTimeAndSetTheUpdateTime) {
  ScriptedPrompts prompts;
  MenuSSRow ss{.StoreID = "A01", .TypeNo = "5", .ItemNo = "1", .ItemName = "珍珠奶茶",
               .Price1 = "50", .KPtype = "B"};
  ASSERT_TRUE(ADD_MENUSS(ss));
  MenuSSRow other{.StoreID = "A02", .TypeNo = "5", .ItemName = "紅茶", .Price1 = "30"};
  ASSERT_TRUE(ADD_MENUSS(other));
  MenuItemRow item{.TypeNo = "5", .ItemNo = "1", .ItemName = "珍珠奶茶", .Price1 = "45"};
  ASSERT_TRUE(ADD_MENUITEM(item));
  // Both tables get a fixed creation time, so an updater that rewrote FileDate would be caught.
  db().exec("Update MenuSS Set FileDate = '2020-01-02 03:04:05'");
  db().exec("Update MenuItem Set FileDate = '2020-01-02 03:04:05'");

  ss.Price1 = "55";
  ss.NoSale = "V";
  ss.Opt1 = "A0123";
  ss.Remark = "店長's 推薦";
  ASSERT_TRUE(UPD_MENUSS(ss));
  item.ItemName = "黑糖珍珠奶茶";
  // A non-numeric price becomes 0 on update, as it does on insert.
  item.Price2 = "不是數字";
  item.AvailTime = "1100-1400";
  ASSERT_TRUE(UPD_MENUITEM(item));

  const QString ssWhere = " from MenuSS Where RNo = " + ss.RNo;
  // The time written with dashes reads back with slashes, and it must be unchanged after the
  // update.
  EXPECT_EQ(db().scalar("Select FileDate" + ssWhere), "2020/01/02 03:04:05");
  EXPECT_FALSE(db().scalar("Select UpdDate" + ssWhere).isEmpty());
  EXPECT_EQ(db().scalar("Select Price1" + ssWhere), "55");
  EXPECT_EQ(db().scalar("Select NoSale" + ssWhere), "V");
  EXPECT_EQ(db().scalar("Select Opt1" + ssWhere), "A0123");
  EXPECT_EQ(db().scalar("Select Remark" + ssWhere), "店長's 推薦");
  // The updater changes only the row with ss.RNo; the A02 row keeps its price and gets no update
  // time.
  EXPECT_EQ(db().scalar("Select Price1 from MenuSS Where StoreID = 'A02'"), "30");
  EXPECT_EQ(db().scalar("Select UpdDate from MenuSS Where StoreID = 'A02'"), "");

  const QString itemWhere = " from MenuItem Where RNo = " + item.RNo;
  EXPECT_EQ(db().scalar("Select FileDate" + itemWhere), "2020/01/02 03:04:05");
  EXPECT_FALSE(db().scalar("Select UpdDate" + itemWhere).isEmpty());
  EXPECT_EQ(db().scalar("Select ItemName" + itemWhere), "黑糖珍珠奶茶");
  EXPECT_EQ(db().scalar("Select Price2" + itemWhere), "0");
  EXPECT_EQ(db().scalar("Select AvailTime" + itemWhere), "1100-1400");
  EXPECT_TRUE(prompts.asked.isEmpty());
}

TEST_P(RecordWritersTest, UpdaterTakesTheRecordNumberOnlyAsANumber) {
  MenuSSRow a{.StoreID = "A01", .TypeNo = "1", .ItemName = "甲", .Price1 = "10"};
  MenuSSRow b{.StoreID = "A01", .TypeNo = "1", .ItemName = "乙", .Price1 = "20"};
  ASSERT_TRUE(ADD_MENUSS(a));
  ASSERT_TRUE(ADD_MENUSS(b));
  MenuSSRow bad = a;
  // If this text were put into the statement as it stands, the Where clause would match every row;
  // the test expects row 乙 to keep its price of 20.
  bad.RNo = a.RNo + " OR 1 = 1";
  bad.Price1 = "99";
  // The return value is not checked; only the effect on the other row matters.
  UPD_MENUSS(bad);
  EXPECT_EQ(db().scalar("Select Price1 from MenuSS Where ItemName = '乙'"), "20");
}

TEST_P(RecordWritersTest, CodeDescriptionLookUp) {
  ScriptedPrompts prompts;
  db().exec("INSERT INTO xxCODE (CodeType, Code, Dscp, Remark) VALUES ('KPTYPE', 'K', '熱炒區', 'R1')");
  db().exec("INSERT INTO xxCODE (CodeType, Code, Dscp, Remark) VALUES ('KPTYPE', 'B', '飲料吧', '')");
  const struct {
    const char* type;
    const char* code;
    bool found;
    const char* dscp;
    const char* remark;
  } cases[] = {
      {"KPTYPE", "K", true, "熱炒區", "R1"},
      {"kptype", "K", true, "熱炒區", "R1"},  // the PostgreSQL text compares upper-cased
      {"KpType", "B", true, "飲料吧", ""},
      {"KPTYPE", "k", false, "keep", "keep"},  // the code compares as stored
      {"KPTYPE", "Z", false, "keep", "keep"},
      {"KDSPage", "K", false, "keep", "keep"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + "/" + c.code);
    // Both outputs start as "keep" so that a failed look-up can be seen to leave them untouched.
    QString dscp = "keep", remark = "keep";
    EXPECT_EQ(getCodeDscp(c.type, c.code, dscp, &remark), c.found);
    EXPECT_EQ(dscp, c.dscp);
    EXPECT_EQ(remark, c.remark);
  }
  QString dscp;
  // The remark argument is optional; this call passes none and still gets the description.
  EXPECT_TRUE(getCodeDscp("kptype", "B", dscp));
  EXPECT_EQ(dscp, "飲料吧");

  // The SQL Server text compares the type as stored.
  App().DBKind = "MS_SQL";
  EXPECT_FALSE(getCodeDscp("kptype", "K", dscp));
  EXPECT_TRUE(getCodeDscp("KPTYPE", "K", dscp));
  EXPECT_TRUE(prompts.asked.isEmpty());
}

// Every TEST_P above runs once for each backend in BothBackends, with BackendParamName naming the
// instance.
INSTANTIATE_TEST_SUITE_P(Db, RecordWritersTest, BothBackends, BackendParamName);

// Only the statement text is checked, with no database. For this row, " A01 " is trimmed to 'A01'
// and the quote in "O'豬肉" is doubled. UQty2 "" and UQty3 "x" become 0, and the unset UQty5 becomes
// 0. Remark comes before UQty4 and UQty5, and App().NowSQL is spliced in verbatim as the last
// value.
TEST(MatSSInsert, StatementTextInBothDialects) {
  TempProgramDir dir;
  MatSSRow r{.StoreID = " A01 ", .ItemName = "牛肉麵", .MatName = "牛肉", .SubMatName = "O'豬肉",
             .SubStkNo = "M009", .UQty1 = "0.25", .UQty2 = "", .UQty3 = "x", .UQty4 = "0",
             .Remark = "備註"};
  const QString values =
      "'A01', '牛肉麵', '牛肉', 'O''豬肉', 'M009', 0.25, 0, 0, '備註', 0, 0, ";
  const QString head =
      "INSERT INTO MATSS (  StoreID,  ItemName,  MatName,  SubMatName,  SubSTKNo,  UQty1,  "
      "UQty2,  UQty3,  Remark,  UQty4,  UQty5,  FileDate  ) VALUES ( ";
  App().NowSQL = "now()";
  EXPECT_EQ(MatSSInsertSql(r), head + values + "now()) ");
  App().NowSQL = "getDate()";
  EXPECT_EQ(MatSSInsertSql(r), head + values + "getDate()) ");
}

// A database without the menu tables: every writer fails.
class RecordWriterFailures : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty file opened as a SQLite database has no tables, so every insert and update on it
    // fails.
    QFile f(tmp_.path() + "/empty.db");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    conn_ = Connection::open("Provider=SQLite;Data Source=" + f.fileName());
    ASSERT_TRUE(conn_);
    // NowSQL ends each insert statement (see MatSSInsert), so it is set before any writer runs.
    App().NowSQL = "now()";
    App().IdentitySQL = " SELECT lastval() AS NewRNo ";
  }
  TempProgramDir dir_;
  QTemporaryDir tmp_;
  std::unique_ptr<Connection> conn_;
};

// The shown flag says whether a message box is expected on top of the error-file entry; the
// MenuItem and MenuSS writers are expected to log silently.
TEST_F(RecordWriterFailures, EachWriterLogsUnderItsNameAndAnswersFalse) {
  const struct {
    const char* routine;
    bool shown;
    std::function<bool(Connection*)> write;
  } cases[] = {
      {"ADD_MENUTYPE", true, [](Connection* c) { MenuTypeRow r; return ADD_MENUTYPE(r, c); }},
      {"ADD_MENUITEM", false, [](Connection* c) { MenuItemRow r; return ADD_MENUITEM(r, c); }},
      {"ADD_MENUNOTE", true, [](Connection* c) { MenuNoteRow r; return ADD_MENUNOTE(r, c); }},
      {"ADD_MATUSAGE", true, [](Connection* c) { MatUsageRow r; return ADD_MATUSAGE(r, c); }},
      {"ADD_MENUSS", false, [](Connection* c) { MenuSSRow r; return ADD_MENUSS(r, c); }},
      {"ADD_MATSS", true, [](Connection* c) { MatSSRow r; return ADD_MATSS(r, c); }},
      {"ADD_MENUITEM", true, [](Connection* c) { PriceChangeRow r; return ADD_PRICECHANGE(r, c); }},
      {"ADD_xxCODE", true, [](Connection* c) { CodeRow r; return ADD_xxCODE(r, c); }},
      {"UPD_MENUSS", true, [](Connection* c) { return UPD_MENUSS(MenuSSRow{.RNo = "1"}, c); }},
      {"UPD_MENUITEM", true, [](Connection* c) { return UPD_MENUITEM(MenuItemRow{.RNo = "1"}, c); }},
  };
  int n = 0;
  for (const auto& c : cases) {
    // The index is part of the trace because two cases share the routine name ADD_MENUITEM.
    SCOPED_TRACE(c.routine + std::string(c.shown ? " shown" : " silent") + " #" + std::to_string(n++));
    ScriptedPrompts prompts;
    // Removing the error file first lets the check below see only this case's entry.
    QFile::remove(App().ErrFile);
    EXPECT_FALSE(c.write(conn_.get()));
    EXPECT_TRUE(dir_.readErr().contains(QStringLiteral("處理程序: (%1)").arg(c.routine)));
    EXPECT_EQ(prompts.countKind(PromptKind::MessageBox), c.shown ? 1 : 0);
    // With no connection the writer must answer false as well; no log is checked for this call.
    EXPECT_FALSE(c.write(nullptr));  // no connection at all
  }
}

TEST_F(RecordWriterFailures, CodeLookUpAnswersFalseAfterAnError) {
  ScriptedPrompts prompts;
  // getCodeDscp reads through the HQ connection, so the broken connection is handed over here. It
  // is cleared at the end so that it does not stay set for later tests.
  SetHQConnection(std::move(conn_));
  QString dscp = "keep";
  EXPECT_FALSE(getCodeDscp("KPTYPE", "K", dscp));
  // On error the description is left as it was.
  EXPECT_EQ(dscp, "keep");
  EXPECT_TRUE(dir_.readErr().contains("處理程序: (getCodeDscp)"));
  EXPECT_EQ(prompts.countKind(PromptKind::MessageBox), 1);
  SetHQConnection(nullptr);
}

}  // namespace
