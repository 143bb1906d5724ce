/*
 * Turns a parsed command line into one export run without a window and writes its progress and
 * outcome through a BatchConsole. RunBatchExport dispatches on the export kind. The SS and XX runs
 * first pass CheckStoreRun, which reads and resolves the store list, checks the effective date and
 * then the FTP root; they then hand the stores, the date and the root to the export functions,
 * with ProgressSink numbering each store's start line. The effective date defaults to tomorrow,
 * while the FTP root and the shared-data folder fall back to settings and parameters.
 */
#include "app/batch_export.h"

#include "app/batch_menu_merge.h"
#include "app/batch_report.h"
#include "app/batch_price_change.h"
#include "app/batch_window_jobs.h"

#include <QDate>
#include <QDir>
#include <algorithm>
#include <cstdio>

#include "common/err.h"
#include "common/files.h"
#include "common/settings_store.h"
#include "db/adodb.h"
#include "distribution/export_checks.h"
#include "distribution/shared_export.h"
#include "distribution/ss_export.h"
#include "distribution/store_list_query.h"
#include "distribution/xx_files.h"

namespace {

// Each line is flushed as it is written, so output shows up at once when piped or logged and is
// kept if the run is stopped.
void WriteTo(std::FILE* to, const QString& line) {
  std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), to);
  std::fflush(to);
}

QString FTPRootSetting() {
  return ReadSetting(QStringLiteral("ZRX"), QStringLiteral("ZRX"), QStringLiteral("FTPRoot"));
}

QString Param(const QString& id) {
  QString value;
  // A parameter that cannot be read yields an empty string, whatever getParamValue left in value.
  if (!getParamValue(id, value)) value.clear();
  return value;
}

// The export folder of the shared data as the tab starts with it: the UpdateDir parameter,
// else the FTP root setting + "/Update" (none without an FTP root).
QString DefaultUpdateDir() {
  const QString updateDir = Param(QStringLiteral("UpdateDir"));
  if (!updateDir.isEmpty()) return updateDir;
  const QString ftpRoot = FTPRootSetting();
  // Example: FTP root "D:/FTP" gives "D:/FTP/Update", while an empty root gives an empty folder
  // rather than "/Update".
  return ftpRoot.isEmpty() ? QString() : ftpRoot + QStringLiteral("/Update");
}

QDate UseDate(const CommandLine& cl) {
  // Without a valid --use-date the effective date is tomorrow: a run on the 10th exports for the
  // 11th.
  return cl.useDate.isValid() ? cl.useDate : QDate::currentDate().addDays(1);
}

QString FtpRoot(const CommandLine& cl) { return cl.ftpRoot.isEmpty() ? FTPRootSetting() : cl.ftpRoot; }

// The checks of the store file tabs in their order (store list, effective date, FTP root),
// and the stores to export. False after writing the message of the first failure.
bool CheckStoreRun(const CommandLine& cl, const BatchConsole& io, QStringList& stores) {
  if (!ReadBatchStores(cl, io, stores)) return false;
  // Only the first failing check is reported, because the FTP root is checked only after the date
  // has passed.
  QString msg = CheckUseDate(UseDate(cl), QDate::currentDate());
  if (msg.isEmpty()) msg = CheckFTPRoot(FtpRoot(cl));
  if (msg.isEmpty()) return true;
  io.err(msg);
  return false;
}

// A status sink that numbers each store's start line ("[3/200] 開始轉出A03的MENU").
std::function<void(const QString&)> ProgressSink(const BatchConsole& io, const QStringList& stores,
                                                 const QString& startSuffix) {
  // The lambda copies the store list and the suffix but holds io by reference, so the console must
  // outlive the sink. n counts matched start lines and advances only when the text names
  // stores[n], so a store whose start line never comes keeps every later one unnumbered. Example:
  // stores A01,A03 and "開始轉出A01的MENU" print "[1/2] 開始轉出A01的MENU"; any other text is printed as it
  // is.
  return [&io, stores, startSuffix, n = 0](const QString& text) mutable {
    if (n < stores.size() &&
        text == QStringLiteral("開始轉出") + stores[n] + startSuffix) {
      ++n;
      io.out(QStringLiteral("[%1/%2] ").arg(n).arg(stores.size()) + text);
      return;
    }
    io.out(text);
  };
}

