#pragma once
// The exports of a run without a window (zrx0103 --export-ss / --export-shared / --export-xx):
// the command line's choices become the tab's inputs, the tab's checks run in the tab's order,
// and the export itself is the run function the tab's button calls.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/command_line.h"

struct SSExportOptions;

// Where a batch run writes: progress and the summary (stdout), messages (stderr).
struct BatchConsole {
  std::function<void(const QString&)> out;
  std::function<void(const QString&)> err;
};
// stdout and stderr of the process.
BatchConsole StdConsole();

// Exit codes of a batch run.
inline constexpr int kBatchOk = 0;
inline constexpr int kBatchFailed = 1;      // a check, the start or a store failed
inline constexpr int kBatchBadCommand = 2;  // the command line cannot be understood

// A path as the messages show it.
QString NativePath(const QString& path);
// A message on one line (its CR LF made blanks), for stderr.
QString OneLine(QString text);

// Runs the export chosen by cl on the open head-office connection (the start-up is done).
// Returns kBatchOk only when the export succeeded for every store.
int RunBatchExport(const CommandLine& cl, const BatchConsole& io);
// The PP file of --export-pp (app/batch_export_pp.cpp).
int RunBatchPP(const CommandLine& cl, const BatchConsole& io);

// The stores of an SS or XX run: every store of the export tabs' store list with
// --all-stores, otherwise the stores of --stores spelled as in the list (IDs compared without
// letter case). A store the list does not hold (closed, unknown or mistyped) is an error:
// unknown receives them and the result is empty.
QStringList ResolveBatchStores(const CommandLine& cl, const QStringList& storeList,
                               QStringList& unknown);
// The store IDs of the export tabs' store list; false when the query fails.
bool ReadStoreList(QStringList& stores);
// The stores of a run (ResolveBatchStores over the store list); false after writing the
// message (the list cannot be read, holds no store, or lacks a store of --stores) to io.err.
bool ReadBatchStores(const CommandLine& cl, const BatchConsole& io, QStringList& stores);
// The checks of the store file tabs (store list, stores, effective date, FTP root) as an SS or
// XX run makes them, with the stores, the effective date and the FTP root of the run. False
// after writing the message of the first failure to io.err.
bool CheckBatchStoreRun(const CommandLine& cl, const BatchConsole& io, QStringList& stores,
                        QDate& useDate, QString& ftpRoot);

// The SS file options a run's command line chose (--code, --shift, --mat, ...).
SSExportOptions SSExportOptionsOf(const CommandLine& cl);
