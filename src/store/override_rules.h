#pragma once
// The store override rules of the menu: how one store's MenuSS rows change the head-office
// categories, items and flavour notes written into that store's menu. Plain data and pure
// functions; the caller reads the head-office menu and the store's MenuSS rows (one query,
// "... where StoreID = <store> order by RNo") and these functions look the rows up in memory.
//
// Match keys (text keys compared with blanks trimmed at both ends, case-sensitive; category
// numbers compared as numbers):
//   category override  TypeNo, ItemName empty
//   item override      TypeNo, ItemName
//   side-item override TypeNo, ItemName, Remark  (category number above 10000; the Remark of a
//                      side item holds the name of its set item, so a row whose Remark no
//                      longer equals the item's Remark is never applied)
// The rows are those of one store. When several rows share a key the first one given (the
// lowest RNo) applies and the others are ignored.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>
#include <vector>

#include "db/record_writers.h"

// The columns of a row that an override set: bit i stands for the row struct's i-th column
// (the Col values of HQCategory, HQItem, HQMaterial, HQUsage), which is also the i-th value of
// the row's line in a store's menu file.
using ColumnMask = unsigned;
constexpr ColumnMask ColumnBit(int col) { return ColumnMask(1) << col; }

// A head-office category as the store menu export reads it (MENUTYPE).
struct HQCategory {
  enum Col { kTypeNo, kTypeName, kPrice1Cap, kPrice2Cap, kPrice3Cap, kDiscount, kRemark, kCols };
  QString TypeNo, TypeName, Price1Cap, Price2Cap, Price3Cap, Discount, Remark;
};

// A head-office item as the store menu export reads it (MENUITEM). AvailQty is empty when
// available quantities are not exported.
struct HQItem {
  enum Col {
    kTypeNo, kItemNo, kItemName, kItemCode, kItemType, kPrice1, kPrice2, kPrice3, kKPtype,
    kOpenCode, kImgFile, kRemark, kAvailTime, kCtrlFlag, kAvailQty, kCols
  };
  QString TypeNo, ItemNo, ItemName, ItemCode, ItemType, Price1, Price2, Price3, KPtype,
      OpenCode, ImgFile, Remark, AvailTime, CtrlFlag, AvailQty;
};

// A head-office flavour note (MENUNOTE).
struct HQNote {
  QString TypeNo, ListNo, ItemNote, Remark;
};

// True when the row takes its category or item off the store's menu (NoSale not empty).
bool IsNoSale(const MenuSSRow& row);

// True for items of side-item categories (number above 10000), whose overrides are matched
// by their Remark as well.
bool IsSideItemTypeNo(const QString& typeNo);

// One store's MenuSS rows, indexed by the match keys above.
class StoreMenuOverrides {
 public:
  StoreMenuOverrides() = default;
  // rows: the store's rows in RNo order.
  explicit StoreMenuOverrides(const std::vector<MenuSSRow>& rows);

  // The category override of a category, or nullptr.
  const MenuSSRow* CategoryRow(const QString& typeNo) const;
  // The override of an item, or nullptr. The remark counts only for side items.
  const MenuSSRow* ItemRow(const QString& typeNo, const QString& itemName,
                           const QString& remark) const;
  const MenuSSRow* ItemRow(const HQItem& item) const {
    return ItemRow(item.TypeNo, item.ItemName, item.Remark);
  }

 private:
  QHash<QString, MenuSSRow> categories_;
  QHash<QString, MenuSSRow> items_;
  QSet<QString> itemNames_;  // the trimmed item names of items_: most items have no row
};

// Replaces the columns a category override carries (Remark, also when empty) and returns them.
// NoSale is not looked at.
ColumnMask ApplyCategoryRow(HQCategory& category, const MenuSSRow& row);

// Applies the store's category override to category. False when the store does not sell the
// category (category left unchanged); otherwise the row's Remark (the colour text) replaces
// the category's, also when it is empty. Without a row nothing changes.
bool ApplyCategoryOverride(HQCategory& category, const StoreMenuOverrides& overrides);

// Replaces the columns an item override carries: Price1 to Price3 (empty or non-numeric gives
// 0), KPtype, AvailTime, CtrlFlag, ImgFile and Remark as they stand; ItemNo only when the
// row's ItemNo is greater than 0; ItemCode by Opt1 only when Opt1 is not empty. TypeNo,
// ItemName, ItemType, OpenCode and AvailQty never change. NoSale is not looked at. Returns the
// columns the row set (whether or not their values differ from the head office's).
ColumnMask ApplyItemRow(HQItem& item, const MenuSSRow& row);

