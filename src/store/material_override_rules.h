#pragma once
// The store override rules of materials: how one store's MatListSS rows change the material
// list and its MatSS rows change the material usage written into that store's menu. Plain
// data and pure functions; the caller reads the store's rows (one query per table,
// "... where StoreID = <store> order by RNo") and these functions look them up in memory.
//
// Match keys (texts compared with blanks trimmed at both ends, case-sensitive):
//   MatListSS  MatName
//   MatSS      MatName (the standard material), ItemName
// The rows are those of one store. When several rows share a key the first one given (the
// lowest RNo) applies and the others are ignored.
#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

#include "store/override_rules.h"

// A head-office material as the store menu export reads it (MATLIST).
struct HQMaterial {
  enum Col { kMatNo, kMatType, kMatName, kMatUnit, kMatPrice, kRemark, kCols };
  QString MatNo, MatType, MatName, MatUnit, MatPrice, Remark;
};

// A head-office usage row as the store menu export reads it (MATUSAGE).
struct HQUsage {
  enum Col { kMatName, kItemName, kUQty1, kUQty2, kUQty3, kRemark, kCols };
  QString MatName, ItemName, UQty1, UQty2, UQty3, Remark;
};

// A MatListSS row: the store's setting of one material of the list.
struct MatListSSOverride {
  QString RNo, StoreID, MatName, MatNo, NoSend, MatPrice, Remark;
};

// A MatSS row: at the store, the item uses SubMatName instead of the standard MatName.
// SubStkNo, UQty4 and UQty5 are not exported.
struct MatSSOverride {
  QString RNo, StoreID, ItemName, MatName, SubMatName, SubStkNo, UQty1, UQty2, UQty3, UQty4,
      UQty5, Remark;
};

// One store's MatListSS and MatSS rows, indexed by the match keys above. MatSS rows with an
// empty SubMatName name no substitute and are left out.
class StoreMaterialOverrides {
 public:
  StoreMaterialOverrides() = default;
  // Both lists in RNo order.
  StoreMaterialOverrides(const std::vector<MatListSSOverride>& listRows,
                         const std::vector<MatSSOverride>& usageRows);

  const MatListSSOverride* ListRow(const QString& matName) const;
  const MatSSOverride* UsageRow(const QString& matName, const QString& itemName) const;

 private:
  QHash<QString, MatListSSOverride> list_;
  QHash<QString, MatSSOverride> usage_;
  QSet<QString> usageItemNames_;  // the trimmed item names of usage_: most rows have none
};

// Replaces the columns a MatListSS row carries (MatPrice, empty or non-numeric giving 0, and
// Remark) and returns them. NoSend is not looked at.
ColumnMask ApplyMatListRow(HQMaterial& material, const MatListSSOverride& row);
// Replaces the columns a MatSS row carries (MatName by SubMatName, UQty1 to UQty3 with empty or
// non-numeric giving 0, Remark) and returns them.
ColumnMask ApplyMatSSRow(HQUsage& usage, const MatSSOverride& row);

// Applies the store's MatListSS row to material. False when the store is not sent the
// material (NoSend not empty; material unchanged); otherwise the row's MatPrice (empty or
// non-numeric gives 0) and Remark replace the material's. Without a row nothing changes.
bool ApplyMaterialOverride(HQMaterial& material, const StoreMaterialOverrides& overrides);

// Applies the store's substitute to usage: MatName becomes SubMatName, UQty1 to UQty3 (empty
// or non-numeric gives 0) and Remark are the row's. ItemName never changes. True when a
// substitute was applied.
bool ApplyUsageOverride(HQUsage& usage, const StoreMaterialOverrides& overrides);

// The store's material list as positions in materials: the materials sent to it, in order,
// with the ones its overrides change. The materials not sent go to *leftOut when given.
// ApplyStoreMaterials is built on it.
std::vector<StoreRow<HQMaterial>> SelectStoreMaterials(const std::vector<HQMaterial>& materials,
                                                       const StoreMaterialOverrides& overrides,
                                                       std::vector<LeftOutRow>* leftOut = nullptr);

// The store's usage rows as positions in usage: every row, in order, with the ones a
// substitute changes. ApplyStoreUsage is built on it.
std::vector<StoreRow<HQUsage>> SelectStoreUsage(const std::vector<HQUsage>& usage,
                                                const StoreMaterialOverrides& overrides);

// The store's material list: the materials sent to it, overrides applied, in the given order.
std::vector<HQMaterial> ApplyStoreMaterials(const std::vector<HQMaterial>& materials,
                                            const StoreMaterialOverrides& overrides);

// The store's usage rows, substitutes applied, in the given order. Rows are never dropped,
// also not those of materials left out of the list.
std::vector<HQUsage> ApplyStoreUsage(const std::vector<HQUsage>& usage,
                                     const StoreMaterialOverrides& overrides);
