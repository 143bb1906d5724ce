/*
 * Writes one SS file per store from a single read of the head-office menu. ReadSSRunMenu reads the
 * menu and composes its value lines once per run. ComposeSSFile applies each store's override rows
 * and, on request, its materials. When any store-database option is ticked, it also appends tables
 * read from the store's own database, through a connection a guard closes on every return.
 * WriteSSFile writes the file and keeps a copy. RunSSExport claims and cleans the folder, reads
 * the source, then goes through the stores in order, sorting each into written, failed or skipped.
 * A lost head-office connection ends the run through StopRun with one message, and store errors
 * are then only recorded quietly.
 */
#include "distribution/ss_export.h"

#include <QCoreApplication>
#include <QDir>

#include "common/app_settings.h"
#include "common/err.h"
#include "common/export_folder_lock.h"
#include "common/errlog.h"
#include "common/logs.h"
#include "common/prompts.h"
#include "common/run_wait.h"
#include "db/adodb.h"
#include "db/connection_limits.h"
#include "distribution/export_checks.h"
#include "distribution/ss_file_sections.h"
#include "distribution/ss_menu_source.h"
#include "distribution/ss_run_menu.h"
#include "distribution/ss_sent_files.h"
#include "distribution/ss_store_menu.h"
#include "distribution/tablecsv.h"
#include "menu/clear_misc_menu.h"
#include "menu/item/item_profiles.h"

