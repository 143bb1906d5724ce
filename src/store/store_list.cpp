#include "store/store_list.h"

#include <QStringList>

#include "db/adodb.h"
#include "db/connection.h"

QString StoreListSql() {
  return QStringLiteral("SELECT *  From store") + QStringLiteral(" Where zoneno <> 'XXX' ") +
         QStringLiteral("    ORDER BY ZoneNo, listno , storeid ");
}

QString StoreListText() {
  RecordSet rs = HQConnection()->query(StoreListSql());
  QStringList stores;
  for (; !rs.eof(); rs.moveNext()) stores << rs.text(QStringLiteral("StoreID"));
  return stores.join(QLatin1Char(','));
}
