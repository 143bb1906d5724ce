// The per-store tables and the start-up schema upgrade on real databases.
#include <gtest/gtest.h>

#include <QSet>

#include "db/adodb.h"
#include "db/menu_schema.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// Each test runs per backend. pg() picks the catalogue queries, since PostgreSQL and SQLite
// describe their schema in different system tables.
class SchemaUpgradeTest : public ::testing::TestWithParam<Backend> {
 protected:
  bool pg() const { return GetParam() == Backend::PG; }

  // Index names of a table, lower-cased.
  QSet<QString> indexesOf(TestDb& db, const QString& table) {
    QSet<QString> names;
    // PostgreSQL keeps unquoted names in lower case, hence the lowered table name. On SQLite, "sql
    // IS NOT NULL" drops the indexes SQLite makes on its own, which have no SQL text.
    RecordSet rs = db.conn().query(
        pg() ? QStringLiteral("SELECT indexname FROM pg_indexes WHERE tablename = '%1'")
                   .arg(table.toLower())
             : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                              "lower(tbl_name) = '%1' AND sql IS NOT NULL")
                   .arg(table.toLower()));
    // Names are lowered so that one expected set serves both backends.
    for (; !rs.eof(); rs.moveNext()) names << rs.text(0).toLower();
    return names;
  }

  // Every table, column, type and index of the database, one line each.
  QString schemaSnapshot(TestDb& db) {
    QStringList lines;
    // On PostgreSQL each column gives its name, type, length and precision, and each index gives
    // its definition; on SQLite each object gives its stored CREATE text.
    RecordSet rs = db.conn().query(
        pg() ? QStringLiteral(
                   "SELECT table_name || '.' || column_name || ' ' || data_type || ' ' || "
                   "coalesce(character_maximum_length::text, '') || ' ' || "
                   "coalesce(numeric_precision::text, '') || ',' || coalesce(numeric_scale::text, '') "
                   "FROM information_schema.columns WHERE table_schema = 'public' "
                   "UNION ALL SELECT indexdef FROM pg_indexes WHERE schemaname = 'public'")
             : QStringLiteral("SELECT type || ' ' || name || ' ' || coalesce(sql, '') "
                              "FROM sqlite_master"));
    for (; !rs.eof(); rs.moveNext()) lines << rs.text(0);
    // Sorting makes the snapshot independent of the order in which the catalogue returns rows.
    lines.sort();
    return lines.join(QLatin1Char('\n'));
  }
};

TEST_P(SchemaUpgradeTest, CreatesThePerStoreTablesWithTheirIndexes) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam());
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  ScriptedPrompts prompts;

  RunMenuSchemaUpgrade(true);

  struct Case {
    const char* table;
    QSet<QString> indexes;
  };
  const Case cases[] = {
      {"MenuSS", {"idx_menuss1", "idx_menuss2"}},
      {"MatSS", {"idx_matss1", "idx_matss2"}},
      {"MatListSS", {"idx_matlistss"}},
      {"PriceChange",
       {"idx_pricechange_itemkey", "idx_pricechange_dateb", "idx_pricechange_datee"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    EXPECT_TRUE(fdQJV_DBTableExists(&db.conn(), c.table));
    // contains() on a set checks for a subset, so other indexes on the table, such as the primary
    // key's, do not fail the test.
    EXPECT_TRUE(indexesOf(db, c.table).contains(c.indexes));
  }
  // The store item position is added after the table was created.
  EXPECT_TRUE(db.conn().query("Select ItemNo, KPType, opt2 from MenuSS Where 1 <> 1 ").isOpen());
  EXPECT_TRUE(prompts.asked.isEmpty());
  EXPECT_TRUE(dir.readErr().isEmpty());
}

TEST_P(SchemaUpgradeTest, SecondRunChangesNothingAndShowsNothing) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam());
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  ScriptedPrompts prompts;

  RunMenuSchemaUpgrade(true);
  ClearNullCtrlFlag();
  // Rows inserted between the two runs must survive the second run unchanged.
  db.exec("INSERT INTO MenuSS (StoreID, TypeNo, ItemNo, ItemName, NoSale) "
          "VALUES ('A01', 1, 3, '滷肉飯', 'V')");
  db.exec("INSERT INTO PriceChange (ItemNo, ItemName, ImgFile) VALUES (1, '牛肉麵', '&HFF')");
  const QString before = schemaSnapshot(db);

  RunMenuSchemaUpgrade(true);
  ClearNullCtrlFlag();

  // Equal snapshots mean the second run added, altered and dropped nothing.
  EXPECT_EQ(schemaSnapshot(db), before);
  EXPECT_EQ(db.scalar("Select ItemName from MenuSS Where StoreID = 'A01' and ItemNo = 3"), "滷肉飯");
  EXPECT_EQ(db.scalar("Select ImgFile from PriceChange"), "&HFF");
  EXPECT_TRUE(prompts.asked.isEmpty());
  EXPECT_TRUE(dir.readErr().isEmpty());
  EXPECT_FALSE(dir.readLog().contains("無法新增Table"));
  // A clean run writes nothing to xxAPLOG.
  EXPECT_EQ(db.count("Select count(*) from xxAPLOG"), 0);
}

