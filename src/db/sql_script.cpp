/*
 * Splits SQL text into statements at lines that end in ';' and runs them one at a time, stopping
 * at the first failure; RunSqlScript reads a UTF-8 file and hands its text to RunSqlText.
 */
#include "db/sql_script.h"

#include <QFile>

#include "common/err.h"
#include "db/connection.h"

bool RunSqlText(Connection& c, const QString& text, QString* failedSql) {
  QString stmt;
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    // Blank lines before a statement's first line are skipped, but blank lines inside a statement
    // are kept.
    if (line.startsWith(QLatin1String("--")) || (line.isEmpty() && stmt.isEmpty())) continue;
    stmt += raw + QLatin1Char('\n');
    if (line.endsWith(QLatin1Char(';'))) {
      QString sql = stmt.trimmed();
      // The final ';' is dropped before the statement is sent.
      sql.chop(1);
      stmt.clear();
      if (c.exec(sql) < 0) {
        if (failedSql) *failedSql = sql;
        return false;
      }
    }
  }
  // Text after the last ';' still runs as one statement.
  if (!stmt.trimmed().isEmpty() && c.exec(stmt) < 0) {
    if (failedSql) *failedSql = stmt;
    return false;
  }
  return true;
}

bool RunSqlScript(Connection& c, const QString& path, QString* failedSql) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    SetErr(kFileErrorNumber, QStringLiteral("Cannot read ") + path);
    if (failedSql) failedSql->clear();
    return false;
  }
  return RunSqlText(c, QString::fromUtf8(f.readAll()), failedSql);
}
