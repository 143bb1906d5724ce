#pragma once
// What one store cell of the store check grid (fgStoreItem) shows for an item, worked out by the
// override rules of the store menu export (store/override_rules) from the store's MenuSS rows
// read once.
#include <QString>

#include "store/override_rules.h"

// The head-office facts of one item row of the check grid.
struct StoreCheckItem {
  QString TypeNo;    // the category number (the row tag)
  QString ItemName;  // as listed
  QString Remark;    // the set item of a side item (matched for side items only)
  QString Price1;    // the head-office Price1 as a number text
};

// "" when the store does not sell the item (its category or its item override has a NoSale),
// "Y" when it sells it at the head-office Price1, otherwise the store's Price1.
QString StoreCheckCell(const StoreCheckItem& item, const StoreMenuOverrides& overrides);

// The two steps of StoreCheckCell, for a check that looks at each category once: whether the
// store sells the category, and the cell of an item of a category it sells.
bool StoreCheckSellsCategory(const QString& typeNo, const StoreMenuOverrides& overrides);
QString StoreCheckItemCell(const StoreCheckItem& item, const StoreMenuOverrides& overrides);
