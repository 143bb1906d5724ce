/*
 * Writes one sheet of text cells to an .xlsx file through libxlsxwriter without writing to the
 * target path directly. WriteXlsxSheet reserves a temporary name beside path and has the library
 * build the workbook there in constant-memory mode. It sets the column widths before any row, then
 * writes the rows in ascending order. Only after a clean close does ReplaceWithTemp rename the
 * temporary file over path. Any failure removes the temporary file and reports its reason through
 * Fail.
 */
#include "common/xlsx_file.h"

#include <xlsxwriter.h>

#include <QByteArray>
#include <QFile>

#include "common/file_problem.h"
#include "common/temp_beside.h"

namespace {

// A twip width as Excel's character width (about 105 twips per character of the default font).
double ExcelWidth(int twips) { return twips / 105.0; }

// Stores the message only when the caller passed an error slot. It always returns false, so a
// failure path can end with return Fail(...).
bool Fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

}  // namespace

bool WriteXlsxSheet(const QString& path, const std::vector<QStringList>& rows,
                    const std::vector<int>& widthsTwips, QString* error,
                    const QString& sheetName) {
  // A fresh name beside the file; libxlsxwriter writes it again under that name.
  const QString tempName = ReserveTempBeside(path, error);
  if (tempName.isEmpty()) return false;
  const QByteArray tempFile = QFile::encodeName(tempName);
  lxw_workbook_options options = {};
  options.constant_memory = LXW_TRUE;  // rows are written in order: no sheet kept in memory
  lxw_workbook* book = workbook_new_opt(tempFile.constData(), &options);
  if (!book) {
    QFile::remove(tempName);
    return Fail(error, QStringLiteral("無法建立檔案 ") + path);
  }
  const QByteArray name = sheetName.toUtf8();
  lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName.isEmpty() ? nullptr : name.constData());
  lxw_error failure = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
  // Widths are set before the first row is written. A negative width such as -1 leaves that column
  // at the library's default. For example, 1050 twips becomes a width of 10 characters.
  for (size_t c = 0; sheet && c < widthsTwips.size(); ++c) {
    if (widthsTwips[c] >= 0)
      worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), ExcelWidth(widthsTwips[c]), nullptr);
  }
  for (size_t r = 0; sheet && failure == LXW_NO_ERROR && r < rows.size(); ++r) {
    const QStringList& cells = rows[r];
    for (int c = 0; c < cells.size() && failure == LXW_NO_ERROR; ++c) {
      // Empty cells are skipped rather than written, so they stay blank in the sheet.
      if (cells[c].isEmpty()) continue;
      failure = worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c),
                                       cells[c].toUtf8().constData(), nullptr);
    }
  }
  // The close runs even after a write failure, so the workbook is still freed. Its own error
  // counts only when no write failed before it, which keeps the first reason.
  const lxw_error closed = workbook_close(book);  // also frees the workbook
  if (failure == LXW_NO_ERROR) failure = closed;
  if (failure != LXW_NO_ERROR) {
    QFile::remove(tempName);
    return Fail(error, QStringLiteral("無法寫入檔案 ") + path + QStringLiteral(": ") +
                           WithSystemText(QStringLiteral("試算表寫入失敗"),
                                          QString::fromUtf8(lxw_strerror(failure))));
  }
  return ReplaceWithTemp(tempName, path, error);
}
