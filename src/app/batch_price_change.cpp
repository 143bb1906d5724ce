/*
 * Runs the price-change jobs without a window: PC files for a batch read from the PriceChange
 * table, a TC file for chosen categories, and the loading of a PC or TC file. Both generating jobs
 * fall back on DefaultPriceChangeDir for the folder and start with CheckPriceChangeFolder. Both
 * loading jobs share RunLoad, which differ only in the loader, the failure text and the kind named
 * in the summary.
 */
#include "app/batch_price_change.h"

#include <QDir>

#include "common/app_settings.h"
#include "common/dates.h"
#include "common/err.h"
#include "common/files.h"
#include "common/quote.h"
#include "common/settings_store.h"
#include "db/adodb.h"
#include "pricechange/pc_file_loader.h"
#include "pricechange/pc_file_writer.h"
#include "pricechange/price_change_checks.h"
#include "pricechange/tc_file_loader.h"
#include "pricechange/tc_file_writer.h"

namespace {

// The rows of the batch as the tab loads it; false after a database error.
bool ReadBatch(const QDate& begin, const QDate& end, QList<PCBatchItem>& batch) {
  // Cleared first, so a failed read leaves no rows.
  batch.clear();
  Connection* db = HQConnection();
  if (!db) {
    // The error is set here so that the caller's Err().Description has a text even without a
    // connection.
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    return false;
  }
  // The batch matches the begin date exactly, and either the exact end date or a NULL end for an
  // open-ended batch; rows are ordered by typeno, then itemno.
  RecordSet rs = db->query(QStringLiteral("Select * from PriceChange ") +
                           QStringLiteral(" Where DateB = ") + QuotDate(begin) +
                           (end.isValid() ? QStringLiteral("    and DateE = ") + QuotDate(end)
                                          : QStringLiteral("    and DateE is NULL")) +
                           QStringLiteral(" Order by typeno , itemno "));
  if (!rs.isOpen()) return false;
  // Each row keeps only ItemNo, ItemType and ItemName, read by column name.
  for (; !rs.eof(); rs.moveNext())
    batch << PCBatchItem{rs.text(QStringLiteral("ItemNo")), rs.text(QStringLiteral("ItemType")),
                         rs.text(QStringLiteral("ItemName"))};
  return true;
}


}  // namespace

QString DefaultPriceChangeDir() {
  QString updateDir;
  // A parameter of blanks only counts as unset; a set one is returned untrimmed, and the callers
  // trim it.
  if (getParamValue(QStringLiteral("UpdateDir"), updateDir) && !updateDir.trimmed().isEmpty())
    return updateDir;
  return ReadSetting(QStringLiteral("QJVA"), App().ProgName, QStringLiteral("SaveDir"));
}

int RunGenPCBatch(const CommandLine& cl, const BatchConsole& io) {
  const QString folder = (cl.folder.isEmpty() ? DefaultPriceChangeDir() : cl.folder).trimmed();
  const QString msg = CheckPriceChangeFolder(folder);
  if (!msg.isEmpty()) {
    io.err(msg + QStringLiteral(": ") + NativePath(folder));
    return kBatchFailed;
  }
  QList<PCBatchItem> batch;
  if (!ReadBatch(cl.pcBegin, cl.pcEnd, batch)) {
    io.err(QStringLiteral("the price-change batch cannot be read: ") + Err().Description);
    return kBatchFailed;
  }
  const QString period = DBDateDisp(cl.pcBegin, QStringLiteral("YYYY/MM/DD")) + QStringLiteral(" - ") +
                         (cl.pcEnd.isValid() ? DBDateDisp(cl.pcEnd, QStringLiteral("YYYY/MM/DD"))
                                             : QStringLiteral("(open-ended)"));
  // An empty batch is a failure, not a success with no files.
  if (batch.isEmpty()) {
    io.err(QStringLiteral("the price-change batch ") + period +
           QStringLiteral(" has no items; no file written"));
    return kBatchFailed;
  }
  QStringList names;
  // The third argument is true for the begin date's file and false for the end date's. An empty
  // name means the file was not written, with the reason left in Err().
  const QString begin = GenPCFile(folder, cl.pcBegin, true, batch);
  if (begin.isEmpty()) {
    io.err(QStringLiteral("PC file of ") + DBDateDisp(cl.pcBegin, QStringLiteral("YYYY/MM/DD")) +
           QStringLiteral(" not written: ") + Err().Description);
    return kBatchFailed;
  }
  names << begin;
  if (cl.pcEnd.isValid()) {
    const QString end = GenPCFile(folder, cl.pcEnd, false, batch);
    if (end.isEmpty()) {
      // The begin file is already written when the end file fails, so it is announced on stdout
      // before the failure.
      io.out(QStringLiteral("產生變價檔:") + begin);
      io.err(QStringLiteral("PC file of ") + DBDateDisp(cl.pcEnd, QStringLiteral("YYYY/MM/DD")) +
             QStringLiteral(" not written: ") + Err().Description);
      return kBatchFailed;
    }
    names << end;
  }
  io.out(QStringLiteral("產生變價檔:") + names.join(QLatin1Char(',')));
  io.out(QStringLiteral("PC files: batch %1, %2 items, written %3 in %4")
             .arg(period)
             .arg(batch.size())
             .arg(names.join(QLatin1Char(',')), NativePath(folder)));
  return kBatchOk;
}

