#pragma once
// One store's menu as its SS file gives it, assembled in memory from the head-office menu of an
// export run and the store's override rows: the rows the store gets (each a head-office row,
// with the columns an override row set and that row's RNo) and the head-office rows it does not
// get, with the reason. The SS file writer writes it; the store menu window shows it.
#include <QString>
#include <vector>

#include "distribution/ss_menu_source.h"
#include "store/material_override_rules.h"
#include "store/override_rules.h"

struct SSStoreMenu {
  QString storeID;
  StoreMenuSelection menu;  // categories, items and notes (MenuSS)
  bool withMaterials = false;  // materials and usage were selected (MatListSS, MatSS)
  std::vector<StoreRow<HQMaterial>> materials;
  std::vector<LeftOutRow> leftOutMaterials;
  std::vector<StoreRow<HQUsage>> usage;
};

// Reads the store's MenuSS rows (one query) and selects its categories, items and notes from
// source. False after a query error (in Err()).
bool SelectSSStoreMenu(const SSMenuSource& source, const QString& storeID, SSStoreMenu& menu);
// Reads the store's MatListSS and MatSS rows (one query each) and selects its materials and
// usage rows from source. False after a query error (in Err()).
bool SelectSSStoreMaterials(const SSMenuSource& source, const QString& storeID,
                            SSStoreMenu& menu);
