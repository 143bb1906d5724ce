/*
 * Decides, for one store, which head-office categories, items and flavour notes it gets and which
 * columns its MenuSS rows replace. StoreMenuOverrides indexes the rows once by text key.
 * CategoryRow and ItemRow look rows up, and the Apply*Row functions copy a row's columns onto a
 * head-office row, reporting them as a ColumnMask. SelectStoreMenu must pass over categories
 * first, because the categories it excludes decide which items and notes are dropped; it then
 * passes over items in TypeNo order and notes last. ApplyStoreMenu turns the positions it returns
 * into rows.
 */
#include "store/override_rules.h"

#include "db/menu_vocabulary.h"
#include "db/recordset.h"

namespace {

// A control character joins the parts of a key, so one part cannot run into the next unless a name
// itself holds this character.
const QChar kKeySep(0x1F);

// Category numbers are keyed through Val and NumText, so they are compared as numbers rather than
// as the texts given.
QString TypeKey(const QString& typeNo) { return NumText(Val(typeNo)); }

QString ItemKey(const QString& typeNo, const QString& itemName, const QString& remark) {
  QString key = TypeKey(typeNo) + kKeySep + itemName.trimmed();
  // A side item's key also carries its trimmed Remark, so a row matches only while the item still
  // names the same set item.
  if (IsSideItemTypeNo(typeNo)) key += kKeySep + remark.trimmed();
  return key;
}

// Turns a row's price text into number text; ApplyItemRow uses it so that an empty or non-numeric
// price becomes 0.
QString NumberOrZero(const QString& text) { return NumText(Val(text)); }

}  // namespace

bool IsNoSale(const MenuSSRow& row) { return !row.NoSale.trimmed().isEmpty(); }

bool IsSideItemTypeNo(const QString& typeNo) {
  return MenuVocab::IsSideItemCategory(static_cast<int>(Val(typeNo)));
}

// A row whose trimmed ItemName is empty is a category override; any other row is an item override.
// Item names are also gathered into itemNames_, so that ItemRow can turn most items away before it
// builds a key.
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
  // The cheap checks come first: with no item rows, or an empty name, no row can match.
  if (itemNames_.isEmpty() || itemName.isEmpty()) return nullptr;
  // Most names have no blanks at either end: they are looked up as they stand.
  const bool padded = itemName.front().isSpace() || itemName.back().isSpace();
  // A name is trimmed only when one of its ends is blank, so most names are looked up without a
  // copy.
  const QString name = padded ? itemName.trimmed() : itemName;
  if (name.isEmpty() || !itemNames_.contains(name)) return nullptr;
  // The full key is built only for a name that some row carries; ItemKey trims the name and remark
  // itself.
  auto it = items_.constFind(ItemKey(typeNo, itemName, remark));
  return it == items_.constEnd() ? nullptr : &it.value();
}

ColumnMask ApplyCategoryRow(HQCategory& category, const MenuSSRow& row) {
  category.Remark = row.Remark;
  return ColumnBit(HQCategory::kRemark);
}

bool ApplyCategoryOverride(HQCategory& category, const StoreMenuOverrides& overrides) {
  const MenuSSRow* row = overrides.CategoryRow(category.TypeNo);
  // With no row, the category is sold unchanged. A NoSale row stops the sale before its Remark is
  // copied.
  if (!row) return true;
  if (IsNoSale(*row)) return false;
  ApplyCategoryRow(category, *row);
  return true;
}

