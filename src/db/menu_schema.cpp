/*
 * Creates the per-store menu tables and applies schema upgrades on a connection, choosing
 * PostgreSQL or SQL Server statement texts by the pg flag. The public functions bind
 * HQConnection() and UsesPgText() to namespace helpers that take the connection and dialect as
 * arguments, so UpgradeMenuTables can run the same steps on any connection. A table counts as
 * present when a query that can return no rows still opens on it. Table creation logs its
 * failures, while the column and index steps drop their statement errors. UpgradeMenuTables fixes
 * the order: MenuSS, MatSS, the MenuSS.ItemNo column, MatListSS, then the MenuItem and PriceChange
 * checks.
 */
#include "db/menu_schema.h"

#include "common/err.h"
#include "common/errlog.h"
#include "common/logs.h"
#include "db/adodb.h"
#include "db/connection.h"

namespace {

// Runs the statements in order; stops at the first failure (the error stays in Err()).
bool execAll(Connection* c, const QStringList& statements) {
  // Statements run without a transaction, so the ones before a failure stay applied. For example,
  // if the second index fails, the table and the first index remain.
  for (const QString& sql : statements)
    if (c->exec(sql) < 0) return false;
  return true;
}

// Creates a table and its indexes when the table is missing; a failure is logged and shown
// under routine.
bool addTable(Connection* c, const QString& table, const QString& createSql,
              const QStringList& indexes, const QString& routine) {
  // An existing table ends the call at once, and no statement runs. The check needs an open
  // connection, so a missing or closed connection falls through to the error below.
  if (c && c->isOpen() && fdQJV_DBTableExists(c, table)) return true;
  // Only a connection that is missing or not open reaches here. An open connection gets here only
  // when the table was not found.
  if (!c || !c->isOpen()) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    LogError(routine);
    return false;
  }
  // The CREATE statement goes first, and the index statements follow in the order given, because
  // every index refers to the new table.
  if (!execAll(c, QStringList{createSql} + indexes)) {
    LogError(routine);
    return false;
  }
  return true;
}

// Indexes on (StoreID, TypeNo) and (StoreID, TypeNo, ItemName). The last argument is the routine
// name under which a failed creation is logged.
bool addMenuSS(Connection* c, bool pg) {
  return addTable(c, QStringLiteral("MenuSS"), MenuSSCreateSql(pg),
                  {QStringLiteral(" CREATE INDEX idx_MenuSS1 ON MenuSS (StoreID ,TypeNo ) "),
                   QStringLiteral(" CREATE INDEX idx_MenuSS2 ON MenuSS (StoreID ,TypeNo , ItemName) ")},
                  QStringLiteral("fmZRX0103_AddTable_MenuSS"));
}

bool addMatSS(Connection* c, bool pg) {
  return addTable(c, QStringLiteral("MatSS"), MatSSCreateSql(pg),
                  {QStringLiteral(" CREATE INDEX idx_MatSS1 ON MatSS (StoreID ,ItemName ) "),
                   QStringLiteral(" CREATE INDEX idx_MatSS2 ON MatSS (StoreID ,ItemName , MatName) ")},
                  QStringLiteral("fmZRX0103_AddTable_MatSS"));
}

bool addMatListSS(Connection* c, bool pg) {
  return addTable(c, QStringLiteral("MatListSS"), MatListSSCreateSql(pg),
                  {QStringLiteral(" CREATE INDEX idx_MatListSS ON MatListSS (StoreID ,MatName ) ")},
                  QStringLiteral("fmZRX0110_AddTable_MatListSS"));
}

// The result of exec is dropped. When the column already exists, the statement fails and Err()
// keeps that error, but nothing is logged. PostgreSQL takes "ADD COLUMN ... integer" and SQL
// Server takes "ADD ... int".
void addFieldMenuSS(Connection* c, bool pg) {
  if (!c || !c->isOpen()) return;
  c->exec(pg ? QStringLiteral("ALTER TABLE MenuSS ADD COLUMN ItemNo integer NULL")
             : QStringLiteral("ALTER TABLE MenuSS ADD ItemNo int NULL "));
}

