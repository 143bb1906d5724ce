/*
 * Reads a menu text file for the merge, checking its header against the table's columns before any
 * data line is looked at, then splits data lines into literals and reads whole numbers from them.
 * ReadMenuMergeFile resets the MenuMergeFile it fills first, so a failed read never leaves an
 * earlier file's header or lines in it.
 */
#include "distribution/menu_merge_file.h"

#include "common/err.h"
#include "common/files.h"
#include "common/quote.h"
#include "common/text_file.h"
#include "db/table_columns.h"

namespace {

// Stores text in *error only when the caller gave a place for it, and returns false so that each
// refusal below is a single return.
bool Fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

}  // namespace

bool ReadMenuMergeFile(Connection* db, const QString& path, const QString& table,
                       const QStringList& required, MenuMergeFile& file, QString* error) {
  file = MenuMergeFile();
  file.path = path;
  file.table = table;
  const QString name = GetFileName(path);
  QStringList lines;
  QList<QByteArray> raw;
  QString why;
  // raw receives each line's bytes next to its decoded text; both lists keep the header at index
  // 0, so the two mid(1) calls below drop it in step.
  if (!ReadStoreFileChecked(path, lines, &why, &raw)) return Fail(error, why);
  if (lines.isEmpty() || lines.front().trimmed().isEmpty())
    return Fail(error, name + QStringLiteral(" 沒有欄位名稱"));
  QStringList real;
  if (!TableColumns(db, table, real))
    return Fail(error, name + QStringLiteral(" 無法讀取資料表 ") + table + QStringLiteral(": ") +
                           Err().Description);
  // Each name is unquoted, trimmed and upper-cased before the lookup. RNO stays in header with an
  // empty column, so its values are read by position but never written. Duplicates are compared
  // upper-cased, so "name" and "NAME" clash.
  for (const QString& written : lines.front().split(QLatin1Char(','))) {
    const QString upper = StripQuotes(written.trimmed()).trimmed().toUpper();
    const QString column =
        upper == QLatin1String("RNO") ? QString() : TableColumnSpelling(real, upper);
    if ((upper != QLatin1String("RNO") && column.isEmpty()) || file.header.contains(upper))
      return Fail(error, name + QStringLiteral(" 欄位名稱錯誤: ") + written.trimmed());
    file.header << upper;
    file.columns << column;
  }
  QStringList missing;
  for (const QString& r : required)
    if (!file.header.contains(r)) missing << r;
  if (!missing.isEmpty())
    return Fail(error, name + QStringLiteral(" 缺少欄位: ") + missing.join(QLatin1Char(',')));
  file.lines = lines.mid(1);
  file.rawLines = raw.mid(1);
  return true;
}

bool ParseMenuMergeLine(const MenuMergeFile& file, const QString& line, QList<FileLiteral>& values) {
  // The count check means values[indexOf(n)] is in range for every header name n once this returns
  // true.
  return ParseValueLine(line, values) && values.size() == file.header.size();
}

bool MenuMergeWholeNumber(const FileLiteral& value, qlonglong& number) {
  // Number and Text literals both go to toLongLong after trimming, so 3, '3' and ' 3 ' give 3,
  // while '3.5' or 'abc' give false.
  if (value.kind != LiteralKind::Number && value.kind != LiteralKind::Text) return false;
  bool ok = false;
  number = value.text.trimmed().toLongLong(&ok);
  return ok;
}
