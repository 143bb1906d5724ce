/*
 * Reads table texts and format lines: SplitTableRows cuts text into rows and cells.
 * ParseTableFormat takes only the first of those rows as column descriptions.
 */
#include "report/table_format.h"

std::vector<ReportColumn> ParseTableFormat(const QString& format) {
  std::vector<ReportColumn> columns;
  for (const QStringList& row : SplitTableRows(format)) {
    for (const QString& raw : row) {
      const QString cell = raw.trimmed();
      ReportColumn column;
      int digits = 0;
      // Everything before the first digit is scanned, and the last sign wins; other characters are
      // skipped. Example: "> 600" gives right alignment and 600 twips.
      while (digits < cell.size() && !cell[digits].isDigit()) {
        const QChar sign = cell[digits];
        if (sign == u'<') column.alignment = Qt::AlignLeft;
        else if (sign == u'>') column.alignment = Qt::AlignRight;
        else if (sign == u'^') column.alignment = Qt::AlignHCenter;
        ++digits;
      }
      bool ok = false;
      const int width = cell.mid(digits).trimmed().toInt(&ok);
      // Example: "<abc" or "<0" keeps the column, left-aligned with width 0.
      column.widthTwips = ok && width > 0 ? width : 0;
      columns.push_back(column);
    }
    break;  // a format describes one row of columns
  }
  return columns;
}

std::vector<QStringList> SplitTableRows(const QString& text) {
  std::vector<QStringList> rows;
  if (text.isEmpty()) return rows;
  QStringList lines = text.split(kReportRowSeparator);
  // Example: "a|b;" splits into "a|b" and an empty string; only that trailing empty entry is
  // dropped.
  if (text.endsWith(kReportRowSeparator)) lines.removeLast();
  for (const QString& line : lines) rows.push_back(line.split(kReportColumnSeparator));
  return rows;
}

QStringList SplitTableLine(const QString& line) {
  QString text = line;
  // Only one separator is removed; "a;;" keeps "a;" as its text.
  if (text.endsWith(kReportRowSeparator)) text.chop(1);
  return text.split(kReportColumnSeparator);
}