// Only a missing connection is logged here, under "fmZRX0103_CheckTable". Each statement below
// ignores its own failure.
void checkTable(Connection* c, bool pg, bool priceChangeTabVisible) {
  if (!c || !c->isOpen()) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    LogError(QStringLiteral("fmZRX0103_CheckTable"));
    return;
  }
  // The two dialects differ in syntax. PostgreSQL changes the type with "TYPE", while SQL Server
  // restates the type and its NULL option.
  c->exec(pg ? QStringLiteral("Alter Table MenuItem Alter Column AvailTime TYPE varchar(30) ")
             : QStringLiteral("Alter Table MenuItem Alter Column AvailTime varchar(30) NULL"));
  // Everything about PriceChange runs only while the price-change tab is visible.
  if (!priceChangeTabVisible) return;
  // This uses the same test as fdQJV_DBTableExists, a WHERE clause that is always false, so no
  // rows are read. The query opens only when PriceChange can be selected from.
  const bool exists =
      c->query(QStringLiteral("Select  * from PriceChange ") + QStringLiteral(" Where 1 <> 1 ")).isOpen();
  // An existing table gets the imgfile column. When the column is already there the ALTER fails
  // and that failure is ignored. A table made by PriceChangeCreateSql already has ImgFile.
  if (exists) {
    c->exec(QStringLiteral("Alter Table PriceChange Add imgfile varchar(40) NULL"));
    return;
  }
  // A new table gets its three indexes: item key (TypeNo, ItemName), start date and end date. Each
  // exec result is dropped.
  c->exec(PriceChangeCreateSql(pg));
  c->exec(QStringLiteral(" CREATE INDEX idx_PriceChange_ItemKey ON PriceChange (TypeNo , ItemName) "));
  c->exec(QStringLiteral(" CREATE INDEX idx_PriceChange_DateB ON PriceChange (DateB) "));
  c->exec(QStringLiteral(" CREATE INDEX idx_PriceChange_DateE ON PriceChange (DateE) "));
}

// Writes the same message to the run log and to the application log, tagged with "ZRX" and the
// action text.
void reportNotCreated(const QString& table) {
  const QString msg = QStringLiteral("無法新增Table-") + table;
  WriteLog(msg);
  WriteAPLog(QStringLiteral("ZRX"), QStringLiteral("修改資料庫"), msg);
}

}  // namespace

// "Where 1 <> 1" never matches, so the query reads no rows and only tests that the table name
// resolves. Any other query error also gives false. The table name is placed into the text as
// given.
bool fdQJV_DBTableExists(Connection* c, const QString& table) {
  if (!c || !c->isOpen()) return false;
  return c->query(QStringLiteral("Select count(*) from ") + table + QStringLiteral(" Where 1 <> 1 "))
      .isOpen();
}

// In both dialects RNo is an auto-numbered primary key: serial in PostgreSQL, IDENTITY(1,1) with a
// named constraint in SQL Server. Prices are numeric(15,4) or money. The table has no ItemNo
// column; addFieldMenuSS adds it afterwards.
QString MenuSSCreateSql(bool pg) {
  if (pg)
    return QStringLiteral(
        "CREATE TABLE MenuSS ("
        " RNo serial PRIMARY KEY,"
        " StoreID varchar(12) NULL,"
        " TypeNo integer NULL,"
        " ItemName varchar(40) NULL,"
        " NoSale varchar(10) NULL,"
        " Price1 numeric(15,4) NULL,"
        " Price2 numeric(15,4) NULL,"
        " Price3 numeric(15,4) NULL,"
        " KPType varchar(5) NULL,"
        " ImgFile varchar(20),"
        " CtrlFlag varchar(10),"
        " AvailTime varchar(10),"
        " Opt1 varchar(20),"
        " opt2 varchar(20),"
        " Remark varchar(40) NULL,"
        " FileDate timestamp NULL,"
        " UpdDate timestamp NULL)");
  // The SQL Server text writes names and types in brackets and declares the primary key as the
  // constraint PKey_MenuSS.
  return QStringLiteral(
      "CREATE TABLE MenuSS ("
      " [RNo] [int] IDENTITY (1, 1) NOT NULL ,"
      " [StoreID] [nvarchar] (12) NULL ,"
      " [TypeNo] [int] NULL ,"
      " [ItemName] [nvarchar] (40) NULL ,"
      " [NoSale] [nvarchar] (10) NULL ,"
      " [Price1] [money] NULL ,"
      " [Price2] [money] NULL ,"
      " [Price3] [money] NULL ,"
      " [KPtype] [nvarchar] (4) NULL ,"
      " [ImgFile] [nvarchar] (20) NULL ,"
      " [CtrlFlag] [varchar] (10) NULL ,"
      " [AvailTime] [varchar] (10) NULL ,"
      " [Opt1] [varchar] (10) NULL ,"
      " [Opt2] [varchar] (10) NULL ,"
      " [Remark] [nvarchar] (40) NULL ,"
      " [FileDate] [datetime] NULL ,"
      " [UpdDate] [datetime] NULL ,"
      " CONSTRAINT [PKey_MenuSS] PRIMARY KEY ([RNo]))");
}

