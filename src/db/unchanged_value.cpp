/*
 * Builds WHERE fragments that hold only while a column still has the value a window loaded, in the
 * dialect App().DBKind names. Each fragment starts with " AND ", so a caller appends it to an
 * UPDATE's own condition. Texts become literals through ExactTextSql, numbers through
 * NumText(Val()), and date-times are compared as text through TimeStampTextSql.
 */
#include "db/unchanged_value.h"

#include <QStringList>

#include "common/app_settings.h"
#include "common/quote.h"
#include "db/recordset.h"

namespace {

bool IsPg() { return App().DBKind == QLatin1String("PG_SQL"); }
bool IsSqlite() { return App().DBKind == QLatin1String("SQLITE"); }

}  // namespace

QString NullSafeEqualSql(const QString& expr, const QString& valueSql) {
  if (IsPg()) return expr + QStringLiteral(" IS NOT DISTINCT FROM ") + valueSql;
  if (IsSqlite()) return expr + QStringLiteral(" IS ") + valueSql;
  // NULL on both sides counts as equal: for a NULL column, (x = NULL OR (x IS NULL AND NULL IS
  // NULL)) holds.
  return QStringLiteral("(") + expr + QStringLiteral(" = ") + valueSql + QStringLiteral(" OR (") +
         expr + QStringLiteral(" IS NULL AND ") + valueSql + QStringLiteral(" IS NULL))");
}

QString ExactTextSql(const QString& text) {
  QString doubled = text;
  doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
  return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

QString SameTextSql(const QString& column, const QString& shown) {
  return SameTextSql(column, QStringList{shown});
}

QString SameTextSql(const QString& column, const QStringList& forms) {
  QStringList alternatives;
  bool empty = false;
  // Duplicate conditions are left out, so a text given twice, or one already trimmed, adds one
  // alternative.
  const auto add = [&](const QString& text) {
    const QString condition = NullSafeEqualSql(column, ExactTextSql(text));
    if (!alternatives.contains(condition)) alternatives << condition;
  };
  for (const QString& shown : forms) {
    const QString trimmed = TrimBlanks(shown);
    // Both the text as shown and, when it differs, its form after TrimBlanks are accepted.
    add(shown);
    if (trimmed != shown) add(trimmed);
    if (trimmed.isEmpty()) empty = true;
  }
  // An empty or blank text also accepts NULL, since the windows show NULL as empty.
  if (empty) alternatives << column + QStringLiteral(" IS NULL");
  // A single alternative needs no brackets; several are wrapped so that the OR stays inside the
  // AND.
  if (alternatives.size() == 1) return QStringLiteral(" AND ") + alternatives.front();
  return QStringLiteral(" AND (") + alternatives.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

QString SameNumberSql(const QString& column, const QString& shown) {
  // An empty number cell matches NULL or 0.
  if (shown.trimmed().isEmpty())
    return QStringLiteral(" AND (") + column + QStringLiteral(" IS NULL OR ") + column +
           QStringLiteral(" = 0)");
  return QStringLiteral(" AND ") + NullSafeEqualSql(column, NumText(Val(shown)));
}

QString TimeStampTextSql(const QString& column) {
  if (IsPg()) return QStringLiteral("CAST(") + column + QStringLiteral(" AS varchar)");
  if (IsSqlite()) return QStringLiteral("CAST(") + column + QStringLiteral(" AS TEXT)");
  // Style 121 gives yyyy-mm-dd hh:mi:ss.mmm in 23 characters, so milliseconds take part in the
  // comparison.
  return QStringLiteral("CONVERT(varchar(23), ") + column + QStringLiteral(", 121)");
}

QString SameTimeStampSql(const QString& column, const QString& stamp) {
  // An empty stamp is compared with NULL.
  const QString value = stamp.isEmpty() ? QStringLiteral("NULL") : ExactTextSql(stamp);
  return QStringLiteral(" AND ") + NullSafeEqualSql(TimeStampTextSql(column), value);
}
