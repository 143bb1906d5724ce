/*
 * Scans lines in order and stops at the first one holding a CR or LF.
 */
#include "pricechange/line_break_refusal.h"

#include <QRegularExpression>

QString LineBreakRefusal(const QStringList& lines) {
  static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n]"));
  for (int i = 0; i < lines.size(); ++i) {
    const qsizetype at = lines[i].indexOf(lineBreak);
    if (at < 0) continue;
    // Index 0 is reported as 第 1 行, followed by the text before the break.
    return QStringLiteral("資料內有跳行碼, 檔案無法產生, 請先修正資料: 第 %1 行 ").arg(i + 1) +
           lines[i].left(at);
  }
  return {};
}
