#include "store/override_rules.h"

#include "db/menu_vocabulary.h"
#include "db/recordset.h"

namespace {

const QChar kKeySep(0x1F);

QString TypeKey(const QString& typeNo) { return NumText(Val(typeNo)); }

QString ItemKey(const QString& typeNo, const QString& itemName, const QString& remark) {
  QString key = TypeKey(typeNo) + kKeySep + itemName.trimmed();
  if (IsSideItemTypeNo(typeNo)) key += kKeySep + remark.trimmed();
  return key;
}

QString NumberOrZero(const QString& text) { return NumText(Val(text)); }

}  // namespace

bool IsNoSale(const MenuSSRow& row) { return !row.NoSale.trimmed().isEmpty(); }

bool IsSideItemTypeNo(const QString& typeNo) {
  return MenuVocab::IsSideItemCategory(static_cast<int>(Val(typeNo)));
}

StoreMenuOverrides::StoreMenuOverrides(const std::vector<MenuSSRow>& rows) {
  for (const MenuSSRow& row : rows) {
    // The first row of a key wins: later duplicates are ignored.
    if (row.ItemName.trimmed().isEmpty()) {
      const QString key = TypeKey(row.TypeNo);
      if (!categories_.contains(key)) categories_.insert(key, row);
    } else {
      const QString key = ItemKey(row.TypeNo, row.ItemName, row.Remark);
      if (!items_.contains(key)) items_.insert(key, row);
      itemNames_.insert(row.ItemName.trimmed());
    }
  }
}

const MenuSSRow* StoreMenuOverrides::CategoryRow(const QString& typeNo) const {
  auto it = categories_.constFind(TypeKey(typeNo));
  return it == categories_.constEnd() ? nullptr : &it.value();
}

const MenuSSRow* StoreMenuOverrides::ItemRow(const QString& typeNo, const QString& itemName,
                                             const QString& remark) const {
  const QString name = itemName.trimmed();
  if (name.isEmpty() || !itemNames_.contains(name)) return nullptr;
  auto it = items_.constFind(ItemKey(typeNo, itemName, remark));
  return it == items_.constEnd() ? nullptr : &it.value();
}

bool ApplyCategoryOverride(HQCategory& category, const StoreMenuOverrides& overrides) {
  const MenuSSRow* row = overrides.CategoryRow(category.TypeNo);
  if (!row) return true;
  if (IsNoSale(*row)) return false;
  category.Remark = row->Remark;
  return true;
}

void ApplyItemRow(HQItem& item, const MenuSSRow& row) {
  item.Price1 = NumberOrZero(row.Price1);
  item.Price2 = NumberOrZero(row.Price2);
  item.Price3 = NumberOrZero(row.Price3);
  item.KPtype = row.KPtype;
  item.AvailTime = row.AvailTime;
  item.CtrlFlag = row.CtrlFlag;
  item.ImgFile = row.ImgFile;
  item.Remark = row.Remark;
  if (Val(row.ItemNo) > 0) item.ItemNo = NumText(Val(row.ItemNo));
  if (!row.Opt1.trimmed().isEmpty()) item.ItemCode = row.Opt1;
}

bool ApplyItemOverride(HQItem& item, const StoreMenuOverrides& overrides) {
  const MenuSSRow* row = overrides.ItemRow(item);
  if (!row) return true;
  if (IsNoSale(*row)) return false;
  ApplyItemRow(item, *row);
  return true;
}

StoreMenuSelection SelectStoreMenu(const std::vector<HQCategory>& categories,
                                   const std::vector<HQItem>& items,
                                   const std::vector<HQNote>& notes,
                                   const std::vector<MenuSSRow>& rows) {
  const StoreMenuOverrides overrides(rows);
  StoreMenuSelection menu;
  menu.categories.reserve(categories.size());
  menu.items.reserve(items.size());
  menu.notes.reserve(notes.size());
  QSet<QString> excluded;
  for (std::size_t i = 0; i < categories.size(); ++i) {
    const HQCategory& category = categories[i];
    const MenuSSRow* row = overrides.CategoryRow(category.TypeNo);
    if (row && IsNoSale(*row)) {
      menu.excludedTypeNos << category.TypeNo.trimmed();
      excluded.insert(TypeKey(category.TypeNo));
      continue;
    }
    StoreRow<HQCategory> kept{i, nullptr};
    if (row) {
      kept.changed = std::make_unique<HQCategory>(category);
      ApplyCategoryOverride(*kept.changed, overrides);
    }
    menu.categories.push_back(std::move(kept));
  }

  // Items come in TypeNo order: the facts of a category number are worked out once per run of
  // equal TypeNo texts.
  QString typeNo, typeKey;
  bool side = false, setCategory = false, typeExcluded = false;
  QSet<QString> setItems;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const HQItem& item = items[i];
    if (i == 0 || item.TypeNo != typeNo) {
      typeNo = item.TypeNo;
      typeKey = TypeKey(typeNo);
      typeExcluded = excluded.contains(typeKey);
      side = IsSideItemTypeNo(typeNo);
      setCategory = Val(typeNo) < MenuVocab::kSideItemTypeAbove;
    }
    if (typeExcluded) continue;
    const auto skipLine = [&item] {
      return QStringLiteral("S1:") + item.Remark + QStringLiteral("=>") + item.TypeNo +
             QStringLiteral("/") + item.ItemName;
    };
    // The set-item list holds names as written; the remark is compared exactly.
    if (side && !menu.setItemNames.isEmpty() && !setItems.contains(item.Remark)) {
      menu.sideItemLog << skipLine();
      continue;
    }
    const MenuSSRow* row = overrides.ItemRow(item);
    if (row && IsNoSale(*row)) {
      if (side) menu.sideItemLog << skipLine();
      continue;
    }
    if (setCategory && MenuVocab::IsSetItemType(item.ItemType)) {
      menu.setItemNames << item.ItemName;
      setItems.insert(item.ItemName);
    }
    StoreRow<HQItem> kept{i, nullptr};
    if (row) {
      kept.changed = std::make_unique<HQItem>(item);
      ApplyItemRow(*kept.changed, *row);
    }
    menu.items.push_back(std::move(kept));
  }

  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (excluded.isEmpty() || !excluded.contains(TypeKey(notes[i].TypeNo))) menu.notes.push_back(i);
  }
  return menu;
}

StoreMenu ApplyStoreMenu(const std::vector<HQCategory>& categories,
                         const std::vector<HQItem>& items, const std::vector<HQNote>& notes,
                         const std::vector<MenuSSRow>& rows) {
  StoreMenuSelection selection = SelectStoreMenu(categories, items, notes, rows);
  StoreMenu menu;
  for (const StoreRow<HQCategory>& row : selection.categories)
    menu.categories.push_back(row.changed ? *row.changed : categories[row.index]);
  for (const StoreRow<HQItem>& row : selection.items)
    menu.items.push_back(row.changed ? *row.changed : items[row.index]);
  for (std::size_t i : selection.notes) menu.notes.push_back(notes[i]);
  menu.excludedTypeNos = selection.excludedTypeNos;
  menu.setItemNames = selection.setItemNames;
  menu.sideItemLog = selection.sideItemLog;
  return menu;
}

QString CategoryExclusionClause(const QStringList& excludedTypeNos) {
  QString clause = QStringLiteral(" where  1 = 1");
  for (const QString& typeNo : excludedTypeNos)
    clause += QStringLiteral(" and typeno <> ") + NumText(Val(typeNo));
  return clause;
}