// Applies the store's item override to item. False when the store does not sell the item
// (item left unchanged). Does not look at the category's override.
bool ApplyItemOverride(HQItem& item, const StoreMenuOverrides& overrides);

// One store's menu with its overrides applied.
struct StoreMenu {
  std::vector<HQCategory> categories;  // the categories the store sells, overrides applied
  std::vector<HQItem> items;           // the items the store sells, overrides applied
  std::vector<HQNote> notes;           // flavour notes of the categories the store sells
  QStringList excludedTypeNos;         // categories not sold, in the order found
  QStringList setItemNames;            // set items (S1, SN, MM, SP below 10000) kept, in order
  QStringList sideItemLog;             // "S1:" run-log lines of the side items left out
};

// A row of one store's file taken from a head-office row: where the head-office row stands in
// its list and, when a store override changed it, the changed row (null when unchanged), the
// RNo of that override row and the columns it set.
template <class Row>
struct StoreRow {
  std::size_t index = 0;
  std::unique_ptr<Row> changed;
  QString overrideRNo;
  ColumnMask overridden = 0;
};

// Why a head-office row is not in a store's file.
enum class LeftOutReason {
  CategoryNoSale,   // the category is not sold (overrideRNo: the category's MenuSS row); also
                    // given for the items and notes of that category
  ItemNoSale,       // the item is not sold (overrideRNo: its MenuSS row)
  SetItemNotSold,   // a side item whose set item (its Remark) is not on the store's menu
  MaterialNoSend,   // the material is not sent (overrideRNo: its MatListSS row)
};

// A head-office row left out of a store's file: its position in its list and why.
struct LeftOutRow {
  std::size_t index = 0;
  LeftOutReason reason = LeftOutReason::ItemNoSale;
  QString overrideRNo;  // "" for SetItemNotSold
};

// One store's menu as positions in the head-office lists: the rows the store gets, in order,
// with the ones its overrides change. Lets an export over many stores compose each unchanged
// head-office row once.
struct StoreMenuSelection {
  std::vector<StoreRow<HQCategory>> categories;
  std::vector<StoreRow<HQItem>> items;
  std::vector<std::size_t> notes;
  // The head-office rows the store does not get, in their lists' order, with the reason.
  std::vector<LeftOutRow> leftOutCategories;
  std::vector<LeftOutRow> leftOutItems;
  std::vector<LeftOutRow> leftOutNotes;
  QStringList excludedTypeNos;
  QStringList setItemNames;
  QStringList sideItemLog;
};

// Selects one store's menu by the rules of ApplyStoreMenu (below), which is built on it.
StoreMenuSelection SelectStoreMenu(const std::vector<HQCategory>& categories,
                                   const std::vector<HQItem>& items,
                                   const std::vector<HQNote>& notes,
                                   const std::vector<MenuSSRow>& rows);

// The store menu export first deletes the items and flavour notes of category numbers without a
// MenuType row (ClearMiscMenu: items of numbers below 9999, notes below 999; side items and
// automatic notes stay). Leaves the same rows out of the lists read from the head office, so
// that a store's menu assembled without that clean-up (the store menu window, the store check)
// is the menu its file gives.
void LeaveOutClearedRows(const std::vector<HQCategory>& categories, std::vector<HQItem>* items,
                         std::vector<HQNote>* notes);

// Builds one store's menu. categories in TypeNo order, items in TypeNo, ItemNo order (so every
// set item comes before the side items), notes in TypeNo, ListNo order; rows are the store's
// MenuSS rows in RNo order.
// - A category not sold is left out with all its items and notes, whatever their overrides.
// - An item not sold is left out.
// - A side item whose set item was not kept is left out, once at least one set item was kept.
//   Whether or not one was, a side item whose Remark names an item of an ordinary category that
//   the store does not get (and no item of that name that it gets) is left out: the store does
//   not sell its set item. A side item left out by any of these rules adds
//   "S1:" + Remark + "=>" + TypeNo + "/" + ItemName.
StoreMenu ApplyStoreMenu(const std::vector<HQCategory>& categories,
                         const std::vector<HQItem>& items, const std::vector<HQNote>& notes,
                         const std::vector<MenuSSRow>& rows);

// The clause " where  1 = 1" followed by " and typeno <> " + number for each excluded
// category, appended to the MENUITEM and MENUNOTE queries of a store's menu.
QString CategoryExclusionClause(const QStringList& excludedTypeNos);
