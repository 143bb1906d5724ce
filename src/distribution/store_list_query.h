#pragma once
// The store list of the export tabs: every store outside zone "XXX", by zone, list number
// and store ID.
#include <QString>

inline QString StoreListQuery() {
  return QStringLiteral(
      "select storeid from store  where zoneno <> 'XXX'  order by zoneno , listno , storeid ");
}
