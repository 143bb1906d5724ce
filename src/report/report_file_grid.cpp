#include "report/report_file_grid.h"

#include "common/flexgrid.h"
#include "common/xlsx_file.h"
#include "report/table_format.h"

#include <QStringList>
#include <vector>

void ResetFileGrid(FlexGrid& grid, int cols) {
  grid.setRows(0);
  grid.setFixedRows(0);
  grid.setFixedCols(0);
  grid.setCols(cols > 0 ? cols : 100);
}

void AddFileGridLine(FlexGrid& grid, const QString& line) {
  const int row = grid.rows();
  grid.setRows(row + 1);
  if (line.isEmpty()) return;
  const QStringList cells = SplitTableLine(line);
  for (int c = 0; c < cells.size() && c < grid.cols(); ++c) grid.setTextMatrix(row, c, cells[c]);
}

bool SaveFileGridCsv(const FlexGrid& grid, const QString& path, QString* error) {
  return grid.saveCSV(path, error, FlexGrid::CsvEncoding::Utf8Bom);
}

bool SaveFileGridXlsx(const FlexGrid& grid, const QString& path, QString* error) {
  std::vector<QStringList> rows;
  rows.reserve(size_t(grid.rows()) + 1);
  QStringList names;
  for (int c = 0; c < grid.cols(); ++c) names << QStringLiteral("F%1").arg(c);
  rows.push_back(names);
  for (int r = 0; r < grid.rows(); ++r) {
    QStringList cells;
    for (int c = 0; c < grid.cols(); ++c) cells << grid.textMatrix(r, c).trimmed();
    rows.push_back(cells);
  }
  return WriteXlsxSheet(path, rows, {}, error, QStringLiteral("REPORT"));
}