// For example, a row with Price1 "", ItemNo "0" and Opt1 " " sets Price1 to 0 and keeps the
// head-office ItemNo and ItemCode. It returns only the eight bits that are always set.
ColumnMask ApplyItemRow(HQItem& item, const MenuSSRow& row) {
  item.Price1 = NumberOrZero(row.Price1);
  item.Price2 = NumberOrZero(row.Price2);
  item.Price3 = NumberOrZero(row.Price3);
  item.KPtype = row.KPtype;
  item.AvailTime = row.AvailTime;
  item.CtrlFlag = row.CtrlFlag;
  item.ImgFile = row.ImgFile;
  item.Remark = row.Remark;
  ColumnMask set = ColumnBit(HQItem::kPrice1) | ColumnBit(HQItem::kPrice2) |
                   ColumnBit(HQItem::kPrice3) | ColumnBit(HQItem::kKPtype) |
                   ColumnBit(HQItem::kAvailTime) | ColumnBit(HQItem::kCtrlFlag) |
                   ColumnBit(HQItem::kImgFile) | ColumnBit(HQItem::kRemark);
  // ItemNo is rewritten only for a positive number, so an empty or zero ItemNo in the row keeps
  // the head-office number.
  if (Val(row.ItemNo) > 0) {
    item.ItemNo = NumText(Val(row.ItemNo));
    set |= ColumnBit(HQItem::kItemNo);
  }
  // Opt1 is tested after trimming but copied as it stands.
  if (!row.Opt1.trimmed().isEmpty()) {
    item.ItemCode = row.Opt1;
    set |= ColumnBit(HQItem::kItemCode);
  }
  return set;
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
  // The category pass fills this map and the item and note passes read it, which is why categories
  // are walked first.
  QHash<QString, QString> excluded;  // category key -> RNo of the row that stops its sale
  for (std::size_t i = 0; i < categories.size(); ++i) {
    const HQCategory& category = categories[i];
    const MenuSSRow* row = overrides.CategoryRow(category.TypeNo);
    // A category that is not sold is recorded three times: its trimmed TypeNo for the export's
    // query clause, its key with the row's RNo for the later passes, and a left-out entry.
    if (row && IsNoSale(*row)) {
      menu.excludedTypeNos << category.TypeNo.trimmed();
      excluded.insert(TypeKey(category.TypeNo), row->RNo);
      menu.leftOutCategories.push_back({i, LeftOutReason::CategoryNoSale, row->RNo});
      continue;
    }
    // A kept row holds only its index unless an override row exists; only then is a changed copy
    // made, so unchanged head-office rows can be reused by the caller.
    StoreRow<HQCategory> kept{i, nullptr, {}, 0};
    if (row) {
      kept.changed = std::make_unique<HQCategory>(category);
      kept.overridden = ApplyCategoryRow(*kept.changed, *row);
      kept.overrideRNo = row->RNo;
    }
    menu.categories.push_back(std::move(kept));
  }

  // Items come in TypeNo order: the facts of a category number are worked out once per run of
  // equal TypeNo texts.
  QString typeNo, typeKey, typeExcludedBy;
  bool side = false, setCategory = false, typeExcluded = false;
  QSet<QString> setItems;
  // Names of the items of ordinary categories the store gets and of those it does not get: a
  // side item's set item is named by its Remark. Only the names some side item names matter.
  QSet<QString> namedBySideItems;
  {
    // A first pass collects the Remark of every side item. For example, side items with Remarks
    // "A" and "B" leave {A, B}, and the main pass then never records an ordinary item named "C".
    bool sideRun = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i == 0 || items[i].TypeNo != items[i - 1].TypeNo) sideRun = IsSideItemTypeNo(items[i].TypeNo);
      if (sideRun) namedBySideItems.insert(items[i].Remark);
    }
  }
  const auto named = [&namedBySideItems](const QString& name) {
    return !namedBySideItems.isEmpty() && namedBySideItems.contains(name);
  };
  QSet<QString> keptNames, leftOutNames;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const HQItem& item = items[i];
    // The facts of a category are worked out again only when the TypeNo text differs from the
    // previous item's.
    if (i == 0 || item.TypeNo != typeNo) {
      typeNo = item.TypeNo;
      typeKey = TypeKey(typeNo);
      const auto stop = excluded.constFind(typeKey);
      typeExcluded = stop != excluded.constEnd();
      typeExcludedBy = typeExcluded ? stop.value() : QString();
      side = IsSideItemTypeNo(typeNo);
      // setCategory covers every number below kSideItemTypeAbove, whether or not the category
      // holds set items.
      setCategory = Val(typeNo) < MenuVocab::kSideItemTypeAbove;
    }
    if (typeExcluded) {
      // The name is recorded even though the whole category is dropped, so that side items naming
      // it can be dropped later.
      if (setCategory && named(item.ItemName)) leftOutNames.insert(item.ItemName);
      menu.leftOutItems.push_back({i, LeftOutReason::CategoryNoSale, typeExcludedBy});
      continue;
    }
    const auto skipLine = [&item] {
      return QStringLiteral("S1:") + item.Remark + QStringLiteral("=>") + item.TypeNo +
             QStringLiteral("/") + item.ItemName;
    };
    // The set-item list holds names as written; the remark is compared exactly.
    const bool setItemNotSold =
        leftOutNames.contains(item.Remark) && !keptNames.contains(item.Remark);
    // Once a set item has been kept, a side item must name one of them. For example, with setItems
    // {"A"}, a side item with Remark "B" is left out. While setItemNames is empty, only
    // setItemNotSold can drop a side item.
    if (side && (setItemNotSold || (!menu.setItemNames.isEmpty() && !setItems.contains(item.Remark)))) {
      menu.sideItemLog << skipLine();
      menu.leftOutItems.push_back({i, LeftOutReason::SetItemNotSold, QString()});
      continue;
    }
    // The item's own override is consulted only after the category and side-item rules have let
    // the item through.
    const MenuSSRow* row = overrides.ItemRow(item);
    if (row && IsNoSale(*row)) {
      if (side) menu.sideItemLog << skipLine();
      if (setCategory && named(item.ItemName)) leftOutNames.insert(item.ItemName);
      menu.leftOutItems.push_back({i, LeftOutReason::ItemNoSale, row->RNo});
      continue;
    }
    // The item is kept, so its name cancels any earlier not-sold record of the same name.
    if (setCategory && named(item.ItemName)) keptNames.insert(item.ItemName);
    if (setCategory && MenuVocab::IsSetItemType(item.ItemType)) {
      menu.setItemNames << item.ItemName;
      setItems.insert(item.ItemName);
    }
    StoreRow<HQItem> kept{i, nullptr, {}, 0};
    if (row) {
      kept.changed = std::make_unique<HQItem>(item);
      kept.overridden = ApplyItemRow(*kept.changed, *row);
      kept.overrideRNo = row->RNo;
    }
    menu.items.push_back(std::move(kept));
  }

  // When no category was excluded, the note lookup is skipped.
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (!excluded.isEmpty()) {
      const auto stop = excluded.constFind(TypeKey(notes[i].TypeNo));
      if (stop != excluded.constEnd()) {
        menu.leftOutNotes.push_back({i, LeftOutReason::CategoryNoSale, stop.value()});
        continue;
      }
    }
    menu.notes.push_back(i);
  }
  return menu;
}

