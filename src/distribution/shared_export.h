#pragma once
// The shared data file StoreMenu.txt: the head-office menu without store overrides, the
// material list and usage, shifts, codes and report time slots, in TABLECSV sections.
// Window-free: the tab "轉出共用資料" and the command line both run it.
#include <QDateTime>
#include <QString>
#include <QStringList>

// The data types to export (the tab's check boxes).
struct SharedExportOptions {
  bool menu = false;        // "轉出MENU": MENUTYPE, MENUITEM, MENUNOTE
  bool xxCode = false;      // "轉出代碼檔"
  bool shift = false;       // "轉出班別檔"
  bool rptTimeSet = false;  // "轉出時段檔"
  bool matList = false;     // "轉出物料檔"
  bool matUsage = false;    // "轉出用料設定檔"

  bool any() const { return menu || xxCode || shift || rptTimeSet || matList || matUsage; }
};

enum class SharedExportStatus {
  Done,              // the file is written; message "轉出完成"
  NoFolder,          // "未設定存放目錄的位置"
  FolderNotCreated,  // "無法建立轉出目錄(" + folder + ")"
  NothingTicked,     // "請勾選要轉出的資料類型"
  FolderBusy,        // another export into the folder runs and the user stopped this one
  Failed,            // a database or file error; Err() holds it, message says what failed
};

struct SharedExportResult {
  SharedExportStatus status = SharedExportStatus::Failed;
  QString message;  // the status-line text of every outcome
  QString path;     // the file written (Done only)
};

// The file name inside the export folder.
inline QString SharedExportFileName() { return QStringLiteral("StoreMenu.txt"); }

// The routine name under which export errors are logged.
inline QString SharedExportErrorName() {
  return QStringLiteral("fmZRX0103_cmdExportSharedData_Click");
}

// Checks the folder (trimmed; created when missing) and the options in that order, then
// writes folder/StoreMenu.txt in one go: the complete file replaces the old one only when
// everything was read and encoded, so a failure never leaves a half-written file. Logs
// nothing; on Failed, Err() holds the error for the caller to log. `now` stamps the
// FILEDATE_ line (the current time when invalid).
SharedExportResult ExportSharedData(const QString& folder, const SharedExportOptions& options,
                                    const QDateTime& now = QDateTime());

// The same for callers without a window: "" on success, otherwise the message. A database or
// file error is also recorded in the error file under SharedExportErrorName().
QString RunSharedExport(const QString& folder, const SharedExportOptions& options);

// The lines of the file (FILEDATE_ line first), read from the head-office database.
// False with Err() set when a query fails.
bool BuildSharedExportLines(const SharedExportOptions& options, const QDateTime& now,
                            QStringList& lines);

// "FILEDATE_" + the display date of `now` + " HH:mm:ss".
QString SharedExportDateLine(const QDateTime& now);
