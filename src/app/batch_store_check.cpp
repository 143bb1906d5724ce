// --store-check and --store-menu: the store check of the tab "分店設定檢查" and the window
// "分店實際菜單", each filled by its own code without being shown and saved to a file.
#include <QDir>

#include "app/batch_window_jobs.h"
#include "common/err.h"
#include "common/flexgrid.h"
#include "common/status_line.h"
#include "distribution/fm_store_menu.h"
#include "store/store_check_page.h"

// Runs the tab's check on a page that is never shown: the grid is set up, the menu items are
// filled in, the stores are checked, then the grid is saved. Each failure returns kBatchFailed
// before any file is written.
int RunStoreCheckBatch(const CommandLine& cl, const BatchConsole& io) {
  QStringList stores;
  if (!ReadBatchStores(cl, io, stores)) return kBatchFailed;
  StatusLine status;
  StoreCheckPage page(&status);
  page.SetupGrid();
  if (!page.FillItems()) {
    io.err(QStringLiteral("the menu cannot be read: ") + Err().Description);
    return kBatchFailed;
  }
  io.out(QStringLiteral("檢查 %1 家分店...").arg(stores.size()));
  if (!page.CheckStores(stores)) {
    io.err(QStringLiteral("the store check failed: ") + Err().Description +
           QStringLiteral("; no file written"));
    return kBatchFailed;
  }
  QString error;
  // Any kind other than Xlsx is saved as CSV; CheckWhole lets only --csv or --xlsx reach this run.
  const bool xlsx = cl.reportFileKind == ReportFileKind::Xlsx;
  if (!page.SaveGridFile(cl.reportFile, xlsx, &error)) {
    io.err(QStringLiteral("the file was not written: ") + error);
    return kBatchFailed;
  }
  const FlexGrid* grid = page.fgStoreItem;
  io.out(QStringLiteral("store check: %1 stores, %2 rows, written %3")
             .arg(stores.size())
             .arg(grid->rows() - grid->fixedRows())
             .arg(NativePath(cl.reportFile)));
  return kBatchOk;
}

int RunStoreMenuBatch(const CommandLine& cl, const BatchConsole& io) {
  // A copy of the command line narrowed to the one store of --store-menu, so ReadBatchStores
  // checks that ID the way it checks --stores.
  CommandLine one = cl;
  one.allStores = false;
  one.stores = QStringList{cl.storeMenuID};
  QStringList stores;
  if (!ReadBatchStores(one, io, stores)) return kBatchFailed;
  // Without --date, the date comes from StoreMenuDefaultDate called with an empty string.
  const QDate useDate = cl.useDate.isValid() ? cl.useDate : StoreMenuDefaultDate(QString());
  fmStoreMenu window(stores.first(), useDate);
  if (!window.Recompute()) {
    io.err(QStringLiteral("the store's menu cannot be read: ") + Err().Description +
           QStringLiteral("; no file written"));
    return kBatchFailed;
  }
  QString error;
  if (!window.SaveCsv(cl.reportFile, &error)) {
    io.err(QStringLiteral("the file was not written: ") + error);
    return kBatchFailed;
  }
  io.out(QStringLiteral("store menu of %1 (%2): written %3")
             .arg(stores.first(), window.lblFile->text(), NativePath(cl.reportFile)));
  return kBatchOk;
}