int RunSS(const CommandLine& cl, const BatchConsole& io) {
  QStringList stores;
  if (!CheckStoreRun(cl, io, stores)) return kBatchFailed;
  const SSExportResult r =
      RunSSExport(FtpRoot(cl), UseDate(cl), stores, SSExportOptionsOf(cl), ProgressSink(io, stores, QStringLiteral("的MENU")));
  // r.error stops the whole run; per-store failures come in r.failed, and stores the run never
  // reached come in r.notAttempted.
  if (!r.error.isEmpty()) {
    io.err(r.error);
    return kBatchFailed;
  }
  // The failed count in the summary is derived: 10 stores, 7 written and 2 not attempted give 1
  // failed.
  for (const QString& f : r.failed) io.err(QStringLiteral("SSMENU檔轉出失敗,FileName = ") + f);
  // A run stopped by a lost connection did not come to some stores: they did not fail.
  io.out(QStringLiteral("SS files: %1 of %2 stores written, %3 failed, %4 not attempted, folder %5")
             .arg(r.written.size())
             .arg(stores.size())
             .arg(stores.size() - r.written.size() - r.notAttempted.size())
             .arg(r.notAttempted.size())
             .arg(QDir::toNativeSeparators(r.folder)));
  // Stores that were not attempted also fail the run, because written then falls short of the
  // store count.
  return r.written.size() == stores.size() && r.failed.isEmpty() ? kBatchOk : kBatchFailed;
}

int RunShared(const CommandLine& cl, const BatchConsole& io) {
  SharedExportOptions o;
  o.menu = cl.menu;
  o.xxCode = cl.code;
  o.shift = cl.shift;
  o.rptTimeSet = cl.reportTime;
  o.matList = cl.matList;
  o.matUsage = cl.matUsage;
  // Nothing chosen is refused before the folder is looked at, so that a scheduled run that
  // exports nothing leaves no empty folder behind.
  if (!o.any()) {
    io.err(QStringLiteral("請勾選要轉出的資料類型"));
    return kBatchFailed;
  }
  // An empty --folder takes DefaultUpdateDir, and the chosen folder is trimmed before use.
  const QString folder = (cl.folder.isEmpty() ? DefaultUpdateDir() : cl.folder).trimmed();
  const QString msg = RunSharedExport(folder, o);
  if (!msg.isEmpty()) {
    io.err(msg);
    return kBatchFailed;
  }
  io.out(QStringLiteral("轉出完成"));
  io.out(QStringLiteral("Shared data: written ") +
         QDir::toNativeSeparators(QDir(folder).filePath(SharedExportFileName())));
  return kBatchOk;
}

int RunXX(const CommandLine& cl, const BatchConsole& io) {
  QStringList stores;
  if (!CheckStoreRun(cl, io, stores)) return kBatchFailed;
  // Without --xx-file the work file is read; the message for a work file that cannot be saved
  // always names XXWorkFilePath.
  const QString path = cl.xxFile.isEmpty() ? XXWorkFilePath() : cl.xxFile;
  XXData data;
  if (!FileExists(path)) {
    io.err(QStringLiteral("the XX file does not exist: ") + QDir::toNativeSeparators(path));
    return kBatchFailed;
  }
  if (!ReadXXFile(path, data)) {
    io.err(QStringLiteral("the XX file cannot be read: ") + QDir::toNativeSeparators(path));
    return kBatchFailed;
  }
  // The data are checked only after the store, date and FTP root checks, so a bad store list is
  // reported before a bad XX file.
  const QString msg = CheckXXData(data);
  if (!msg.isEmpty()) {
    io.err(msg);
    return kBatchFailed;
  }
  const XXExportResult r = RunXXExport(FtpRoot(cl), UseDate(cl), stores, data,
                                       ProgressSink(io, stores, QStringLiteral("的參數代碼設定檔")));
  // folderMissing is tested before error, so a folder that cannot be created gets its own message.
  if (r.folderMissing) {
    io.err(QStringLiteral("the folder cannot be created: ") + QDir::toNativeSeparators(r.folder));
    return kBatchFailed;
  }
  if (!r.error.isEmpty()) {
    io.err(r.error);
    return kBatchFailed;
  }
  for (const QString& f : r.failed) io.err(QStringLiteral("分店XX檔轉出失敗: ") + f);
  // A work file that was not saved fails the run even when every store was written.
  if (!r.workFileSaved)
    io.err(QStringLiteral("the work file cannot be written: ") +
           QDir::toNativeSeparators(XXWorkFilePath()));
  // Unlike SS there is no not-attempted count: every store not written counts as failed.
  io.out(QStringLiteral("XX files: %1 of %2 stores written, %3 failed, folder %4")
             .arg(r.written.size())
             .arg(stores.size())
             .arg(stores.size() - r.written.size())
             .arg(QDir::toNativeSeparators(r.folder)));
  const bool allWritten = r.written.size() == stores.size() && r.failed.isEmpty();
  return allWritten && r.workFileSaved ? kBatchOk : kBatchFailed;
}

}  // namespace

QString NativePath(const QString& path) { return QDir::toNativeSeparators(path); }

// Only CR LF pairs are replaced; a lone CR or LF stays as it is.
QString OneLine(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  return text;
}