TEST_P(SchemaUpgradeTest, PriceChangeOnlyWhileItsTabIsVisible) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam());
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  ScriptedPrompts prompts;

  // With false the upgrade skips PriceChange; CheckTable(true) then creates it on its own.
  RunMenuSchemaUpgrade(false);
  EXPECT_TRUE(fdQJV_DBTableExists(&db.conn(), "MenuSS"));
  EXPECT_FALSE(fdQJV_DBTableExists(&db.conn(), "PriceChange"));

  CheckTable(true);
  EXPECT_TRUE(fdQJV_DBTableExists(&db.conn(), "PriceChange"));
  EXPECT_TRUE(prompts.asked.isEmpty());
}

TEST_P(SchemaUpgradeTest, PriceChangeColumnsInTheirCreatedOrder) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam());
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  CheckTable(true);

  const QStringList expected = {
      "rno",       "dateb",     "datee",     "typeno",    "itemno",   "itemname", "itemtype",
      "price1",    "price2",    "price3",    "newprice1", "newprice2", "newprice3", "kptype",
      "opencode",  "itemcode",  "availtime", "ctrlflag",  "price4",   "price5",   "newprice4",
      "newprice5", "remark",    "imgfile",   "filedate",  "upddate"};
  QStringList names;
  RecordSet rs = db.conn().query("Select * from PriceChange Where 1 <> 1 ");
  for (int i = 0; i < rs.fieldCount(); ++i) names << rs.fieldName(i);
  if (pg()) {
    // Unquoted names fold to lower case; the two times are created lower-case as well.
    EXPECT_EQ(names, expected);
  } else {
    // SQLite returns names as they were created, so the list is compared lower-cased. The two time
    // columns must also appear exactly in lower case.
    EXPECT_EQ(names.join(',').toLower(), expected.join(','));
    EXPECT_TRUE(names.contains("filedate"));
    EXPECT_TRUE(names.contains("upddate"));
  }
}

TEST_P(SchemaUpgradeTest, OldPriceChangeGetsItsColourColumn) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam());
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  // A four-column PriceChange already exists. CheckTable must add the missing columns, imgfile
  // among them, without recreating the table and losing its row.
  db.exec("CREATE TABLE PriceChange (RNo serial PRIMARY KEY, DateB timestamp NULL, "
          "ItemNo integer NOT NULL, ItemName varchar(40))");
  db.exec("INSERT INTO PriceChange (ItemNo, ItemName) VALUES (2, '排骨飯')");
  ScriptedPrompts prompts;

  CheckTable(true);

  EXPECT_TRUE(db.conn().query("Select imgfile from PriceChange Where 1 <> 1 ").isOpen());
  EXPECT_EQ(db.scalar("Select ItemName from PriceChange"), "排骨飯");
  EXPECT_TRUE(prompts.asked.isEmpty());
}

