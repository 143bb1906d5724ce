/*
 * Builds one store's SSStoreMenu from the shared head-office source. Each function sets storeID,
 * reads that store's override rows, and replaces its part of the selection only when the read
 * succeeds.
 */
#include "distribution/ss_store_menu.h"

#include "store/store_override_rows.h"

bool SelectSSStoreMenu(const SSMenuSource& source, const QString& storeID, SSStoreMenu& menu) {
  menu.storeID = storeID;
  std::vector<MenuSSRow> rows;
  if (!ReadStoreMenuSS(storeID, rows)) return false;
  menu.menu = SelectStoreMenu(source.categories, source.items, source.notes, rows);
  return true;
}

bool SelectSSStoreMaterials(const SSMenuSource& source, const QString& storeID,
                            SSStoreMenu& menu) {
  menu.storeID = storeID;
  StoreMaterialOverrides rows;
  if (!ReadStoreMaterialSS(storeID, rows)) return false;
  // Cleared first so that no rows from an earlier selection in this menu remain in it.
  menu.leftOutMaterials.clear();
  menu.materials = SelectStoreMaterials(source.materials, rows, &menu.leftOutMaterials);
  menu.usage = SelectStoreUsage(source.usage, rows);
  menu.withMaterials = true;
  return true;
}
