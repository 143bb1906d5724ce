#pragma once
// The store list handed to the store override windows: the StoreID of every store outside
// zone "XXX", by zone, list number and store ID, joined with "," (no trailing comma).
#include <QString>

// The query the list is read from.
QString StoreListSql();
// The list as one text (empty when there are no stores); false when it could not be read
// (Err() holds why), which is not the same as no stores.
bool StoreListText(QString& list);
