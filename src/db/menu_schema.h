#pragma once
// The per-store tables the program creates itself (MenuSS, MatSS, MatListSS, PriceChange)
// and the schema upgrades the main window runs while it initialises. Statements take their
// PostgreSQL text when UsesPgText(), the SQL Server text otherwise.
#include <QString>

class Connection;

// True when "Select count(*) from <table> Where 1 <> 1 " runs without error on c; false when
// c is absent or not open.
bool fdQJV_DBTableExists(Connection* c, const QString& table);

// Create the table with its indexes on HQConnection() when it does not exist. True when the
// table exists or was created; a failed creation is logged and shown under
// "fmZRX0103_AddTable_MenuSS", "fmZRX0103_AddTable_MatSS", "fmZRX0110_AddTable_MatListSS".
bool AddTable_MenuSS();
bool AddTable_MatSS();
bool AddTable_MatListSS();
// Adds MenuSS.ItemNo; the error of a database that already has it is ignored.
void AddField_MenuSS();
// Widens MenuItem.AvailTime to 30 and, while the price-change tab is visible, creates
// PriceChange with its indexes or adds its ImgFile column. Errors of single statements are
// ignored.
void CheckTable(bool priceChangeTabVisible);

// The upgrade steps of the main window's initialisation in their order: MenuSS, MatSS,
// MenuSS.ItemNo, MatListSS, CheckTable. A failed creation of MenuSS or MatSS also writes
// "無法新增Table-MenuSS" / "無法新增Table-MatSS" to the run log and the application log;
// start-up carries on.
void RunMenuSchemaUpgrade(bool priceChangeTabVisible);
// The same steps on another connection with the given dialect (PostgreSQL text when pgText).
void UpgradeMenuTables(Connection* c, bool pgText, bool priceChangeTabVisible);
// The last step of initialisation: NULL control codes become empty texts (errors ignored).
void ClearNullCtrlFlag();

// The statement texts, for the dialect of pg (PostgreSQL text) or SQL Server.
QString MenuSSCreateSql(bool pg);
QString MatSSCreateSql(bool pg);
QString MatListSSCreateSql(bool pg);
QString PriceChangeCreateSql(bool pg);
