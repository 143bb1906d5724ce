#pragma once
// The bulk operations on store overrides behind the store buttons of the tab "轉出分店SS檔":
// copying, repairing and clearing one store's MenuSS rows, adding a code to the databases of
// several stores, and removing side items whose set item is gone. The page asks the questions
// and calls these; the messages and log lines of the operations themselves are written here.
#include <QString>
#include <QStringList>

// Replaces the target store's MenuSS rows by copies of the source store's (all columns, in RNo
// order) in one transaction. When a row cannot be written the run log gets
// "MenuSS新增失敗，店代號：<target> 類別：<TypeNo>-<ItemName>" and everything is rolled back:
// the target keeps its rows. False on any failure (Err() holds the reason).
bool CopyStoreMenuSS(const QString& sourceID, const QString& targetID);

// Deletes all MenuSS rows of a store (material overrides stay). False on a database error.
bool DeleteStoreMenuSS(const QString& storeID);

// The connection string of a store's database from the ID_APSYS template: every "[DBNAME]"
// replaced by the database name and, when the template has none, the password appended
// (";PWD=" for the head-office kind "PG_SQL", ";password=" for the others; both searches
// case-sensitive).
QString StoreTemplateConnStr(const QString& adocntstr, const QString& dbName,
                             const QString& password, const QString& dbKind);

// The store-database password of the ID_APSYS template: DBPWD unscrambled with Encrypt and the
// key ConnSettingsName, or the default store password (DefaultStoreDbPassword) without one.
QString StoreTemplatePassword(const QString& dbpwd);

// How a repair of a store's overrides (UpdateMenuSS) ended.
enum class RepairResult {
  Completed,   // every store item was looked at and every change written
  Stopped,     // ended early with a message in frmSure (missing settings, no connection, no menu)
  Incomplete,  // went through every item, but some overrides could not be written (run log)
  Failed,      // an unexpected database error (in Err(), logged by the caller)
};

// Brings the kitchen departments a store has set in its own database into its MenuSS rows:
// an override whose KPtype differs gets the store's KPtype; an item without an override whose
// head-office KPtype differs gets a new override carrying the store's item values. Messages in
// frmSure end the routine early; run-log lines name every change and the count. *unwritten
// (when given) receives the number of overrides that could not be written.
RepairResult UpdateMenuSS(const QString& storeID, int* unwritten = nullptr);

// What 新增各店代碼 did for the stores it was given.
struct StoreCodeResult {
  QStringList written;  // stores whose database got the code
  // One line per store that did not get it: the store ID and why ("S3: 沒有該分店的資料庫名稱").
  QStringList notWritten;
};

// Adds the code (CodeType, Code, Dscp) to the xxCODE table of each store's database in turn. A
// store without a database name, or whose database cannot be opened, is passed over and named
// in the result with the reason; a failed write is also told in frmSure and the application
// log (program ID progID, action "新增各店代碼") as it happens. The loop always goes on.
StoreCodeResult AddStoreCode(const QStringList& storeIDs, const QString& codeType,
                             const QString& code, const QString& dscp, const QString& progID);

// Deletes the side items (category above 10000) whose Remark names no item of an ordinary
// category (below 10000). *anySide tells whether there was any side item. MenuSS rows of the
// removed items stay. False on a database error.
bool DeleteUnusedSideItems(bool* anySide);
