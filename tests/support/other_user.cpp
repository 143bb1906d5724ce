/*
 * Opens a connection of its own from the test database's string; write adds SameNumberSql or
 * SameTextSql to the RNo condition, so the UPDATE changes no row once the column no longer holds
 * loaded.
 */
#include "support/other_user.h"

#include "db/unchanged_value.h"
#include "support/test_env.h"

OtherUser::OtherUser(const TestDb& db) : conn_(Connection::open(db.connStr())) {}

long long OtherUser::write(const QString& table, const QString& column, const QString& rno,
                           const QString& valueSql, const QString& loaded, bool number) {
  return conn_->exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + column +
                     QStringLiteral(" = ") + valueSql + QStringLiteral(" WHERE RNo = ") +
                     rno + (number ? SameNumberSql(column, loaded) : SameTextSql(column, loaded)));
}
