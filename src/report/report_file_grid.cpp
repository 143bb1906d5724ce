/*
 * Fills and saves the hidden file grid. ResetFileGrid must run before the first row, and each Add
 * call appends one row below the last. The save functions write the grid as UTF-8 comma-separated
 * text or as a spreadsheet, either new or filled into a template.
 */
#include "report/report_file_grid.h"

#include "common/flexgrid.h"
#include "common/xlsx_file.h"
#include "report/report_template_xlsx.h"
#include "report/table_format.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <vector>

void ResetFileGrid(FlexGrid& grid, int cols) {
  grid.setRows(0);
  grid.setFixedRows(0);
  grid.setFixedCols(0);
  // A count of zero or less gives 100 columns.
  grid.setCols(cols > 0 ? cols : 100);
}

void AddFileGridLine(FlexGrid& grid, const QString& line) {
  AddFileGridRow(grid, line.isEmpty() ? QStringList() : SplitTableLine(line));
}

void AddFileGridRow(FlexGrid& grid, const QStringList& cells) {
  // The new row's index is the old row count, so rows stay in call order.
  const int row = grid.rows();
  grid.setRows(row + 1);
  // Cells past the grid's columns are dropped, and missing ones stay empty. The department check's
  // three cells leave its fourth column blank.
  for (int c = 0; c < cells.size() && c < grid.cols(); ++c) grid.setTextMatrix(row, c, cells[c]);
}

bool SaveFileGridCsv(const FlexGrid& grid, const QString& path, QString* error) {
  return grid.saveCSV(path, error, FlexGrid::CsvEncoding::Utf8Bom);
}

namespace {

// The grid's rows with every cell text trimmed, after the given first rows.
std::vector<QStringList> TrimmedRows(const FlexGrid& grid, std::vector<QStringList> rows = {}) {
  // Room is reserved for the given heading rows plus one row per grid row.
  rows.reserve(rows.size() + size_t(grid.rows()));
  for (int r = 0; r < grid.rows(); ++r) {
    QStringList cells;
    for (int c = 0; c < grid.cols(); ++c) cells << grid.textMatrix(r, c).trimmed();
    rows.push_back(cells);
  }
  return rows;
}

}  // namespace

bool SaveFileGridXlsx(const FlexGrid& grid, const QString& path, QString* error) {
  QStringList names;
  // A four-column grid gets the heading row F0, F1, F2, F3.
  for (int c = 0; c < grid.cols(); ++c) names << QStringLiteral("F%1").arg(c);
  return WriteXlsxSheet(path, TrimmedRows(grid, {names}), {}, error, QStringLiteral("REPORT"));
}

bool SaveFileGridToTemplate(const FlexGrid& grid, const QString& templatePath, const QString& path,
                            QString* error) {
  // No heading row is passed, so only the grid rows go below the template's own.
  return FillXlsxTemplate(templatePath, path, QStringLiteral("REPORT"), TrimmedRows(grid), error);
}

bool SaveFileGridSpreadsheet(const FlexGrid& grid, const QString& templateFolder,
                             const QString& path, QString* error) {
  const QString templatePath = QDir(templateFolder).filePath(QStringLiteral("Report.xlsx"));
  // The template is used only when Report.xlsx exists as a regular file, and anything else falls
  // back to a new spreadsheet.
  if (QFileInfo(templatePath).isFile())
    return SaveFileGridToTemplate(grid, templatePath, path, error);
  return SaveFileGridXlsx(grid, path, error);
}
