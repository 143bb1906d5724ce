/*
 * Swaps the Ming font names the reports use for the first installed Noto CJK TC family in a fixed
 * order. It also builds a QFont whose pixel size is the point size expressed in twips.
 */
#include "report/report_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

QString InstalledReportFamily(const QString& family) {
  static const QStringList ming = {QStringLiteral("細明體"), QStringLiteral("新細明體"),
                                   QStringLiteral("MingLiU"), QStringLiteral("PMingLiU")};
  // Names are compared case-insensitively, and any other name is returned without checking whether
  // it is installed.
  if (!ming.contains(family, Qt::CaseInsensitive)) return family;
  const QStringList installed = QFontDatabase::families();
  for (const QString& candidate : {QStringLiteral("Noto Serif CJK TC"), QStringLiteral("Noto Sans CJK TC"),
                                   QStringLiteral("Noto Sans Mono CJK TC")}) {
    if (installed.contains(candidate)) return candidate;
  }
  return family;
}

QFont ReportQFont(const ReportFont& font) {
  QFont f(InstalledReportFamily(font.family));
  // A 10-point font becomes 200 pixels, never less than 1.
  f.setPixelSize(std::max(1, int(std::lround(font.points * 20))));
  f.setBold(font.bold);
  return f;
}
