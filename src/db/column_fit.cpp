#include "db/column_fit.h"

#include <QRegularExpression>
#include <limits>

#include "common/dates.h"
#include "db/connection.h"
#include "db/recordset.h"

namespace {

// Takes c by value and returns the changed copy, so each branch can simply return Integer(c, ...).
ColumnDecl Integer(ColumnDecl c, qint64 minimum, qint64 maximum) {
  c.type = ColumnType::Integer;
  c.minimum = minimum;
  c.maximum = maximum;
  return c;
}

// The digits of a plain decimal number before and after its decimal mark (sign and leading
// zeros not counted).
void CountDigits(const QString& number, int& whole, int& fraction) {
  // Example: "-007.500" loses its sign, leaving "7" before the mark and "5" after it, which gives
  // whole 1 and fraction 1. "0.0" gives 0 and 0.
  QString t = number.trimmed();
  if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) t.remove(0, 1);
  const qsizetype dot = t.indexOf(QLatin1Char('.'));
  QString before = dot < 0 ? t : t.left(dot);
  QString after = dot < 0 ? QString() : t.mid(dot + 1);
  while (before.startsWith(QLatin1Char('0'))) before.remove(0, 1);
  while (after.endsWith(QLatin1Char('0'))) after.chop(1);
  whole = int(before.size());
  fraction = int(after.size());
}

// The number a value holds: a bare number, or a quoted text holding one (the files write
// numbers either way). False for anything else.
bool NumberOf(const FileLiteral& value, QString& number) {
  // Only bare numbers and texts are considered. Their text is parsed again as a file literal and
  // must come out as a Number, so a text holding 12.5 counts as a number.
  if (value.kind != LiteralKind::Number && value.kind != LiteralKind::Text) return false;
  FileLiteral n;
  if (!ParseFileLiteral(value.text, n) || n.kind != LiteralKind::Number) return false;
  number = n.text;
  return true;
}

// The row layouts differ. SQLite gives name, type and a 0/1 notnull. information_schema gives
// name, a bare data_type, length, precision, scale and is_nullable "YES"/"NO", which is why the
// sizes are appended to the type text here. For example, numeric with precision 10 and no scale
// becomes "numeric(10,0)".
bool ReadDecls(RecordSet& rs, bool sqlite, QList<ColumnDecl>& columns) {
  if (!rs.isOpen()) return false;
  for (; !rs.eof(); rs.moveNext()) {
    QString declared = rs.text(1);
    if (!sqlite) {
      const QString length = rs.text(2), precision = rs.text(3), scale = rs.text(4);
      const QString t = declared.toLower();
      if (t.contains(QLatin1String("char")) && Val(length) > 0)
        declared += QStringLiteral("(") + length + QStringLiteral(")");
      else if ((t.startsWith(QLatin1String("numeric")) || t.startsWith(QLatin1String("decimal"))) &&
               !precision.isEmpty())
        declared += QStringLiteral("(") + precision + QStringLiteral(",") +
                    (scale.isEmpty() ? QStringLiteral("0") : scale) + QStringLiteral(")");
    }
    ColumnDecl c = ColumnDeclFromType(rs.text(0), declared);
    const QString nullable = rs.text(sqlite ? 2 : 5).trimmed().toUpper();
    c.notNull = sqlite ? Val(nullable) != 0 : nullable == QLatin1String("NO");
    columns << c;
  }
  return true;
}

}  // namespace

