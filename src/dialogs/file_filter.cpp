/*
 * Turns a '|'-separated filter text into Qt file dialog filters.
 */
#include "dialogs/file_filter.h"

QStringList QtFileFilters(const QString& vbFilter) {
  const QStringList parts = vbFilter.split(QLatin1Char('|'));
  QStringList result;
  // Parts are read two at a time; an odd last part, such as the empty one after a trailing '|', is
  // ignored, so "Text|*.txt|" gives one entry, "Text (*.txt)".
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString pattern = p.trimmed();
      if (pattern.isEmpty()) continue;
      patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    }
    // A pair with no patterns gives no entry.
    if (patterns.isEmpty()) continue;
    // Without a description, the patterns alone form the entry.
    result << (description.isEmpty() ? patterns.join(QLatin1Char(' '))
                                     : description + QStringLiteral(" (") +
                                           patterns.join(QLatin1Char(' ')) + QStringLiteral(")"));
  }
  return result;
}

QString QtFileFilter(const QString& vbFilter) {
  return QtFileFilters(vbFilter).join(QStringLiteral(";;"));
}
