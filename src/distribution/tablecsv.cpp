/*
 * Turns a RecordSet's rows into TABLECSV text lines. Each field is encoded by its column kind
 * (CsvText, CsvNumber, CsvDateTime), and each row becomes a comma-joined value line. appendRows
 * puts the column line first unless only values are wanted. SaveDDTable, RST2CSVLines and
 * RST2CSVValueLines add the lines to a caller's list, while SaveRST2CSV and SaveRST2CSVValues
 * write or append them to a file through saveRows. Every function that reads rows leaves rs at its
 * end.
 */
#include "distribution/tablecsv.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include "common/err.h"
#include "common/errlog.h"
#include "common/quote.h"
#include "common/text_file.h"

namespace {

const QString kDateTimeFormat = QStringLiteral("yyyy/MM/dd HH:mm:ss");

bool isPlainDecimal(const QString& text) {
  // Only an optional minus, digits and an optional fraction match: "12.50" and "-3" match, but
  // ".5", "+1" and "1e3" do not, so they go through Val instead.
  static const QRegularExpression plain(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
  return plain.match(text).hasMatch();
}

// Appends the column line (unless valuesOnly) and one value line per row; rs is read to its end.
void appendRows(RecordSet& rs, QStringList& out, bool valuesOnly) {
  // The flag is worked out once so every value line drops the same column as the column line; when
  // only values are written, a first RNO column is kept.
  const bool skipFirst = !valuesOnly && CsvSkipsFirstColumn(rs);
  if (!valuesOnly) out << CsvColumnLine(rs);
  for (; !rs.eof(); rs.moveNext()) out << CsvValueLine(rs, skipFirst);
}

bool saveRows(RecordSet& rs, const QString& path, bool append, bool valuesOnly) {
  // Returning here, before any lines are built, is what leaves the file untouched when rs has no
  // rows.
  if (!rs.isOpen() || rs.eof()) return false;
  QStringList lines;
  appendRows(rs, lines, valuesOnly);
  QString error;
  const bool ok = append ? AppendStoreFile(path, lines, &error)
                         : WriteStoreFile(path, lines, &error);
  if (!ok) {
    // Both save functions log under this one name, whether they replace or append.
    LogError(QStringLiteral("SaveRST2CSV"));
    return false;
  }
  return true;
}

}  // namespace

QString CsvText(const QString& text) {
  // The same literal as a text value of an SQL statement: blanks trimmed, apostrophes doubled.
  return QuoteStr(text);
}

QString CsvNumber(const QString& text) {
  const QString s = text.trimmed();
  // A trimmed plain decimal is only tidied by TrimDecimal; empty text, words, exponents and other
  // forms go through Val and NumText.
  if (isPlainDecimal(s)) return TrimDecimal(s);
  return NumText(Val(s));
}

QString CsvDateTime(const QVariant& value) {
  // The bare word NULL, without apostrophes, reads as an SQL NULL in the insert value list.
  if (value.isNull() || !value.isValid()) return QStringLiteral("NULL");
  QString text;
  switch (value.typeId()) {
    case QMetaType::QDateTime:
      text = value.toDateTime().toString(kDateTimeFormat);
      break;
    case QMetaType::QDate:
      // A date alone is written with the time 00:00:00.
      text = QDateTime(value.toDate(), QTime(0, 0)).toString(kDateTimeFormat);
      break;
    case QMetaType::QTime:
      // A time of day alone is a date-time on the base day of the store systems' dates.
      text = QDateTime(QDate(1899, 12, 30), value.toTime()).toString(kDateTimeFormat);
      break;
    default:
      // Any other type, such as a date kept as text, is written as its trimmed text without being
      // reformatted.
      text = value.toString().trimmed();
      break;
  }
  // An empty result also becomes NULL rather than '', so a blank date-time never reaches the file
  // as an empty text.
  if (text.isEmpty()) return QStringLiteral("NULL");
  return CsvText(text);
}

QString CsvLiteralText(const QString& literal) {
  if (literal == QLatin1String("NULL")) return QString();
  // The size check keeps a lone apostrophe from counting as both the opening and the closing
  // quote; such a literal is returned as it stands.
  if (literal.size() >= 2 && literal.startsWith(QLatin1Char('\'')) &&
      literal.endsWith(QLatin1Char('\'')))
    return literal.mid(1, literal.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
  return literal;
}

QString CsvValue(const QVariant& value, FieldKind kind) {
  const bool null = value.isNull() || !value.isValid();
  switch (kind) {
    case FieldKind::Text:
      return CsvText(null ? QString() : RecordSet::valueText(value, kind));
    case FieldKind::Number:
      // A NULL number is written as 0, not NULL, so number columns always hold a value.
      return null ? QStringLiteral("0") : CsvNumber(RecordSet::valueText(value, kind));
    case FieldKind::DateTime:
      return CsvDateTime(value);
    case FieldKind::Other:
      break;
  }
  // A NULL of any other kind leaves an empty slot between two commas.
  return null ? QString() : RecordSet::valueText(value, kind);
}

QString CsvField(const RecordSet& rs, int i) { return CsvValue(rs.value(i), rs.fieldKind(i)); }

bool CsvSkipsFirstColumn(const RecordSet& rs) {
  // The field count check keeps fieldName(0) from being asked of a record set that has no columns.
  return rs.fieldCount() > 0 &&
         rs.fieldName(0).compare(QLatin1String("RNO"), Qt::CaseInsensitive) == 0;
}

QString CsvColumnLine(const RecordSet& rs) {
  QStringList names;
  for (int i = CsvSkipsFirstColumn(rs) ? 1 : 0; i < rs.fieldCount(); ++i) names << rs.fieldName(i);
  return names.join(QLatin1Char(','));
}

QString CsvValueLine(const RecordSet& rs, bool skipFirst) {
  QStringList values;
  for (int i = skipFirst ? 1 : 0; i < rs.fieldCount(); ++i) values << CsvField(rs, i);
  return values.join(QLatin1Char(','));
}

bool SaveDDTable(const QString& section, RecordSet& rs, QStringList& out) {
  // The section line is added before the row check, so an empty table still appears in the output
  // as a bare section.
  out << section;
  if (!rs.isOpen() || rs.eof()) return false;
  appendRows(rs, out, false);
  return true;
}

bool RST2CSVLines(RecordSet& rs, QStringList& out) {
  if (!rs.isOpen() || rs.eof()) return false;
  appendRows(rs, out, false);
  return true;
}

bool RST2CSVValueLines(RecordSet& rs, QStringList& out) {
  if (!rs.isOpen() || rs.eof()) return false;
  appendRows(rs, out, true);
  return true;
}

bool SaveRST2CSV(RecordSet& rs, const QString& path, bool append) {
  return saveRows(rs, path, append, false);
}

bool SaveRST2CSVValues(RecordSet& rs, const QString& path, bool append) {
  return saveRows(rs, path, append, true);
}