ColumnDecl ColumnDeclFromType(const QString& name, const QString& declared) {
  ColumnDecl c;
  c.name = name;
  const QString t = declared.trimmed().toLower();
  // Reads one or two sizes from the parenthesis: "numeric(10, 2)" gives 10 and 2, "varchar(40)"
  // gives 40 and -1, and a type without one gives -1 for both.
  static const QRegularExpression sizes(QStringLiteral(R"(\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))"));
  const QRegularExpressionMatch m = sizes.match(t);
  const int first = m.hasMatch() ? m.captured(1).toInt() : -1;
  const int second = m.hasMatch() && m.hasCaptured(2) ? m.captured(2).toInt() : -1;
  // Without "(", indexOf returns -1 and left(-1) returns the whole text, so base is the full
  // lower-cased type.
  const QString base = t.left(t.indexOf(QLatin1Char('('))).trimmed();

  // The text check comes first and uses contains, so "character varying", "nvarchar" and
  // "tinytext" all land here. Without a size, width stays -1, meaning no limit.
  if (base.contains(QLatin1String("char")) || base.contains(QLatin1String("text")) ||
      base == QLatin1String("clob") || base == QLatin1String("string")) {
    c.type = ColumnType::Text;
    c.width = first;
    return c;
  }
  if (base == QLatin1String("bigint") || base == QLatin1String("int8") || base == QLatin1String("bigserial"))
    return Integer(c, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
  if (base == QLatin1String("smallint") || base == QLatin1String("int2") ||
      base == QLatin1String("smallserial"))
    return Integer(c, -32768, 32767);
  if (base == QLatin1String("tinyint")) return Integer(c, 0, 255);
  if (base == QLatin1String("integer") || base == QLatin1String("int") || base == QLatin1String("int4") ||
      base == QLatin1String("serial") || base == QLatin1String("mediumint"))
    return Integer(c, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
  // For numeric(10,2), width 10 and scale 2 leave 8 whole digits. numeric(5) gets scale 0, and a
  // bare numeric gets width and scale -1, which ColumnMisfit leaves unchecked.
  if (base == QLatin1String("numeric") || base == QLatin1String("decimal")) {
    c.type = ColumnType::Decimal;
    c.width = first;
    c.scale = first < 0 ? -1 : qMax(second, 0);
    return c;
  }
  if (base == QLatin1String("money")) {
    c.type = ColumnType::Decimal;
    c.width = 19;
    c.scale = 4;
    return c;
  }
  if (base == QLatin1String("smallmoney")) {
    c.type = ColumnType::Decimal;
    c.width = 10;
    c.scale = 4;
    return c;
  }
  if (base == QLatin1String("real") || base == QLatin1String("float") ||
      base.startsWith(QLatin1String("double")) || base == QLatin1String("float4") ||
      base == QLatin1String("float8")) {
    c.type = ColumnType::Float;
    return c;
  }
  if (base.startsWith(QLatin1String("timestamp")) || base.startsWith(QLatin1String("datetime")) ||
      base == QLatin1String("date") || base == QLatin1String("smalldatetime")) {
    c.type = ColumnType::DateTime;
    return c;
  }
  // An unrecognised type is returned with only its name set, so its type is whatever ColumnDecl
  // holds by default.
  return c;
}

bool TableColumnDecls(Connection* db, const QString& table, QList<ColumnDecl>& columns) {
  columns.clear();
  const bool sqlite = db->driverName() == QLatin1String("QSQLITE");
  RecordSet rs =
      sqlite ? db->query(QStringLiteral("select name, type, \"notnull\" from pragma_table_info(?) order by cid"),
                         {table})
             : db->query(QStringLiteral("select column_name, data_type, character_maximum_length, "
                                        "numeric_precision, numeric_scale, is_nullable "
                                        "from information_schema.columns "
                                        "where lower(table_name) = lower(?)") +
                             (db->driverName() == QLatin1String("QPSQL")
                                  ? QStringLiteral(" and table_schema = current_schema()")
                                  : QString()) +
                             QStringLiteral(" order by ordinal_position"),
                         {table});
  if (!ReadDecls(rs, sqlite, columns)) return false;
  // A failed query and an empty result, such as for a table that does not exist, both return
  // false.
  return !columns.isEmpty();
}

ColumnDecl FindColumnDecl(const QList<ColumnDecl>& columns, const QString& name) {
  for (const ColumnDecl& c : columns)
    if (c.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return c;
  ColumnDecl none;
  none.name = name;
  return none;
}

QString ColumnMisfit(const FileLiteral& value, const ColumnDecl& column) {
  const QString name = column.name;
  // Nullness is checked before the type, so a null fits any nullable column and fails only a NOT
  // NULL one.
  if (value.isNull())
    return column.notNull ? name + QStringLiteral(" 不可為空白") : QString();
  QString number;
  switch (column.type) {
    case ColumnType::Text: {
      const QString text = value.plain();
      // The width counts UTF-16 units of the plain text, and a width of -1 means no limit.
      if (column.width >= 0 && text.size() > column.width)
        return name + QStringLiteral(" 超過 %1 個字: ").arg(column.width) + text;
      return {};
    }
    case ColumnType::Integer: {
      if (!NumberOf(value, number)) return name + QStringLiteral(" 不是數字: ") + value.plain();
      int whole = 0, fraction = 0;
      CountDigits(number, whole, fraction);
      // A fraction made only of zeros is allowed, because CountDigits drops trailing zeros. A
      // value beyond the qint64 range fails toLongLong and is reported as out of range.
      if (fraction > 0) return name + QStringLiteral(" 不是整數: ") + number;
      bool ok = false;
      const qint64 n = number.section(QLatin1Char('.'), 0, 0).toLongLong(&ok);  // "12.00" is 12
      if (!ok || n < column.minimum || n > column.maximum)
        return name + QStringLiteral(" 超出範圍: ") + number;
      return {};
    }
    case ColumnType::Decimal: {
      if (!NumberOf(value, number)) return name + QStringLiteral(" 不是數字: ") + value.plain();
      if (column.width < 0) return {};
      int whole = 0, fraction = 0;
      CountDigits(number, whole, fraction);
      // Example for numeric(6,2): "1234.5" has whole 4 ≤ 4 and fraction 1 ≤ 2, so it fits. "12345"
      // has whole 5 > 4 and is out of range, and "1.234" has too many decimals.
      if (fraction > column.scale)
        return name + QStringLiteral(" 小數超過 %1 位: ").arg(column.scale) + number;
      if (whole > column.width - column.scale) return name + QStringLiteral(" 超出範圍: ") + number;
      return {};
    }
    case ColumnType::Float:
      if (!NumberOf(value, number)) return name + QStringLiteral(" 不是數字: ") + value.plain();
      return {};
    case ColumnType::DateTime:
      // Date literals pass, and a text passes only when ParseDateTime reads it; a bare number
      // always fails.
      if (value.kind == LiteralKind::Date) return {};
      if (value.kind == LiteralKind::Text && ParseDateTime(value.text.trimmed()).isValid()) return {};
      return name + QStringLiteral(" 不是日期: ") + value.plain();
    case ColumnType::Other:
      return {};
  }
  return {};
}
