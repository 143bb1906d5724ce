#pragma once
// The file grid of the report preview: a hidden grid that receives a copy of every title and
// table line of a report, one row per line, so that the report can be saved as comma-separated
// text or as a spreadsheet.
#include <QString>

class FlexGrid;

// Prepares the grid: cols columns (100 when cols < 1), no rows, no header row.
void ResetFileGrid(FlexGrid& grid, int cols);

// Appends line as one row: one trailing ";" removed, the cells split at "|" (cells beyond the
// grid's columns are dropped). An empty line appends an empty row.
void AddFileGridLine(FlexGrid& grid, const QString& line);
// Appends one row of the cells as they are (a "|" or ";" in a text stays in its cell).
void AddFileGridRow(FlexGrid& grid, const QStringList& cells);

// Comma-separated text, UTF-8 with a byte-order mark, cells quoted as RFC 4180 has them and
// otherwise as they stand in the grid. A failure (reason in *error) leaves an existing file as
// it was.
bool SaveFileGridCsv(const FlexGrid& grid, const QString& path, QString* error);

// A spreadsheet (.xlsx) with the sheet REPORT: first row F0 … Fn-1 (n = the grid's columns),
// then one row per grid row, each cell text trimmed. A failure (reason in *error) leaves an
// existing file as it was.
bool SaveFileGridXlsx(const FlexGrid& grid, const QString& path, QString* error);

// A filled copy of the spreadsheet template at templatePath (.xlsx): one row per grid row,
// each cell text trimmed, added below the existing rows of the template's sheet REPORT; the
// rest of the template as it stands (no F0 … row: the template holds its own heading rows). A
// failure (reason in *error) leaves an existing file as it was.
bool SaveFileGridToTemplate(const FlexGrid& grid, const QString& templatePath, const QString& path,
                            QString* error);

// The spreadsheet output: into a copy of the template "Report.xlsx" when templateFolder (the
// program's work folder) holds one (SaveFileGridToTemplate), otherwise a new file (SaveFileGridXlsx).
bool SaveFileGridSpreadsheet(const FlexGrid& grid, const QString& templateFolder,
                             const QString& path, QString* error);
