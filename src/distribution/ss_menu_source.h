#pragma once
// What the SS export reads from the head-office database: the menu, flavour notes and
// materials (once per export run, for all stores) and one store's override rows (one query per
// table and store, in RNo order).
#include <QStringList>
#include <vector>

#include "db/record_writers.h"
#include "db/recordset.h"
#include "store/material_override_rules.h"
#include "store/override_rules.h"
#include "store/store_override_rows.h"

struct SSMenuSource {
  std::vector<HQCategory> categories;  // TypeNo order
  std::vector<HQItem> items;           // TypeNo, ItemNo order; AvailQty only when read with it
  std::vector<HQNote> notes;           // TypeNo, ListNo order; empty when not read
  QStringList noteColumns;             // the note columns as the database reports them
  std::vector<FieldKind> noteKinds;
  std::vector<HQMaterial> materials;   // MatNo, MatName order; empty when not read
  std::vector<HQUsage> usage;          // MatName, ItemName order; empty when not read
};

// The head-office statements of the SS file.
QString SSMenuTypeSql();
QString SSMenuItemSql(const QString& exclusionClause, bool withAvailQty);
QString SSMenuNoteSql(const QString& exclusionClause);
QString SSMatListSql();
QString SSMatUsageSql();

// Reads the head-office tables; notes and materials (with usage) only when asked. Items and notes
// of categories that no longer exist are left out as the export's clean-up deletes them
// (LeaveOutClearedRows). False after a query error (in Err()).
bool ReadSSMenuSource(bool withAvailQty, bool withNotes, bool withMaterials, SSMenuSource& source);

// One store's MatListSS and MatSS rows, in RNo order. False after a query error (in Err()).
bool ReadStoreMaterialSS(const QString& storeID, StoreMaterialOverrides& overrides);
