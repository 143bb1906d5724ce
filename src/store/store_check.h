#pragma once
// What the store columns of the store check grid (fgStoreItem) show, worked out by the store
// menu export's own selection (SelectStoreMenu in store/override_rules) from the head-office
// menu and one store's MenuSS rows: each cell says what that store's SS file carries.
#include <QString>
#include <cstddef>
#include <vector>

#include "store/override_rules.h"

// The head-office menu of the check, read as the store menu export reads it.
struct StoreCheckMenu {
  std::vector<HQCategory> categories;  // TypeNo order
  std::vector<HQItem> items;  // TypeNo, ItemNo order, without the rows the export's clean-up deletes
};

// The cell of every item of menu.items (same index) for a store with these MenuSS rows (RNo
// order): "" when the store's file leaves the item out (its category, its set item or the item
// itself not sold), "Y" when it carries the item at the head-office Price1, otherwise the
// store's Price1.
std::vector<QString> StoreCheckCells(const StoreCheckMenu& menu, const std::vector<MenuSSRow>& rows);

// Whether the store's file carries menu.items[item] with these MenuSS rows; when not, *why
// (when given) receives the reason.
bool StoreCheckSells(const StoreCheckMenu& menu, std::size_t item,
                     const std::vector<MenuSSRow>& rows, LeftOutReason* why = nullptr);