int RunGenTCBatch(const CommandLine& cl, const BatchConsole& io) {
  const QString folder = (cl.folder.isEmpty() ? DefaultPriceChangeDir() : cl.folder).trimmed();
  const QString msg = CheckPriceChangeFolder(folder);
  if (!msg.isEmpty()) {
    io.err(msg + QStringLiteral(": ") + NativePath(folder));
    return kBatchFailed;
  }
  QList<TCCategory> chosen;
  QStringList unknown;
  // A failed read and unknown categories are reported apart, and any unknown category stops the
  // run before a file is written.
  if (!ReadTCCategories(cl.categories, chosen, unknown)) {
    io.err(QStringLiteral("the categories cannot be read: ") + Err().Description);
    return kBatchFailed;
  }
  if (!unknown.isEmpty()) {
    io.err(QStringLiteral("沒有這些類別: ") + unknown.join(QLatin1Char(',')) +
           QStringLiteral("; no TC file written"));
    return kBatchFailed;
  }
  // The file name depends only on cl.tcDate, so a second run for the same date meets the first
  // run's file.
  const QString path = QDir(folder).filePath(TCFileName(cl.tcDate));
  if (FileExists(path) && !cl.replace) {
    io.err(QStringLiteral("已有類別更新檔: ") + NativePath(path) +
           QStringLiteral("; it is kept (--replace replaces it)"));
    return kBatchFailed;
  }
  QString error;
  if (!WriteTCFile(path, chosen, &error)) {
    io.err(QStringLiteral("TC file not written: ") + NativePath(path) + QStringLiteral(": ") + error);
    return kBatchFailed;
  }
  QStringList numbers;
  // The summary lists each chosen category's TypeNo, passed through Val and then NumText.
  for (const TCCategory& c : chosen) numbers << NumText(Val(c.TypeNo));
  io.out(QStringLiteral("產生類別更新檔:") + NativePath(path));
  io.out(QStringLiteral("TC file: categories %1 written in %2")
             .arg(numbers.join(QLatin1Char(',')), NativePath(folder)));
  return kBatchOk;
}

namespace {

using Loader = PriceFileLoad (*)(const QString&);

// failureText receives the native path of the file, and its text is put on one line before it goes
// to stderr.
int RunLoad(const CommandLine& cl, const BatchConsole& io, Loader load,
            QString (*failureText)(const QString&), const QString& kind) {
  if (!FileExists(cl.loadFile)) {
    io.err(NativePath(cl.loadFile) + QStringLiteral("檔案找不到"));
    return kBatchFailed;
  }
  const PriceFileLoad result = load(cl.loadFile);
  if (!result.loaded) {
    io.err(OneLine(failureText(NativePath(cl.loadFile))));
    if (!result.failure.isEmpty()) io.err(result.failure);
    return kBatchFailed;
  }
  // The loader's summary is printed as it is, then again with the kind and the path.
  io.out(result.summary);
  io.out(kind + QStringLiteral(" loaded: ") + NativePath(cl.loadFile) + QStringLiteral(", ") +
         result.summary);
  // Skipped lines fail the run even though the other lines were loaded: each reason goes to
  // stderr, followed by the count.
  if (result.skipped.isEmpty()) return kBatchOk;
  // The other lines are loaded, but the file was not loaded whole: the run says so.
  for (const QString& why : result.skipped) io.err(why);
  io.err(QStringLiteral("%1 lines of ").arg(result.skipped.size()) + NativePath(cl.loadFile) +
         QStringLiteral(" skipped"));
  return kBatchFailed;
}

}  // namespace

int RunLoadPCBatch(const CommandLine& cl, const BatchConsole& io) {
  return RunLoad(cl, io, LoadPCFile, PCLoadFailureText, QStringLiteral("PC file"));
}

int RunLoadTCBatch(const CommandLine& cl, const BatchConsole& io) {
  return RunLoad(cl, io, LoadTCFile, TCLoadFailureText, QStringLiteral("TC file"));
}
