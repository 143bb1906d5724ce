// The demo chain of a development run: built in a temporary DAT folder and read back the way
// the program reads it.
#include <gtest/gtest.h>

#include <QDate>
#include <QFileInfo>

#include "common/built_in_files.h"
#include "common/settings_store.h"
#include "db/adodb.h"
#include "db/demo_chain.h"
#include "db/menu_schema.h"
#include "db/menu_vocabulary.h"
#include "store/store_check.h"
#include "store/store_check_page.h"
#include "store/store_override_rows.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// Each test gets its own demo chain built in the DAT folder of a new temporary program folder,
// with the head-office connection opened from that chain. TearDown closes any store connection
// first and then drops the head-office connection, so no test inherits a connection from the one
// before it.
class DemoChainTest : public ::testing::Test {
 protected:
  // The chain must exist before its INI can be read. A fatal failure here skips the test body.
  // basADODB_SetDBType is called only after the head-office connection is in place.
  void SetUp() override {
    QString error;
    ASSERT_TRUE(MakeDemoChain(dir_.dat(), &error)) << error.toStdString();
    // Opened the way a development run opens it: the INI's GCNT, a bare name in DAT.
    gcnt_ = ReadIni(dir_.dat() + "/IDPARAM.INI", "PARAM", "GCNT");
    auto c = Connection::open(gcnt_);
    ASSERT_TRUE(c) << gcnt_.toStdString();
    SetHQConnection(std::move(c));
    basADODB_SetDBType();
  }
  void TearDown() override {
    CloseStoreConnection();
    SetHQConnection(nullptr);
  }
  // Returns the first column of the first row as text, or an empty string when the query gives no
  // rows. A query that does not open is recorded as a test failure, but the function still
  // returns.
  QString scalar(const QString& sql) {
    RecordSet rs = HQConnection()->query(sql);
    EXPECT_TRUE(rs.isOpen()) << sql.toStdString();
    return rs.eof() ? QString() : rs.text(0);
  }
  // Turns the scalar into an int through Val; used for count(*), min and similar single-number
  // queries.
  int count(const QString& sql) { return int(Val(scalar(sql))); }

  // dir_ owns the temporary DAT folder for the length of the test. gcnt_ keeps the connection
  // string so the chain can be reopened after a rebuild.
  TempProgramDir dir_;
  QString gcnt_;
};

// GCNT and DevRightsCnt both name the same SQLite database by its bare name, ZRXHQ, which resolves
// to ZRXHQ.db inside DAT.
TEST_F(DemoChainTest, SettingsFileNamesTheEmbeddedDatabases) {
  const QString ini = dir_.dat() + "/IDPARAM.INI";
  EXPECT_EQ(gcnt_, "Provider=SQLite;Data Source=ZRXHQ");
  EXPECT_EQ(ReadIni(ini, "PARAM", "DevRightsCnt"), "Provider=SQLite;Data Source=ZRXHQ");
  EXPECT_FALSE(ReadIni(ini, "PARAM", "CustName").isEmpty());
  EXPECT_EQ(ReadIni(ini, "PARAM", "Calendar"), "YYYY/MM/DD");
  EXPECT_EQ(ReadIni(ini, "PARAM", "DateSep"), "/");
  EXPECT_TRUE(QFileInfo(dir_.dat() + "/ZRXHQ.db").isFile());
  EXPECT_TRUE(QFileInfo(dir_.dat() + "/IDMSG.db").isFile());
}

// Each count must fall within bounds rather than match exactly, so the demo content may change
// inside them. TypeNo below 9999 marks ordinary items, and above 10000 side items.
TEST_F(DemoChainTest, MenuOfRealisticSize) {
  const struct {
    const char* what;
    const char* sql;
    int atLeast;
    int atMost;
  } cases[] = {
      {"categories", "Select count(*) from MenuType", 24, 60},
      {"undiscounted categories", "Select count(*) from MenuType Where TypeNo >= 100", 1, 10},
      {"ordinary items", "Select count(*) from MenuItem Where TypeNo < 9999", 200, 500},
      {"side items", "Select count(*) from MenuItem Where TypeNo > 10000", 50, 400},
      {"three prices", "Select count(*) from MenuItem Where Price3 > 0 and Price2 > 0", 10, 500},
      {"price captions", "Select count(*) from MenuType Where Price2Cap <> ''", 5, 60},
      {"market prices", "Select count(*) from MenuItem Where OpenCode = 'Y'", 3, 50},
      {"kitchen items", "Select count(*) from MenuItem Where KPtype = 'K'", 50, 500},
      {"bar items", "Select count(*) from MenuItem Where KPtype = 'B'", 20, 500},
      {"item codes", "Select count(*) from MenuItem Where ItemCode <> ''", 100, 500},
      {"set meals", "Select count(*) from MenuItem Where ItemType = 'S1' and TypeNo < 9999", 5, 50},
      {"sea-food items", "Select count(*) from MenuItem Where ItemType = 'S1' and Remark = '++'", 1, 5},
      {"hidden items", "Select count(*) from MenuItem Where ItemNo >= 900 and TypeNo < 9999", 1, 10},
      {"flavour notes", "Select count(*) from MenuNote Where TypeNo < 999", 50, 400},
      {"automatic notes", "Select count(*) from MenuNote Where TypeNo = 1001", 4, 100},
      {"materials", "Select count(*) from MatList", 20, 200},
      {"material usage", "Select count(*) from MatUsage", 40, 500},
      {"kitchen-display pages", "Select count(*) from xxCODE Where CodeType = 'KDSPage'", 1, 10},
      {"users", "Select count(*) from ID_User", 2, 20},
      {"store overrides", "Select count(*) from MenuSS", 3, 50},
  };
  // Both bounds are checked for every case; the label in c.what names the case that fails.
  for (const auto& c : cases) {
    const int n = count(c.sql);
    EXPECT_GE(n, c.atLeast) << c.what;
    EXPECT_LE(n, c.atMost) << c.what;
  }
}