namespace {

// Every error of this file is logged under this one name.
const QString kErrorName = QStringLiteral("fmZRX0103_ExportSSMenuFile");

// An error of one store's export; when the head-office connection is gone it is only recorded,
// since the run stops with its own message.
void ReportStoreError() {
  if (HQConnectionLost())
    LogErrorQuiet(kErrorName);
  else
    LogError(kErrorName);
}

bool ReadSource(const SSExportOptions& options, SSMenuSource& source) {
  // Available quantities as SSWithAvailQty decides, menu notes unless noMenuNote is ticked, and
  // materials only with exportMat.
  return ReadSSMenuSource(SSWithAvailQty(options), !options.noMenuNote, options.exportMat, source);
}

void LetScreenRepaint() {
  // Skipped when no application object exists.
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// Opens the store's database, a second time after a pause when the first attempt fails; after
// the second failure the message names the store and the failure.
bool ConnectStoreDatabase(const QString& storeID) {
  QString failText;
  if (fdZRX_ConnetStoreDB(storeID, failText)) return true;
  // Whatever the failed attempt left open is closed before the retry after a 1.5 second pause.
  CloseStoreConnection();
  Wait(1.5);
  LetScreenRepaint();
  if (fdZRX_ConnetStoreDB(storeID, failText)) return true;
  // With the head office gone, no store message is shown: the run stops with its own message.
  if (HQConnectionLost()) return false;
  SureMsg(QStringLiteral("分店資料庫無法連線:") + storeID + QStringLiteral("\r\n") + failText,
          QStringLiteral("N"), QString());
  return false;
}

// The ticked sections of the store's own tables, in file order. False after a query error.
bool AppendStoreDatabaseSections(const SSExportOptions& options, QStringList& out) {
  // The array order is the section order in the file; exportTable alone adds two sections, TBLAREA
  // then TBLINFO.
  const struct {
    bool ticked;
    QString section;
    QString sql;
  } parts[] = {
      {options.exportShift, QStringLiteral("TABLECSV_SHIFT"),
       QStringLiteral("SELECT ShiftID, ShiftName, TimeB, TimeE, Remark") +
           QStringLiteral(" FROM SHIFT  ORDER BY ShiftID ")},
      {options.exportReportTime, QStringLiteral("TABLECSV_RPTTIMESET"),
       QStringLiteral("SELECT ListNo, RptTimeName, TimeB, TimeE, Remark") +
           QStringLiteral("  From RPTTIMESET") + QStringLiteral(" ORDER BY ListNo")},
      {options.exportCode, QStringLiteral("TABLECSV_XXCODE"),
       QStringLiteral("SELECT CodeType, Code, Dscp, Remark, ProgCode ") +
           QStringLiteral(" FROM xxCODE  ORDER BY CodeType, Code")},
      {options.exportTable, QStringLiteral("TABLECSV_TBLAREA"),
       QStringLiteral("SELECT AreaNo, AreaName, Remark") + QStringLiteral(" FROM TBLAREA ORDER BY AreaNo")},
      {options.exportTable, QStringLiteral("TABLECSV_TBLINFO"),
       QStringLiteral("SELECT AreaNo, TblNo, TblName, TblType") +
           QStringLiteral(" , TblSeat, 0 as SeqCount, DispTop, DispLeft") +
           QStringLiteral(" , DispWidth, DispHeight, Remark") +
           QStringLiteral(" From TBLINFO  ORDER BY AreaNo, TblNo")},
  };
  for (const auto& part : parts) {
    if (!part.ticked) continue;
    Connection* store = StoreConnection();
    // Without an open connection, nothing more is added and the result still counts as success.
    if (!store) return true;  // the sections are read only while the store database is open
    RecordSet rs = store->query(part.sql);
    // A query that did not open is an error, while an empty result only leaves its section out.
    if (!rs.isOpen()) return false;
    if (!rs.eof()) SaveDDTable(part.section, rs, out);
  }
  return true;
}

}  // namespace

bool ReadSSRunMenu(const SSExportOptions& options, SSRunMenu& menu) {
  if (!ReadSource(options, menu.source)) return false;
  // The value lines are composed here once, so each store's file reuses them instead of composing
  // the whole menu again.
  menu.lines = ComposeSSLines(menu.source, SSWithAvailQty(options));
  return true;
}

bool ComposeSSFile(const SSRunMenu& run, const QString& storeID, const SSExportOptions& options,
                   SSFileBuilder& file, bool logSideItems) {
  const SSMenuSource& source = run.source;

  const bool storeDatabase = options.usesStoreDatabase();
  // If the connection fails, the return comes before the guard exists, so nothing is closed here.
  if (storeDatabase && !ConnectStoreDatabase(storeID)) return false;
  struct CloseStore {
    bool on;
    ~CloseStore() {
      if (on) CloseStoreConnection();
    }
  } closeStore{storeDatabase};

  // No categories means no file, and no error is reported for it.
  if (source.categories.empty()) return false;

  SSStoreMenu store;
  if (!SelectSSStoreMenu(source, storeID, store)) {
    ReportStoreError();
    return false;
  }
  // Only WriteSSFile passes true, so only a real export writes the side-item lines to the run log.
  if (logSideItems)
    for (const QString& line : store.menu.sideItemLog) WriteLog(line);
  // Materials are selected only when asked for and the head office has any; otherwise the step is
  // skipped without failing.
  const bool withMaterials = options.exportMat && !source.materials.empty();
  if (withMaterials && !SelectSSStoreMaterials(source, storeID, store)) {
    ReportStoreError();
    return false;
  }

  // A store's file is about as long as the head office's (plus the section and column lines).
  file.reserve(run.lines.lineCount + 64, run.lines.byteCount + 64 * 1024);
  AppendStoreMenuSections(run.lines, store, !options.noMenuNote, file);

  if (storeDatabase) {
    QStringList storeLines;
    // The store database's sections follow the menu sections, gathered apart and added only when
    // all queries succeed.
    if (!AppendStoreDatabaseSections(options, storeLines)) {
      ReportStoreError();
      return false;
    }
    file.add(storeLines);
  }
  return true;
}

namespace {

// One store's file from the head-office menu read for the run; the copy kept of it replaces
// the store's earlier one.
bool WriteSSFile(const SSRunMenu& run, const QString& folder, const QDate& useDate,
                 const QString& storeID, const SSExportOptions& options, QString& fileName) {
  // fileName is set before anything can fail, so the caller can log or list the name of a failed
  // store.
  fileName = SSFileName(useDate, storeID);
  const QString path = folder + fileName;
  SSFileBuilder file;
  if (!ComposeSSFile(run, storeID, options, file, true)) return false;

  QString error;
  if (file.write(path, &error)) {
    // A copy is kept only after a complete write.
    KeepSentSSFile(folder, storeID, file.bytes(), path);
    return true;
  }
  // An unencodable text goes only to the run log, so the head-office connection check and error
  // box of ReportStoreError are skipped.
  if (!file.unencodableCharacter().isEmpty()) {
    // A text the stores' code page cannot hold: this store fails, the others go on.
    WriteLog(error);
  } else {
    ReportStoreError();
  }
  return false;
}

// A success goes to the application log only; a failure goes to both the run log and the
// application log.
void LogStoreResult(bool written, const QString& fileName) {
  if (written) {
    WriteAPLog(QStringLiteral("ZRX"), QStringLiteral("SSMenu"), QStringLiteral("成功轉出:") + fileName);
    return;
  }
  const QString msg = QStringLiteral("SSMENU檔轉出失敗,FileName = ") + fileName;
  WriteLog(msg);
  WriteAPLog(QStringLiteral("ZRX"), QStringLiteral("SSMenu"), msg);
}

// Ends a run whose head-office connection was lost before the store at index next was written;
// the stores from index notTried on were not attempted.
void StopRun(const QStringList& stores, int next, int notTried, SSExportResult& result,
             const std::function<void(const QString&)>& say) {
  // Example: with stores A, B, C, D and the loss at index 1 (next 1, notTried 2), notWritten is B,
  // C, D and notAttempted is C, D. A loss while reading the source passes 0 and 0, so both lists
  // hold every store.
  result.stopped = true;
  result.notWritten = stores.mid(next);
  result.notAttempted = stores.mid(notTried);
  const QString msg = SSExportStoppedMessage(int(result.written.size()), result.notWritten);
  WriteLog(msg);
  say(SSExportStoppedStatus);
  MsgBox(msg, MsgIcon::Critical);
}

}  // namespace

bool SSWithAvailQty(const SSExportOptions& options) {
  // The option is ignored when IsProductionProfile accepts the CustApp setting; quantities are
  // then always exported.
  return options.exportAvailQty || IsProductionProfile(App().CustApp);
}

bool ReadSSStoreMenu(const QString& storeID, const SSExportOptions& options, SSMenuSource& source,
                     SSStoreMenu& menu) {
  // The menu is reset first, so a failed read never leaves rows from an earlier call.
  menu = SSStoreMenu();
  if (!ReadSource(options, source)) return false;
  if (!SelectSSStoreMenu(source, storeID, menu)) return false;
  // Without exportMat, the materials step is skipped and the result is true.
  return !options.exportMat || SelectSSStoreMaterials(source, storeID, menu);
}

const QString SSExportStoppedStatus = QStringLiteral("轉檔作業中斷: 總部資料庫連線中斷");

QString SSExportStoppedMessage(int writtenCount, const QStringList& notWritten) {
  // For example, 3 written with B and C unwritten gives "已轉出3家分店, 未轉出2家: B,C" after the first
  // line.
  return QStringLiteral("總部資料庫連線中斷, 轉檔作業停止.\r\n已轉出%1家分店, 未轉出%2家: ")
             .arg(writtenCount)
             .arg(notWritten.size()) +
         notWritten.join(QLatin1Char(','));
}

QString SSExportSummary(const SSExportResult& result) {
  const QString crlf = QStringLiteral("\r\n");
  // A run counts as complete only with no failed file and no skipped store.
  const bool complete = result.failed.isEmpty() && result.skipped.isEmpty();
  QString text = (complete ? QStringLiteral("轉檔作業完成") : QStringLiteral("轉檔作業未全部完成")) +
                 crlf + QStringLiteral("SS檔存放位置: ") + QDir::toNativeSeparators(result.folder) +
                 crlf + QStringLiteral("已轉出 %1 家分店").arg(result.written.size());
  if (!result.failed.isEmpty())
    text += crlf + QStringLiteral("轉出失敗 (原因請見執行記錄檔): ") + result.failed.join(QLatin1Char(','));
  if (!result.skipped.isEmpty())
    text += crlf + QStringLiteral("未轉出 (分店代號不能作為檔名): ") + result.skipped.join(QLatin1Char(','));
  return text;
}

QString SSFileName(const QDate& useDate, const QString& storeID) {
  // Store S01 gives "SS", the date as eight digits (year, month, day), "_S01.txt".
  return QStringLiteral("SS") + useDate.toString(QStringLiteral("yyyyMMdd")) +
         QLatin1Char('_') + storeID + QStringLiteral(".txt");
}

bool ExportSSMenuFile(const QString& folder, const QDate& useDate, const QString& storeID,
                      const SSExportOptions& options, QString& fileName) {
  fileName = SSFileName(useDate, storeID);
  // A non-empty text is the refusal message: it is shown and no file is made.
  const QString refused = CheckStoreIDForFileName(storeID);
  if (!refused.isEmpty()) {
    TellSkippedStore(refused);
    return false;
  }
  SSRunMenu run;
  if (!ReadSSRunMenu(options, run)) {
    // A read error is logged here, while WriteSSFile reports its own errors.
    LogError(kErrorName);
    return false;
  }
  return WriteSSFile(run, folder, useDate, storeID, options, fileName);
}

SSExportResult RunSSExport(const QString& ftpRoot, const QDate& useDate, const QStringList& stores,
                           const SSExportOptions& options,
                           const std::function<void(const QString&)>& status) {
  // The status callback is optional: the default empty function is never called.
  const auto say = [&status](const QString& text) {
    if (status) status(text);
  };
  const QDateTime started = QDateTime::currentDateTime();
  SSExportResult result;
  // If the folder cannot be prepared, result.error holds why and nothing is removed or written.
  if (!PrepareStoreFileFolder(ftpRoot, result.folder, &result.error)) return result;
  // One export at a time into the folder: another one running there is waited for or stops
  // this one, as the user chooses.
  ExportFolderLock lock(result.folder);
  // On refusal, the same text goes into the error state as a file error.
  if (!ClaimExportFolder(lock, &result.error, say)) {
    SetErr(kFileErrorNumber, result.error);
    return result;
  }
  // The outdated and stale SS files are removed only after the folder is claimed.
  RemoveOutdatedFiles(result.folder, QStringLiteral("SS"), QDate::currentDate());
  RemoveStaleTempFiles(result.folder, QStringLiteral("SS"), started);

  say(QStringLiteral("開始轉出檔案,請稍待..."));
  // Orphan items and notes are cleared before the source is read.
  ClearMiscMenu();
  SSRunMenu run;
  const bool sourceRead = ReadSSRunMenu(options, run);
  // A read error without a lost connection does not end the run: every store with an acceptable ID
  // is then listed as failed.
  if (!sourceRead) {
    if (HQConnectionLost()) {
      LogErrorQuiet(kErrorName);
      StopRun(stores, 0, 0, result, say);
      return result;
    }
    LogError(kErrorName);
  }

  for (int i = 0; i < stores.size(); ++i) {
    const QString& storeID = stores.at(i);
    say(QStringLiteral("開始轉出") + storeID + QStringLiteral("的MENU"));
    // The lock is refreshed once per store, so the lock is kept current during a long run.
    lock.refresh();
    const QString refused = CheckStoreIDForFileName(storeID);
    if (!refused.isEmpty()) {
      TellSkippedStore(refused);
      result.skipped << storeID;
      continue;
    }
    QString fileName = SSFileName(useDate, storeID);
    // When the source read failed, no store file is attempted.
    const bool written =
        sourceRead && WriteSSFile(run, result.folder, useDate, storeID, options, fileName);
    // The store where the connection was lost is both in failed and first in notWritten.
    if (!written && HQConnectionLost()) {
      result.failed << fileName;
      StopRun(stores, i, i + 1, result, say);
      return result;
    }
    LogStoreResult(written, fileName);
    (written ? result.written : result.failed) << fileName;
  }
  say(QStringLiteral("轉檔作業完成"));
  return result;
}