TEST_P(SchemaUpgradeTest, FailedCreationIsLoggedShownAndRecorded) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam());
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  // An index holding the name: the probe finds no table and the creation collides.
  db.exec("CREATE INDEX MenuSS ON MenuItem (TypeNo)");
  ScriptedPrompts prompts;

  // The failed creation answers false, shows one message box and writes the same routine name to
  // the error file.
  EXPECT_FALSE(AddTable_MenuSS());
  EXPECT_EQ(prompts.countKind(PromptKind::MessageBox), 1);
  EXPECT_TRUE(prompts.lastText().contains("處理程序: (fmZRX0103_AddTable_MenuSS)"));
  EXPECT_TRUE(dir.readErr().contains("處理程序: (fmZRX0103_AddTable_MenuSS)"));

  // The failure goes to the log file and, once, to xxAPLOG under ProgID ZRX, while the remaining
  // tables are still created.
  RunMenuSchemaUpgrade(false);  // start-up carries on with the other tables
  EXPECT_TRUE(dir.readLog().contains("無法新增Table-MenuSS"));
  EXPECT_EQ(db.count("Select count(*) from xxAPLOG Where ProgID = 'ZRX' and ActionID = '修改資料庫' "
                     "and LogMsg = '無法新增Table-MenuSS'"),
            1);
  EXPECT_TRUE(fdQJV_DBTableExists(&db.conn(), "MatSS"));
  EXPECT_TRUE(fdQJV_DBTableExists(&db.conn(), "MatListSS"));
}

// The probe ignores case in the table name. It answers false for a missing table, a null
// connection and a closed one.
TEST_P(SchemaUpgradeTest, TableExistsProbe) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam());
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  const struct {
    const char* table;
    bool exists;
  } cases[] = {{"MenuItem", true}, {"menuitem", true}, {"xxCODE", true}, {"NoSuchTable", false}};
  for (const auto& c : cases)
    EXPECT_EQ(fdQJV_DBTableExists(&db.conn(), c.table), c.exists) << c.table;
  EXPECT_FALSE(fdQJV_DBTableExists(nullptr, "MenuItem"));
  db.conn().close();
  EXPECT_FALSE(fdQJV_DBTableExists(&db.conn(), "MenuItem"));
}

INSTANTIATE_TEST_SUITE_P(Db, SchemaUpgradeTest, BothBackends, BackendParamName);

// PostgreSQL only. AvailTime is narrowed to 10 first so that the upgrade's widening to 30 can be
// seen.
TEST(SchemaUpgradePg, WidensAvailTimeAndUsesPostgreSqlTypes) {
  REQUIRE_PG();
  TempProgramDir dir;
  TestDb db(Backend::PG);
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  db.exec("ALTER TABLE MenuItem ALTER COLUMN AvailTime TYPE varchar(10)");

  RunMenuSchemaUpgrade(true);

  // Formats a column as type, length, precision, a comma, scale, a space and its default. For
  // example, numeric(15,4) with no default gives "numeric 15,4 ", and varchar(5) gives "character
  // varying 5, ".
  auto column = [&](const char* table, const char* col) {
    return db.scalar(QStringLiteral(
                         "SELECT data_type || ' ' || coalesce(character_maximum_length::text, '') "
                         "|| coalesce(numeric_precision::text, '') || ',' || "
                         "coalesce(numeric_scale::text, '') || ' ' || coalesce(column_default, '') "
                         "FROM information_schema.columns WHERE table_name = '%1' AND "
                         "column_name = '%2'")
                         .arg(table, col));
  };
  EXPECT_TRUE(column("menuitem", "availtime").startsWith("character varying 30,"));
  // A serial RNo shows up as a default that calls nextval.
  EXPECT_TRUE(column("pricechange", "rno").contains("nextval("));
  for (const char* price : {"price1", "price5", "newprice1", "newprice5"})
    EXPECT_EQ(column("pricechange", price), "numeric 15,4 ") << price;
  EXPECT_EQ(column("menuss", "price1"), "numeric 15,4 ");
  EXPECT_EQ(column("menuss", "kptype"), "character varying 5, ");
  EXPECT_EQ(column("matss", "uqty1"), "numeric 9,4 ");
  EXPECT_EQ(column("matlistss", "matprice"), "numeric 15,4 ");
  EXPECT_EQ(column("pricechange", "filedate"), "timestamp without time zone , ");
}

}  // namespace