BatchConsole StdConsole() {
  return {[](const QString& line) { WriteTo(stdout, line); },
          [](const QString& line) { WriteTo(stderr, line); }};
}

bool ReadStoreList(QStringList& stores) {
  // Cleared first, so a failed query leaves an empty list.
  stores.clear();
  Connection* db = HQConnection();
  if (!db) return false;
  RecordSet rs = db->query(StoreListQuery());
  if (!rs.isOpen()) return false;
  for (; !rs.eof(); rs.moveNext()) {
    // IDs are trimmed, and blank IDs and repeats are dropped, so the first occurrence in query
    // order is kept.
    const QString id = rs.text(0).trimmed();
    if (!id.isEmpty() && !stores.contains(id)) stores << id;
  }
  return true;
}

QStringList ResolveBatchStores(const CommandLine& cl, const QStringList& storeList,
                               QStringList& unknown) {
  unknown.clear();
  // --all-stores ignores --stores and returns the whole list, which may be empty.
  if (cl.allStores) return storeList;
  QStringList stores;
  for (const QString& wanted : cl.stores) {
    // The lookup ignores letter case but keeps the list's spelling: "a03" becomes "A03", and a
    // store asked for twice appears once.
    const auto it = std::find_if(storeList.begin(), storeList.end(), [&](const QString& id) {
      return id.compare(wanted, Qt::CaseInsensitive) == 0;
    });
    if (it == storeList.end())
      unknown << wanted;
    else if (!stores.contains(*it))
      stores << *it;
  }
  // One unknown store empties the result, so the known stores are not exported either.
  if (!unknown.isEmpty()) stores.clear();
  return stores;
}

int RunBatchExport(const CommandLine& cl, const BatchConsole& io) {
  // SS with --preview runs the preview instead. None, or any value not listed, falls through to
  // kBatchBadCommand.
  switch (cl.exportKind) {
    case BatchExport::SS: return cl.preview ? RunSSPreviewBatch(cl, io) : RunSS(cl, io);
    case BatchExport::Shared: return RunShared(cl, io);
    case BatchExport::XX: return RunXX(cl, io);
    case BatchExport::GenPC: return RunGenPCBatch(cl, io);
    case BatchExport::LoadPC: return RunLoadPCBatch(cl, io);
    case BatchExport::LoadTC: return RunLoadTCBatch(cl, io);
    case BatchExport::PP: return RunBatchPP(cl, io);
    case BatchExport::MergeMenu: return RunMergeMenuBatch(cl, io);
    case BatchExport::Report: return RunReportBatch(cl, io);
    case BatchExport::GenTC: return RunGenTCBatch(cl, io);
    case BatchExport::StoreCheck: return RunStoreCheckBatch(cl, io);
    case BatchExport::StoreMenu: return RunStoreMenuBatch(cl, io);
    case BatchExport::CheckMenu: return RunCheckMenuBatch(cl, io);
    case BatchExport::None: break;
  }
  io.err(QStringLiteral("no export chosen"));
  return kBatchBadCommand;
}

bool CheckBatchStoreRun(const CommandLine& cl, const BatchConsole& io, QStringList& stores,
                        QDate& useDate, QString& ftpRoot) {
  // The same checks as an SS or XX run, then the date and FTP root such a run would use, handed
  // back to the caller.
  if (!CheckStoreRun(cl, io, stores)) return false;
  useDate = UseDate(cl);
  ftpRoot = FtpRoot(cl);
  return true;
}

SSExportOptions SSExportOptionsOf(const CommandLine& cl) {
  SSExportOptions o;
  o.exportCode = cl.code;
  o.exportShift = cl.shift;
  o.exportReportTime = cl.reportTime;
  o.exportTable = cl.table;
  o.exportMat = cl.mat;
  o.noMenuNote = cl.noMenuNote;
  o.exportAvailQty = cl.availQty;
  return o;
}

bool ReadBatchStores(const CommandLine& cl, const BatchConsole& io, QStringList& stores) {
  QStringList storeList;
  if (!ReadStoreList(storeList)) {
    // The text comes from Err() as ReadStoreList's failure left it.
    io.err(QStringLiteral("the store list cannot be read: ") + Err().Description);
    return false;
  }
  // The count check runs on the full list before --stores is resolved, so the unknown-store check
  // is skipped when it fails.
  QString msg = CheckStoreCount(int(storeList.size()));
  if (msg.isEmpty()) {
    QStringList unknown;
    stores = ResolveBatchStores(cl, storeList, unknown);
    if (!unknown.isEmpty())
      msg = QStringLiteral("not in the store list: ") + unknown.join(QLatin1Char(','));
  }
  if (msg.isEmpty()) return true;
  io.err(msg);
  return false;
}