// Each query counts the rows that break one rule of the menu vocabulary, so every count must be
// zero.
TEST_F(DemoChainTest, MenuFollowsTheVocabulary) {
  const struct {
    const char* what;
    const char* sql;
  } violations[] = {
      {"duplicate item names in a category",
       "Select count(*) from (Select TypeNo, ItemName from MenuItem Group by TypeNo, ItemName "
       "Having count(*) > 1) d"},
      {"duplicate category numbers",
       "Select count(*) from (Select TypeNo from MenuType Group by TypeNo Having count(*) > 1) d"},
      {"items without their category",
       "Select count(*) from MenuItem i Where i.TypeNo < 9999 and not exists "
       "(Select 1 from MenuType t Where t.TypeNo = i.TypeNo)"},
      {"side items without their set item",
       "Select count(*) from MenuItem s Where s.TypeNo > 10000 and not exists (Select 1 from "
       "MenuItem m Where m.TypeNo < 10000 and m.ItemName = s.Remark and m.ItemType in "
       "('S1','SN','MM','SP'))"},
      {"set items without side items",
       "Select count(*) from MenuItem m Where m.TypeNo < 10000 and m.ItemType in "
       "('S1','SN','MM','SP') and not exists (Select 1 from MenuItem s Where s.TypeNo > 10000 "
       "and s.Remark = m.ItemName)"},
      {"automatic notes without their item",
       "Select count(*) from MenuNote n Where n.TypeNo = 1001 and not exists (Select 1 from "
       "MenuItem i Where i.ItemName = n.Remark and (i.Remark = 'AN' or i.CtrlFlag = 'AN'))"},
      {"AN items without automatic notes",
       "Select count(*) from MenuItem i Where (i.Remark = 'AN' or i.CtrlFlag = 'AN') and not "
       "exists (Select 1 from MenuNote n Where n.TypeNo = 1001 and n.Remark = i.ItemName)"},
      {"usage of unknown items or materials",
       "Select count(*) from MatUsage u Where not exists (Select 1 from MenuItem i Where "
       "i.ItemName = u.ItemName) or not exists (Select 1 from MatList m Where m.MatName = "
       "u.MatName and m.MatNo = u.STKNo)"},
      {"discounted categories from 100 up",
       "Select count(*) from MenuType Where TypeNo >= 100 and Discount <> 0"},
      {"discounts out of range", "Select count(*) from MenuType Where Discount < 0 or Discount >= 100"},
      {"texts wider than their columns",
       "Select count(*) from MenuItem Where length(ItemName) > 40 or length(ItemType) > 2 or "
       "length(KPtype) > 4 or length(OpenCode) > 1 or length(ItemCode) > 20 or "
       "length(CtrlFlag) > 10 or length(AvailTime) > 30 or length(Remark) > 40"},
      {"NULL control codes", "Select count(*) from MenuItem Where CtrlFlag is NULL"},
      {"line breaks in names",
       "Select count(*) from MenuItem Where ItemName like '%' || char(10) || '%' or ItemName "
       "like '%' || char(13) || '%'"},
      {"lower-case codes", "Select count(*) from MenuItem Where ItemType <> upper(ItemType) or "
                           "KPtype <> upper(KPtype)"},
      {"unknown departments",
       "Select count(*) from MenuItem Where KPtype not in ('', 'P', 'DO', 'NI') and "
       "replace(KPtype, '-', '') not in (Select Code from xxCODE Where CodeType = 'KPTYPE')"},
  };
  for (const auto& v : violations) EXPECT_EQ(count(v.sql), 0) << v.what;

  // The lowest side-item category number must equal MenuVocab::kFirstSideGroupZRX.
  EXPECT_EQ(count("Select min(TypeNo) from MenuItem Where TypeNo > 10000"),
            MenuVocab::kFirstSideGroupZRX);
  QString dscp;
  RecordSet rs = HQConnection()->query(
      "Select Code, Dscp from xxCODE Where CodeType = 'KPTYPE' Order by Code");
  QStringList codes;
  // Code and description are joined as "Code=Dscp", so each contains check matches a department
  // code together with its description.
  for (; !rs.eof(); rs.moveNext()) codes << rs.text(0) + "=" + rs.text(1);
  EXPECT_TRUE(codes.contains("K=廚房部門"));
  EXPECT_TRUE(codes.contains("B=吧檯部門"));
  EXPECT_GE(codes.size(), 4);
}

