#pragma once
// Reading one store's MenuSS rows from the head-office database with one query, for the code
// that applies the override rules in memory (the SS export, the store check).
#include <QString>
#include <vector>

#include "db/record_writers.h"

// The statement that reads one store's MenuSS rows in RNo order.
QString StoreMenuSSSql(const QString& storeID);
// One store's MenuSS rows, in RNo order. False after a query error (in Err()).
bool ReadStoreMenuSS(const QString& storeID, std::vector<MenuSSRow>& rows);
