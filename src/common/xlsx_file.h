#pragma once
// The spreadsheet writer: one sheet of text cells in an .xlsx file (libxlsxwriter).
#include <QString>
#include <QStringList>
#include <vector>

// Writes rows (cells in column order, every cell as text; empty cells stay blank) as the only
// sheet of a new .xlsx file at path. Column widths in twips (-1 or missing: the default). The
// file is written under a temporary name beside path and renamed when complete: a failure
// (reason in *error) leaves an existing file as it was. sheetName names the sheet (empty: the
// library's default name).
bool WriteXlsxSheet(const QString& path, const std::vector<QStringList>& rows,
                    const std::vector<int>& widthsTwips, QString* error,
                    const QString& sheetName = QString());