// Stores outside zone 'XXX' fall into exactly two zones, and exactly one store row is in 'XXX'.
TEST_F(DemoChainTest, StoresInTwoZonesEachWithItsOwnDatabase) {
  RecordSet zones = HQConnection()->query(
      "SELECT distinct ZoneNo  From Store   where zoneno <> 'XXX'    ORDER BY ZoneNo");
  EXPECT_EQ(zones.rowCount(), 2);
  EXPECT_EQ(count("Select count(*) from Store Where ZoneNo = 'XXX'"), 1);

  // The string is filled from the INI's DevRightsCnt before the loop connects to each store.
  App().DAZAZOCNTSTR = ReadIni(dir_.dat() + "/IDPARAM.INI", "PARAM", "DevRightsCnt");
  RecordSet stores = HQConnection()->query("Select StoreID, CompNo from Store Order by StoreID");
  ASSERT_GE(stores.rowCount(), 5);
  // Each store's database file is named after its CompNo in DAT. Once connected, each listed table
  // must have rows, and xxPARAM's StoreID must equal the store's own id, so every connection
  // reaches that store's own database.
  for (; !stores.eof(); stores.moveNext()) {
    const QString id = stores.text(0);
    SCOPED_TRACE(id.toStdString());
    EXPECT_TRUE(QFileInfo(dir_.dat() + "/" + stores.text(1) + ".db").isFile());
    QString fail;
    ASSERT_TRUE(fdZRX_ConnetStoreDB(id, fail)) << fail.toStdString();
    Connection* s = StoreConnection();
    for (const char* table : {"Shift", "RptTimeSet", "xxCODE", "TblArea", "TblInfo", "MenuItem"})
      EXPECT_GT(Val(s->query(QStringLiteral("Select count(*) from %1").arg(table)).text(0)), 0)
          << table;
    EXPECT_EQ(s->query("Select ParamValue from xxPARAM Where ParamID = 'StoreID'").text(0), id);
  }
  // The repair of a store's overrides finds the store databases through ID_APSYS.
  EXPECT_TRUE(scalar("select adocntstr from id_apsys where apid = 'QJ' ").contains("[DBNAME]"));
}

// A fresh start shows what the program is for: the store check (and the store menus) differ
// from store to store, the price-change tab has a dated batch, the promotion window current
// promotions.
TEST_F(DemoChainTest, StoresDifferAsTheStoreCheckShowsThem) {
  // Each case names a store, a menu item and the cell the store check must show for that pair.
  const struct {
    const char* store;
    const char* item;
    const char* cell;  // "" not sold, "Y" head-office price, else the store's price
  } cases[] = {
      {"A02", "松露野菇燉飯", "Y"},   // the category only this store sells
      {"A01", "松露野菇燉飯", ""},
      {"B03", "松露野菇燉飯", ""},
      {"B02", "芒果冰", ""},          // an item the store does not sell
      {"A01", "芒果冰", "Y"},
      {"A02", "紅燒牛肉麵", "200"},   // a store price
      {"A01", "紅燒牛肉麵", "Y"},
      {"B01", "台灣啤酒", ""},        // a category the store does not sell
  };
  // The cells as the store check works them out, from the menu its page lists.
  StoreCheckPage page(nullptr);
  // FillItems loads the menu the page lists. StoreCheckCells returns one cell per menu item, at
  // the same index as menu.items.
  ASSERT_TRUE(page.FillItems());
  const StoreCheckMenu& menu = page.menu();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.store) + " " + c.item);
    std::vector<MenuSSRow> rows;
    ASSERT_TRUE(ReadStoreMenuSS(c.store, rows));
    const std::vector<QString> cells = StoreCheckCells(menu, rows);
    std::size_t i = 0;
    while (i < menu.items.size() && menu.items[i].ItemName != QString::fromUtf8(c.item)) ++i;
    ASSERT_LT(i, menu.items.size());
    EXPECT_EQ(cells[i], QString::fromUtf8(c.cell));
  }
  // Only one store of the store list sells the store's own category.
  EXPECT_EQ(count("Select count(*) from Store s Where s.ZoneNo <> 'XXX' and not exists (Select 1 "
                  "from MenuSS o Where o.StoreID = s.StoreID and o.TypeNo = 32 and o.ItemName = '' "
                  "and o.NoSale <> '')"),
            1);
}

