// --export-ss --preview: what each store would receive, through the preview of the tab
// "轉出分店SS檔" (distribution/ss_preview).
#include <QDir>
#include <vector>

#include "app/batch_window_jobs.h"
#include "common/csv_file.h"
#include "common/err.h"
#include "db/connection_limits.h"
#include "distribution/ss_preview.h"

// Checks the command line and store list through CheckBatchStoreRun, reads the head-office side of
// the preview once, then asks it for each store in turn. No SS file is written at any point, and
// any failed store makes the result kBatchFailed.
int RunSSPreviewBatch(const CommandLine& cl, const BatchConsole& io) {
  QStringList stores;
  QDate useDate;
  QString ftpRoot;
  if (!CheckBatchStoreRun(cl, io, stores, useDate, ftpRoot)) return kBatchFailed;

  SSPreview preview;
  if (!preview.Read(ftpRoot, useDate, SSExportOptionsOf(cl))) {
    io.err(QStringLiteral("the head-office menu cannot be read: ") + Err().Description +
           QStringLiteral("; nothing previewed"));
    return kBatchFailed;
  }
  const bool withDetail = !cl.previewDetail.isEmpty();
  // The writer is built even without --preview-detail. It is then never opened, and nothing
  // reaches it, because Store gets a null list and lines stays empty.
  CsvFileWriter detail(cl.previewDetail);
  QString error;
  if (withDetail) {
    if (!detail.open(&error)) {
      io.err(QStringLiteral("the detail file cannot be written: ") + error +
             QStringLiteral("; nothing previewed"));
      return kBatchFailed;
    }
    detail.add(SSChangeLineCaptions());
  }

  int changed = 0, unchanged = 0, noEarlier = 0, failed = 0;
  std::vector<SSChangeLine> lines;
  for (int i = 0; i < stores.size(); ++i) {
    // The list is emptied for each store, so each store's change rows are added to the detail
    // once.
    lines.clear();
    const SSStorePreview p = preview.Store(stores[i], withDetail ? &lines : nullptr);
    io.out(QStringLiteral("[%1/%2] ").arg(i + 1).arg(stores.size()) + SSPreviewSummary(p));
    for (const SSChangeLine& line : lines) detail.add(SSChangeLineCells(p.storeID, line));
    switch (p.status) {
      case SSPreviewStatus::Changed: ++changed; break;
      case SSPreviewStatus::Unchanged: ++unchanged; break;
      case SSPreviewStatus::NoEarlierFile: ++noEarlier; break;
      case SSPreviewStatus::Failed:
        ++failed;
        io.err(SSPreviewSummary(p));
        break;
    }
    // A failure after the head-office connection is lost ends the run, and the stores not yet
    // reached count as failed. For example, with 10 stores and store 4 failing, stores 5 to 10 add
    // 6, so failed becomes 7.
    if (p.status == SSPreviewStatus::Failed && HQConnectionLost()) {
      const QStringList rest = stores.mid(i + 1);
      failed += int(rest.size());
      io.err(QStringLiteral("總部資料庫連線中斷, 預覽停止; 未預覽: ") + rest.join(QLatin1Char(',')));
      break;
    }
  }
  io.out(QStringLiteral("SS preview: %1 stores, %2 with changes, %3 unchanged, %4 without an "
                        "earlier file, %5 failed; compared with %6; no SS file written")
             .arg(stores.size())
             .arg(changed)
             .arg(unchanged)
             .arg(noEarlier)
             .arg(failed)
             .arg(NativePath(SSSentFolder(preview.folder()))));
  if (withDetail) {
    // The detail file is committed only when every store was previewed, so a partial detail never
    // replaces the file. A failed commit on its own still makes the run kBatchFailed.
    if (failed > 0) {
      io.err(QStringLiteral("the detail file was not written, a store failed: ") +
             NativePath(cl.previewDetail));
    } else if (!detail.commit(&error)) {
      io.err(QStringLiteral("the detail file cannot be written: ") + error);
      return kBatchFailed;
    } else {
      io.out(QStringLiteral("written: ") + NativePath(cl.previewDetail));
    }
  }
  return failed > 0 ? kBatchFailed : kBatchOk;
}
