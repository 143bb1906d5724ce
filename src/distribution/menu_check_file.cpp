/*
 * Reads a menu file or section file into category-number and name pairs for comparison with the
 * database. MenuCheckFileKind picks the kind from the file name, and the kind decides where the
 * header line is and which name column is read. ReadMenuCheckRows finds TYPENO and that column in
 * the header by name. It then splits each data line as the merge does and turns the two fields
 * into plain values through MenuFileValue.
 */
#include "distribution/menu_check_file.h"

#include <QStringList>

#include "common/files.h"
#include "common/quote.h"
#include "common/text_file.h"
#include "db/file_literal.h"
#include "db/recordset.h"

namespace {

const QString kItemSection = QStringLiteral("TABLECSV_MENUITEM");
const QString kSectionMark = QStringLiteral("TABLECSV");

// Item files, section files and any other kind all read ITEMNAME.
QString NameColumn(MenuFileKind kind) {
  switch (kind) {
    case MenuFileKind::Type:
      return QStringLiteral("TYPENAME");
    case MenuFileKind::Note:
      return QStringLiteral("ITEMNOTE");
    default:
      return QStringLiteral("ITEMNAME");
  }
}

bool Fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

// The position of a column in the header line; -1 when missing.
int ColumnIndex(const QStringList& header, const QString& name) {
  // Blanks and quotes around a header name are ignored, and so is its case, so ` "TypeNo" `
  // matches TYPENO.
  for (int i = 0; i < header.size(); ++i)
    if (StripQuotes(header[i].trimmed()).trimmed().compare(name, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

}  // namespace

MenuFileKind MenuCheckFileKind(const QString& path) {
  // Only the file name is tested, not its folder. For example, "menuitem_2.txt" in any folder is
  // Item.
  const QString name = GetFileName(path).toUpper();
  if (name.startsWith(QLatin1String("MENUTYPE"))) return MenuFileKind::Type;
  if (name.startsWith(QLatin1String("MENUITEM"))) return MenuFileKind::Item;
  if (name.startsWith(QLatin1String("MENUNOTE"))) return MenuFileKind::Note;
  if (name.startsWith(QLatin1String("DDMENU"))) return MenuFileKind::Section;
  return MenuFileKind::None;
}

QString MenuFileValue(const QString& field) {
  FileLiteral literal;
  if (ParseFileLiteral(field, literal)) return literal.plain();
  // Not a literal the merge would take: the quotes around it are still left out.
  const QString t = field.trimmed();
  if (t.size() >= 2 && t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\'')))
    return t.mid(1, t.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
  return StripQuotes(t);
}

bool ReadMenuCheckRows(const QString& path, MenuFileKind kind, QList<MenuFileRow>& rows,
                       QString* error) {
  rows.clear();
  QStringList lines;
  QString readError;
  if (!ReadStoreFileChecked(path, lines, &readError)) return Fail(error, readError);

  int first = 0;  // the header line
  if (kind == MenuFileKind::Section) {
    // A section file's header is the line after the TABLECSV_MENUITEM marker. A marker on the last
    // line leaves no header and is reported as having no item section.
    first = -1;
    for (int i = 0; i < lines.size(); ++i)
      if (lines[i].trimmed().compare(kItemSection, Qt::CaseInsensitive) == 0) {
        first = i + 1;
        break;
      }
    if (first < 0 || first >= lines.size())
      return Fail(error, QStringLiteral("比對檔案中沒有菜式資料(%1): %2").arg(kItemSection, path));
  }
  // Only a menu file can reach this line with no lines; that case is not an error and gives an
  // empty list.
  if (first >= lines.size()) return true;  // an empty file has no rows

  const QStringList header = lines[first].split(QLatin1Char(','));
  const int typeCol = ColumnIndex(header, QStringLiteral("TYPENO"));
  const int nameCol = ColumnIndex(header, NameColumn(kind));
  if (typeCol < 0 || nameCol < 0) {
    QStringList missing;
    if (typeCol < 0) missing << QStringLiteral("TYPENO");
    if (nameCol < 0) missing << NameColumn(kind);
    return Fail(error, QStringLiteral("比對檔案的標題行缺少欄位 %1: %2")
                           .arg(missing.join(QLatin1Char(',')), path));
  }
  // A line must reach the further of the two columns. For example, with TYPENO at 0 and ITEMNAME
  // at 3, lines with fewer than 4 fields are skipped.
  const int needed = qMax(typeCol, nameCol) + 1;
  for (int i = first + 1; i < lines.size(); ++i) {
    const QString& line = lines[i];
    // The next TABLECSV marker ends the item section, so rows of other sections are not read.
    if (kind == MenuFileKind::Section &&
        line.trimmed().startsWith(kSectionMark, Qt::CaseInsensitive))
      break;
    if (line.trimmed().isEmpty()) continue;
    // Split as the merge splits: a comma inside a quoted text does not end the value.
    const QStringList fields = SplitValueLine(line);
    if (fields.size() < needed) continue;
    // The category number goes through Val and NumText, so a value that is not a number becomes
    // "0" rather than being dropped.
    rows.append({NumText(Val(MenuFileValue(fields[typeCol]))), MenuFileValue(fields[nameCol])});
  }
  return true;
}