// Same RNo, StoreID and FileDate/UpdDate layout as MenuSS. The five usage quantities UQty1 to
// UQty5 are decimal(9,4) in both dialects.
QString MatSSCreateSql(bool pg) {
  if (pg)
    return QStringLiteral(
        "CREATE TABLE MatSS ("
        " RNo serial PRIMARY KEY,"
        " StoreID varchar(12) NULL,"
        " ItemName varchar(40),"
        " MatName varchar(40),"
        " SubMatName varchar(40),"
        " SubStkNo varchar(24) NULL,"
        " UQty1 decimal(9, 4) NULL,"
        " UQty2 decimal(9, 4) NULL,"
        " UQty3 decimal(9, 4) NULL,"
        " UQty4 decimal(9, 4) NULL,"
        " UQty5 decimal(9, 4) NULL,"
        " Remark varchar(40) NULL,"
        " FileDate timestamp NULL,"
        " UpdDate timestamp NULL)");
  return QStringLiteral(
      "CREATE TABLE MatSS ("
      " [RNo] [int] IDENTITY (1, 1) NOT NULL ,"
      " [StoreID] [nvarchar] (12) NULL ,"
      " [ItemName] [nvarchar] (40) NULL ,"
      " [MatName] [nvarchar] (40) NULL ,"
      " [SubMatName] [nvarchar] (40) NULL ,"
      " [SubStkNo] [nvarchar] (24) NULL ,"
      " [UQty1] [decimal](9, 4) NULL ,"
      " [UQty2] [decimal](9, 4) NULL ,"
      " [UQty3] [decimal](9, 4) NULL ,"
      " [UQty4] [decimal](9, 4) NULL ,"
      " [UQty5] [decimal](9, 4) NULL ,"
      " [Remark] [nvarchar] (40) NULL ,"
      " [FileDate] [datetime] NULL ,"
      " [UpdDate] [datetime] NULL ,"
      " CONSTRAINT [PKey_MatSS] PRIMARY KEY ([RNo]))");
}

// Material list per store. MatPrice is numeric(15,4) in PostgreSQL and money in SQL Server.
QString MatListSSCreateSql(bool pg) {
  if (pg)
    return QStringLiteral(
        "CREATE TABLE MatListSS ("
        " RNo serial PRIMARY KEY,"
        " StoreID varchar(12) NULL,"
        " MatName varchar(40),"
        " MatNo varchar(40),"
        " NoSend varchar(10) NULL,"
        " MatPrice numeric(15,4) NULL,"
        " Remark varchar(40) NULL,"
        " FileDate timestamp NULL,"
        " UpdDate timestamp NULL)");
  return QStringLiteral(
      "CREATE TABLE MatListSS ("
      " [RNo] [int] IDENTITY (1, 1) NOT NULL ,"
      " [StoreID] [nvarchar] (12) NULL ,"
      " [MatName] [nvarchar] (40) NULL ,"
      " [MatNo] [nvarchar] (40) NULL ,"
      " [NoSend] [nvarchar] (10) NULL ,"
      " [MatPrice] [money] NULL ,"
      " [Remark] [nvarchar] (40) NULL ,"
      " [FileDate] [datetime] NULL ,"
      " [UpdDate] [datetime] NULL ,"
      " CONSTRAINT [PKey_MatListSS] PRIMARY KEY ([RNo]))");
}

