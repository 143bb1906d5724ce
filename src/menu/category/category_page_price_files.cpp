// The buttons of tab 類別 that load price-change files into the menu: 載入變價檔 (PC files) and
// 載入類別變價 (TC files).
#include <QDir>

#include "common/app_settings.h"
#include "common/busy_guard.h"
#include "common/choosers.h"
#include "common/files.h"
#include "common/prompts.h"
#include "common/status_line.h"
#include "menu/category/category_page.h"
#include "pricechange/pc_file_loader.h"
#include "pricechange/tc_file_loader.h"

void CategoryPage::LoadPriceFile(const QString& filter, PriceFileLoad (*load)(const QString&),
                                 QString (*failureText)(const QString&)) {
  // Starts in the data directory from the application settings; an empty path means the dialog was
  // cancelled.
  const QString path = ShowOpenFile(this, filter, QString(),
                                    App().DatDir);
  if (path.isEmpty()) return;
  if (!FileExists(path)) {
    SureMsg(path + QStringLiteral("檔案找不到"), QStringLiteral("N"));
    return;
  }
  if (!SureMsg(QStringLiteral("確定要載入") + path + QStringLiteral("??"))) return;
  PriceFileLoad result;
  {
    BusyGuard busy(window());
    result = load(path);
    // fg0 is reloaded inside the busy scope even when the load failed, so the grid shows whatever
    // reached the database.
    LoadCategories();
  }
  if (!result.loaded) {
    // The loader's own failure text comes first, followed by the reason the load reports.
    SureMsg(failureText(path) + QStringLiteral("\r\n") + result.failure, QStringLiteral("N"));
    return;
  }
  DispElaMsg(elaMsg, result.summary);
  // The summary goes to the status line; only skipped lines open a box.
  if (!result.skipped.isEmpty()) SureMsg(SkippedLinesText(path, result), QStringLiteral("N"));
}

void CategoryPage::cmdLoadPCFile_Click() {
  // The filter is a "|"-separated label and pattern; the loader and its failure text are passed as
  // plain functions.
  LoadPriceFile(QStringLiteral("PC檔案(PC*.txt)|PC*.txt|"), LoadPCFile, PCLoadFailureText);
}

void CategoryPage::cmdLoadTCFile_Click() {
  LoadPriceFile(QStringLiteral("TC檔案(TC*.txt)|TC*.txt|"), LoadTCFile, TCLoadFailureText);
}
