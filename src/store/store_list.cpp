/*
 * Reads the StoreID of every store outside zone "XXX" from the head-office store table, ordered by
 * zone, list number and store ID, and joins them with commas. A missing connection or a failed
 * query sets Err() and returns false.
 */
#include "store/store_list.h"

#include <QStringList>

#include "common/err.h"
#include "db/adodb.h"
#include "db/connection.h"

QString StoreListSql() {
  return QStringLiteral("SELECT *  From store") + QStringLiteral(" Where zoneno <> 'XXX' ") +
         QStringLiteral("    ORDER BY ZoneNo, listno , storeid ");
}

bool StoreListText(QString& list) {
  list.clear();
  Connection* c = HQConnection();
  if (!c) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    return false;
  }
  RecordSet rs = c->query(StoreListSql());
  if (!rs.isOpen()) return false;
  QStringList stores;
  for (; !rs.eof(); rs.moveNext()) stores << rs.text(QStringLiteral("StoreID"));
  list = stores.join(QLatin1Char(','));
  return true;
}