// Each kept row is copied, taking the changed copy when there is one, so the returned menu does
// not point into the inputs.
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

// For example, with categories 1 and 3 known, an item of TypeNo 2 is erased when 2 is below
// kOrdinaryItemTypeLimit. Numbers at or above a limit stay even when unknown. A null list is left
// alone.
void LeaveOutClearedRows(const std::vector<HQCategory>& categories, std::vector<HQItem>* items,
                         std::vector<HQNote>* notes) {
  QSet<QString> known;
  for (const HQCategory& category : categories) known.insert(TypeKey(category.TypeNo));
  const auto cleared = [&known](const QString& typeNo, int below) {
    return Val(typeNo) < below && !known.contains(TypeKey(typeNo));
  };
  if (items) {
    std::erase_if(*items, [&](const HQItem& item) {
      return cleared(item.TypeNo, MenuVocab::kOrdinaryItemTypeLimit);
    });
  }
  if (notes) {
    std::erase_if(*notes, [&](const HQNote& note) {
      return cleared(note.TypeNo, MenuVocab::kCategoryNoteTypeLimit);
    });
  }
}

// The always-true start lets each number be appended the same way, and an empty list gives a
// clause that filters nothing. For example, {5, 12} appends " and typeno <> 5 and typeno <> 12".
QString CategoryExclusionClause(const QStringList& excludedTypeNos) {
  QString clause = QStringLiteral(" where  1 = 1");
  for (const QString& typeNo : excludedTypeNos)
    clause += QStringLiteral(" and typeno <> ") + NumText(Val(typeNo));
  return clause;
}
