#pragma once
// Table lines of the printed reports: cells separated by "|", each row ended by ";". A format
// line has the same shape; each cell is a column description: an alignment sign ("<" left,
// ">" right, "^" centred) followed by the column width in twips, e.g. ">600|>600|<2600;".
#include <QString>
#include <QStringList>
#include <Qt>
#include <vector>

struct ReportColumn {
  int widthTwips = 0;
  Qt::Alignment alignment = Qt::AlignLeft;
};

// The table separators set by ResetPage.
inline constexpr QChar kReportColumnSeparator = u'|';
inline constexpr QChar kReportRowSeparator = u';';

// The columns of a format line. A cell without a sign is left-aligned; a cell without a
// readable width is 0 twips wide (the column is kept so that the cells of a row still line up).
std::vector<ReportColumn> ParseTableFormat(const QString& format);

// The rows of a table text: rows split at ";" (an empty text after the last ";" is no row),
// each row split into its cells at "|". A text without ";" is one row.
std::vector<QStringList> SplitTableRows(const QString& text);

// One table line as cells: one trailing ";" removed, the rest split at "|".
QStringList SplitTableLine(const QString& line);
