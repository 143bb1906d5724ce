/*
 * Builds the message for a load that skipped lines: the summary, the count and path, at most ten
 * skipped lines, then how many more there are (13 skipped show 10 plus "另有 3 行").
 */
#include "pricechange/price_file_load.h"

QString SkippedLinesText(const QString& path, const PriceFileLoad& load) {
  constexpr int kShown = 10;
  QString text = load.summary + QStringLiteral("\r\n") +
                 QStringLiteral("有 %1 行未載入, 檔名: ").arg(load.skipped.size()) + path;
  for (int i = 0; i < load.skipped.size() && i < kShown; ++i)
    text += QStringLiteral("\r\n") + load.skipped[i];
  if (load.skipped.size() > kShown)
    text += QStringLiteral("\r\n... 另有 %1 行, 請見執行記錄").arg(load.skipped.size() - kShown);
  return text;
}