// Unlike the other tables, ItemNo here is NOT NULL, so every insert must supply it. TypeNo is
// integer in PostgreSQL and smallint in SQL Server.
QString PriceChangeCreateSql(bool pg) {
  if (pg)
    return QStringLiteral(
        "  CREATE TABLE PriceChange ("
        " RNo serial PRIMARY KEY,"
        " DateB timestamp NULL,"
        " DateE timestamp NULL,"
        " TypeNo integer NULL,"
        " ItemNo integer NOT NULL,"
        " ItemName varchar(40),"
        " ItemType varchar(2),"
        " Price1 numeric(15,4) NULL,"
        " Price2 numeric(15,4) NULL,"
        " Price3 numeric(15,4) NULL,"
        " NewPrice1 numeric(15,4) NULL,"
        " NewPrice2 numeric(15,4) NULL,"
        " NewPrice3 numeric(15,4) NULL,"
        " KPtype varchar(4),"
        " OpenCode varchar(1),"
        " ItemCode varchar(20),"
        " AvailTime varchar(10),"
        " CtrlFlag varchar(10),"
        " Price4 numeric(15,4) NULL,"
        " Price5 numeric(15,4) NULL,"
        " NewPrice4 numeric(15,4) NULL,"
        " NewPrice5 numeric(15,4) NULL,"
        " Remark varchar(40) NULL,"
        " ImgFile varchar(40) NULL,"
        " filedate timestamp NULL,"
        " upddate timestamp NULL)");
  return QStringLiteral(
      "  CREATE TABLE PriceChange ("
      " [RNo] [int] IDENTITY (1, 1) NOT NULL ,"
      " [DateB] [datetime] NULL ,"
      " [DateE] [datetime] NULL ,"
      " [TypeNo] [smallint] NULL ,"
      " [ItemNo] [int] NOT NULL ,"
      " [ItemName] [nvarchar] (40) NULL ,"
      " [ItemType] [nvarchar] (2) NULL ,"
      " [Price1] [money] NULL ,"
      " [Price2] [money] NULL ,"
      " [Price3] [money] NULL ,"
      " [NewPrice1] [money] NULL ,"
      " [NewPrice2] [money] NULL ,"
      " [NewPrice3] [money] NULL ,"
      " [KPtype] [nvarchar] (4) NULL ,"
      " [OpenCode] [nvarchar] (1) NULL ,"
      " [ItemCode] [varchar] (20) NULL ,"
      " [AvailTime] [varchar] (10) NULL ,"
      " [CtrlFlag] [varchar] (10) NULL ,"
      " [Price4] [money] NULL ,"
      " [Price5] [money] NULL ,"
      " [NewPrice4] [money] NULL ,"
      " [NewPrice5] [money] NULL ,"
      " [Remark] [nvarchar] (40) NULL ,"
      " [ImgFile] [nvarchar] (40) NULL ,"
      " [FileDate] [datetime] NULL ,"
      " [UpdDate] [datetime] NULL ,"
      " CONSTRAINT [PKeyPriceChange] PRIMARY KEY ([RNo]))");
}

// Each wrapper reads the head-office connection and dialect at the moment it is called.
bool AddTable_MenuSS() { return addMenuSS(HQConnection(), UsesPgText()); }
bool AddTable_MatSS() { return addMatSS(HQConnection(), UsesPgText()); }
bool AddTable_MatListSS() { return addMatListSS(HQConnection(), UsesPgText()); }
void AddField_MenuSS() { addFieldMenuSS(HQConnection(), UsesPgText()); }
void CheckTable(bool priceChangeTabVisible) {
  checkTable(HQConnection(), UsesPgText(), priceChangeTabVisible);
}

// The results of MenuSS and MatSS are reported again through reportNotCreated. The result of
// MatListSS is dropped, although addTable has already logged any failure of it. The ItemNo column
// is added after MenuSS is created, so a table made just now also gets it.
void UpgradeMenuTables(Connection* c, bool pgText, bool priceChangeTabVisible) {
  if (!addMenuSS(c, pgText)) reportNotCreated(QStringLiteral("MenuSS"));
  if (!addMatSS(c, pgText)) reportNotCreated(QStringLiteral("MatSS"));
  addFieldMenuSS(c, pgText);
  addMatListSS(c, pgText);
  checkTable(c, pgText, priceChangeTabVisible);
}

// Uses the head-office connection and its dialect for the shared upgrade steps.
void RunMenuSchemaUpgrade(bool priceChangeTabVisible) {
  UpgradeMenuTables(HQConnection(), UsesPgText(), priceChangeTabVisible);
}

// Only rows whose CtrlFlag is NULL change. A missing connection and a failing statement both pass
// silently.
void ClearNullCtrlFlag() {
  Connection* c = HQConnection();
  if (!c || !c->isOpen()) return;
  c->exec(QStringLiteral("Update MenuItem Set CtrlFlag = '' Where CtrlFlag is NULL "));
}
