/*
 * Checks the price-change folder text and returns either an empty string or the status message to
 * show.
 */
#include "pricechange/price_change_checks.h"

#include "common/files.h"

QString CheckPriceChangeFolder(const QString& folder) {
  const QString f = folder.trimmed();
  if (f.isEmpty()) return QStringLiteral("沒有設定變價檔存放資料夾");
  if (!FolderExists(f)) return QStringLiteral("設定變價檔存放資料夾錯誤");
  return {};
}
