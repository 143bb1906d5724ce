/*
 * Indexes one store's MatListSS and MatSS rows by trimmed keys, keeping the first row of each key,
 * and applies them to head-office materials and usage rows. ListRow and UsageRow do the lookups.
 * The Apply*Row functions overwrite the columns a row carries and return their mask. The Select*
 * functions walk their input by position and copy only the rows an override changes.
 * ApplyStoreMaterials and ApplyStoreUsage turn those selections back into plain lists.
 */
#include "store/material_override_rules.h"

#include "db/recordset.h"

namespace {

// The control character 0x1F joins the two names, so "AB" + "C" and "A" + "BC" give different keys
// as long as neither name contains it.
const QChar kKeySep(0x1F);

QString UsageKey(const QString& matName, const QString& itemName) {
  return matName.trimmed() + kKeySep + itemName.trimmed();
}

QString NumberOrZero(const QString& text) { return NumText(Val(text)); }

}  // namespace

StoreMaterialOverrides::StoreMaterialOverrides(const std::vector<MatListSSOverride>& listRows,
                                               const std::vector<MatSSOverride>& usageRows) {
  // The first row of a key wins: later duplicates are ignored.
  for (const MatListSSOverride& row : listRows) {
    const QString key = row.MatName.trimmed();
    // QHash::insert replaces an existing value, so the contains check is what keeps the first row,
    // the lowest RNo.
    if (!list_.contains(key)) list_.insert(key, row);
  }
  for (const MatSSOverride& row : usageRows) {
    // A row without a substitute would send the store a usage row without a material.
    if (row.SubMatName.trimmed().isEmpty()) continue;
    const QString key = UsageKey(row.MatName, row.ItemName);
    if (!usage_.contains(key)) usage_.insert(key, row);
    // Names come only from rows kept by the SubMatName check, so UsageRow can turn away every item
    // without a substitute before building a key.
    usageItemNames_.insert(row.ItemName.trimmed());
  }
}

const MatListSSOverride* StoreMaterialOverrides::ListRow(const QString& matName) const {
  auto it = list_.constFind(matName.trimmed());
  // The pointer points into list_ and stays valid only while this object lives and is not assigned
  // to.
  return it == list_.constEnd() ? nullptr : &it.value();
}

const MatSSOverride* StoreMaterialOverrides::UsageRow(const QString& matName,
                                                      const QString& itemName) const {
  if (!usageItemNames_.contains(itemName.trimmed())) return nullptr;
  auto it = usage_.constFind(UsageKey(matName, itemName));
  return it == usage_.constEnd() ? nullptr : &it.value();
}

ColumnMask ApplyMatListRow(HQMaterial& material, const MatListSSOverride& row) {
  material.MatPrice = NumberOrZero(row.MatPrice);
  material.Remark = row.Remark;
  // Only MatPrice and Remark are overwritten; MatNo, MatType, MatName and MatUnit keep their
  // head-office values.
  return ColumnBit(HQMaterial::kMatPrice) | ColumnBit(HQMaterial::kRemark);
}

ColumnMask ApplyMatSSRow(HQUsage& usage, const MatSSOverride& row) {
  usage.MatName = row.SubMatName;
  usage.UQty1 = NumberOrZero(row.UQty1);
  usage.UQty2 = NumberOrZero(row.UQty2);
  usage.UQty3 = NumberOrZero(row.UQty3);
  usage.Remark = row.Remark;
  // Five columns are overwritten; ItemName is never in the mask.
  return ColumnBit(HQUsage::kMatName) | ColumnBit(HQUsage::kUQty1) | ColumnBit(HQUsage::kUQty2) |
         ColumnBit(HQUsage::kUQty3) | ColumnBit(HQUsage::kRemark);
}

bool ApplyMaterialOverride(HQMaterial& material, const StoreMaterialOverrides& overrides) {
  const MatListSSOverride* row = overrides.ListRow(material.MatName);
  if (!row) return true;
  // Any non-empty NoSend text drops the material, and it does so before anything is changed.
  if (!row->NoSend.trimmed().isEmpty()) return false;
  ApplyMatListRow(material, *row);
  return true;
}

bool ApplyUsageOverride(HQUsage& usage, const StoreMaterialOverrides& overrides) {
  const MatSSOverride* row = overrides.UsageRow(usage.MatName, usage.ItemName);
  // Without a substitute the usage row stays as it was.
  if (!row) return false;
  ApplyMatSSRow(usage, *row);
  return true;
}

std::vector<StoreRow<HQMaterial>> SelectStoreMaterials(const std::vector<HQMaterial>& materials,
                                                       const StoreMaterialOverrides& overrides,
                                                       std::vector<LeftOutRow>* leftOut) {
  std::vector<StoreRow<HQMaterial>> sent;
  sent.reserve(materials.size());
  // Each kept entry records its position i in materials. Unchanged materials carry no copy and no
  // RNo. Example: for [A, B, C] with B set to NoSend and C overridden, sent holds {0, unchanged}
  // and {2, a changed copy with C's RNo}, and leftOut gets {1, MaterialNoSend, B's RNo}.
  for (std::size_t i = 0; i < materials.size(); ++i) {
    const MatListSSOverride* row = overrides.ListRow(materials[i].MatName);
    if (!row) {
      sent.push_back({i, nullptr, {}, 0});
      continue;
    }
    if (!row->NoSend.trimmed().isEmpty()) {
      if (leftOut) leftOut->push_back({i, LeftOutReason::MaterialNoSend, row->RNo});
      continue;
    }
    // The override is applied to a copy, so materials itself is never changed.
    StoreRow<HQMaterial> kept{i, std::make_unique<HQMaterial>(materials[i]), row->RNo, 0};
    kept.overridden = ApplyMatListRow(*kept.changed, *row);
    sent.push_back(std::move(kept));
  }
  return sent;
}

std::vector<StoreRow<HQUsage>> SelectStoreUsage(const std::vector<HQUsage>& usage,
                                                const StoreMaterialOverrides& overrides) {
  std::vector<StoreRow<HQUsage>> result;
  result.reserve(usage.size());
  for (std::size_t i = 0; i < usage.size(); ++i) {
    // Every usage row gets an entry, so the result has exactly as many rows as usage.
    StoreRow<HQUsage> row{i, nullptr, {}, 0};
    if (const MatSSOverride* sub = overrides.UsageRow(usage[i].MatName, usage[i].ItemName)) {
      row.changed = std::make_unique<HQUsage>(usage[i]);
      row.overridden = ApplyMatSSRow(*row.changed, *sub);
      row.overrideRNo = sub->RNo;
    }
    result.push_back(std::move(row));
  }
  return result;
}

std::vector<HQMaterial> ApplyStoreMaterials(const std::vector<HQMaterial>& materials,
                                            const StoreMaterialOverrides& overrides) {
  std::vector<HQMaterial> sent;
  for (const StoreRow<HQMaterial>& row : SelectStoreMaterials(materials, overrides))
    sent.push_back(row.changed ? *row.changed : materials[row.index]);
  return sent;
}

std::vector<HQUsage> ApplyStoreUsage(const std::vector<HQUsage>& usage,
                                     const StoreMaterialOverrides& overrides) {
  std::vector<HQUsage> result;
  result.reserve(usage.size());
  // Each entry is either its changed copy or the original row at the same position.
  for (const StoreRow<HQUsage>& row : SelectStoreUsage(usage, overrides))
    result.push_back(row.changed ? *row.changed : usage[row.index]);
  return result;
}