// Dates are compared as "yyyy/MM/dd" strings, which sort like the dates they hold. At least three
// price changes start after today, and one distinct DateB||DateE pair means they form a single
// batch. At least two promotions run through today.
TEST_F(DemoChainTest, DatedPriceChangeAndCurrentPromotions) {
  const QString today = QDate::currentDate().toString("yyyy/MM/dd");
  EXPECT_GE(count("Select count(*) from PriceChange Where DateB > '" + today +
                  "' and DateE < '9999/99/99'"),
            3);
  EXPECT_EQ(count("Select count(distinct DateB || DateE) from PriceChange"), 1);
  EXPECT_GE(count("Select count(*) from PROMOL2 Where PDateB <= '" + today + "' and PDateE >= '" +
                  today + "'"),
            2);
  // The promotion window's button shows.
  EXPECT_EQ(scalar("Select ParamValue from xxPARAM Where ParamID = 'ItemPromo'"), "Y");
}

// ScriptedPrompts records every question asked. On a freshly built chain, the schema upgrade and
// the NULL CtrlFlag cleanup must ask nothing, write nothing to the error output and add no xxAPLOG
// rows.
TEST_F(DemoChainTest, ProgramUpgradeFindsNothingToDo) {
  ScriptedPrompts prompts;
  RunMenuSchemaUpgrade(true);
  ClearNullCtrlFlag();
  EXPECT_TRUE(prompts.asked.isEmpty());
  EXPECT_TRUE(dir_.readErr().isEmpty());
  EXPECT_EQ(count("Select count(*) from xxAPLOG"), 0);
  // The development identity may run the program.
  EXPECT_EQ(count("Select count(*) from ID_Right Where GrpID = 'DEV' and APID = 'QJ' and "
                  "ProgID = 'ZRX0103' and RFlag <> 'N'"),
            1);
}

// The fingerprint joins the item count, the sum of Price1 and the largest ItemName with '/'. For
// example, 300 items summing to 45000 give "300/45000/<name>". The connection is dropped before
// the rebuild and reopened afterwards with the same gcnt_.
TEST_F(DemoChainTest, RebuildingGivesTheSameChain) {
  const QString before = scalar("Select count(*) || '/' || sum(Price1) || '/' || max(ItemName) "
                                "from MenuItem");
  SetHQConnection(nullptr);
  QString error;
  ASSERT_TRUE(MakeDemoChain(dir_.dat(), &error)) << error.toStdString();
  SetHQConnection(Connection::open(gcnt_));
  ASSERT_TRUE(HQConnection());
  EXPECT_EQ(scalar("Select count(*) || '/' || sum(Price1) || '/' || max(ItemName) from MenuItem"),
            before);
  EXPECT_EQ(count("Select count(*) from Store"), 8);
}

// A plain file sits where the path needs a folder, so DAT cannot be created there. MakeDemoChain
// must fail and fill in the error.
TEST(DemoChain, UnwritableFolderIsReported) {
  TempProgramDir dir;
  QFile blocker(dir.root() + "/file");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QString error;
  EXPECT_FALSE(MakeDemoChain(dir.root() + "/file/DAT", &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace

// The table scripts of every database kind are built into the program: the demo chain and a
// new head-office database need no sql folder beside the program or a source tree.
TEST(BuiltInTableScripts, EveryDatabaseKindIsInTheProgram) {
  // The script list must match exactly, in this order. SqlScriptDir gives a Qt resource path for
  // each kind it knows and an empty string for any other, such as "oracle". Reading one resource
  // shows the script text really is built in.
  EXPECT_EQ(BuiltInSqlScripts(), QStringList({"postgresql/head_office.sql", "postgresql/store.sql",
                                              "sqlserver/head_office.sql"}));
  EXPECT_EQ(SqlScriptDir("postgresql"), ":/sql/postgresql");
  EXPECT_EQ(SqlScriptDir("sqlserver"), ":/sql/sqlserver");
  EXPECT_EQ(SqlScriptDir("oracle"), "");
  QFile script(":/sql/sqlserver/head_office.sql");
  ASSERT_TRUE(script.open(QIODevice::ReadOnly));
  EXPECT_TRUE(script.readAll().contains("CREATE TABLE MenuType"));
}
