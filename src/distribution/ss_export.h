#pragma once
// The SS file export: one file per store ("SS" + YYYYMMDD + "_" + store ID + ".txt" in the
// StoreSS folder below the FTP root) with the head-office menu, the store's overrides applied,
// and on request materials and tables of the store's own database. The tab and the command
// line both run it through RunSSExport.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class SSFileBuilder;
struct SSMenuSource;
struct SSRunMenu;
struct SSStoreMenu;

// Which optional parts of the SS file are exported.
struct SSExportOptions {
  bool exportCode = false;        // "轉出代碼": TABLECSV_XXCODE from the store database
  bool exportShift = false;       // "轉出班別": TABLECSV_SHIFT
  bool exportReportTime = false;  // "轉出時段": TABLECSV_RPTTIMESET
  bool exportTable = false;       // "轉出桌號": TABLECSV_TBLAREA and TABLECSV_TBLINFO
  bool exportMat = false;         // "轉出物料": TABLECSV_MATLIST and TABLECSV_MATUSAGE
  bool noMenuNote = false;        // "不含口味設定": no TABLECSV_MENUNOTE
  bool exportAvailQty = false;    // "轉出可售數量": AvailQty in MENUITEM (also when CustApp is CXA)

  bool usesStoreDatabase() const {
    return exportCode || exportShift || exportReportTime || exportTable;
  }
};

// True when the SS files carry available quantities: the option ticked or CustApp "CXA".
bool SSWithAvailQty(const SSExportOptions& options);

// One store's menu as its SS file written with options would give it: the head-office menu
// read as the export reads it (the export's removal of orphan items and notes, which writes to
// the database, is not run: those rows are left out in memory) and the store's override rows
// selected by the export's own code.
// Materials are selected when options.exportMat is set. False after a query error (in Err()).
bool ReadSSStoreMenu(const QString& storeID, const SSExportOptions& options, SSMenuSource& source,
                     SSStoreMenu& menu);

// Reads the head-office menu into an export run's menu (ss_run_menu.h) as the export reads it
// (the rows its clean-up deletes left out in memory). False after a query error (in Err()).
bool ReadSSRunMenu(const SSExportOptions& options, SSRunMenu& menu);

// One store's SS file composed in memory from the run's menu, exactly as the export writes it:
// the store's override rows read and applied and, when options ask for them, the sections of
// the store's own database (its connection opened, with the export's retry and message, and
// closed again). With logSideItems the side items left out are written to the run log. False
// after an error (logged under the export's name) or when the head office has no category.
bool ComposeSSFile(const SSRunMenu& run, const QString& storeID, const SSExportOptions& options,
                   SSFileBuilder& file, bool logSideItems);

// The file name of a store's SS file: "SS" + YYYYMMDD + "_" + store ID + ".txt".
QString SSFileName(const QDate& useDate, const QString& storeID);

// Writes one store's SS file into folder (which ends with a separator). True when the file was
// written completely; false without a file for a store ID that cannot stand in a file name; fileName gets the file name without folder in any case. Reads the
// head-office menu itself; a run over many stores uses RunSSExport, which reads it once.
bool ExportSSMenuFile(const QString& folder, const QDate& useDate, const QString& storeID,
                      const SSExportOptions& options, QString& fileName);

struct SSExportResult {
  QString folder;       // the target folder (FTP root + "StoreSS" + separator)
  QStringList written;  // file names written
  QStringList failed;   // file names of the stores that failed
  QStringList skipped;  // IDs of the stores whose ID cannot stand in a file name (no file)
  QString error;        // set when the target folder could not be created (nothing exported)
  bool stopped = false;     // the head-office connection was lost: the run stopped there
  QStringList notWritten;   // IDs of the stores left without a file when the run stopped
  QStringList notAttempted;  // of those, the stores the run did not come to
};

// What the box at the end of a run says: where the files went, how many were written, and the
// files that failed and the stores skipped (with the reason of the skip).
QString SSExportSummary(const SSExportResult& result);

// The message of a run stopped by the loss of the head-office connection, and its status line.
QString SSExportStoppedMessage(int writtenCount, const QStringList& notWritten);
extern const QString SSExportStoppedStatus;

// The export run after the checks (export_checks.h) passed, for the stores given, in order:
// prepares the target folder below ftpRoot, removes outdated SS files, removes orphan items
// and notes (ClearMiscMenu), reads the head-office menu and composes its value lines once,
// writes each store's file (those lines, with the rows its overrides change composed afresh),
// keeps a copy of it for later previews (ss_sent_files.h) and logs each store's result in the application log (a failure also in the run log). A store
// whose ID cannot stand in a file name (CheckStoreIDForFileName) is skipped with its message. status
// receives every status-line text, from "開始轉出檔案,請稍待..." through "開始轉出" + store +
// "的MENU" to "轉檔作業完成". Messages of unreachable store databases go through SureMsg.
// When the head-office connection is lost the run stops at that store with one message
// (SSExportStoppedMessage, through MsgBox) and the status line SSExportStoppedStatus.
SSExportResult RunSSExport(const QString& ftpRoot, const QDate& useDate, const QStringList& stores,
                           const SSExportOptions& options,
                           const std::function<void(const QString&)>& status = {});
