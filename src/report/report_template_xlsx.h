#pragma once
// A filled copy of a spreadsheet template (.xlsx): rows added below the existing rows of one
// of its sheets, everything else of the template (other sheets, styles, shared strings, column
// widths, the sheet's own rows, merged cells, formulas) kept as it stands.
#include <QString>
#include <QStringList>
#include <vector>

// Copies the template at templatePath to path and appends rows to its sheet named sheetName
// (compared without regard to letter case, as the spreadsheet program does): one row per
// entry, numbered on from the sheet's last row (row 1 on an empty sheet), each non-empty cell
// as a plain text cell without style (empty cells are left out). The sheet's recorded used
// range grows to cover the new cells.
// The file is built under a temporary name beside path and renamed when complete: any failure
// (template missing or unreadable, not an .xlsx file, no such sheet, the template being path
// itself, a folder that cannot be written) returns false with the reason in *error, leaves an
// existing file at path as it was and leaves no temporary file behind.
bool FillXlsxTemplate(const QString& templatePath, const QString& path, const QString& sheetName,
                      const std::vector<QStringList>& rows, QString* error);

// The column letters of a cell reference: 0 -> "A", 25 -> "Z", 26 -> "AA", 16383 -> "XFD".
QString XlsxColumnName(int column);
