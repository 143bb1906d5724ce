/*
 * Wraps the item page's statements on the head-office connection. Each call fetches the connection
 * through Db, which sets Err() when it is missing.
 */
#include "menu/item/item_sql.h"

#include "common/app_settings.h"
#include "common/err.h"
#include "db/adodb.h"
#include "db/connection.h"

namespace ItemSql {

namespace {

Connection* Db() {
  Connection* c = HQConnection();
  if (!c) SetErr(kDbErrorNumber, QStringLiteral("總部資料庫未連線"));
  return c;
}

}  // namespace

bool Exec(const QString& sql) {
  Connection* c = Db();
  // Any negative row count is a failure; a statement that changes no row still returns true.
  return c && c->exec(sql) >= 0;
}

long long Count(const QString& sql) {
  Connection* c = Db();
  return c ? c->exec(sql) : -1;
}

RecordSet Open(const QString& sql) {
  Connection* c = Db();
  return c ? c->query(sql) : RecordSet();
}

bool Scalar(const QString& sql, QString& value) {
  RecordSet rs = Open(sql);
  if (!rs.isOpen()) return false;
  // When there is no row, the value is empty and the call still returns true.
  value = rs.eof() ? QString() : rs.text(0);
  return true;
}

QString Now() { return App().NowSQL; }

}  // namespace ItemSql
