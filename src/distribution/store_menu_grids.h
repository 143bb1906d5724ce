#pragma once
// The grids of the store menu window (fmStoreMenu), filled from one store's menu as its SS
// file gives it (SSStoreMenu): one grid per section of the file, the columns in the order of
// the file's values, each cell the value the file holds. Side items (categories above 10000)
// have a grid of their own; categories, items, side items and notes together are the file's
// MENUTYPE, MENUITEM and MENUNOTE sections, materials and usage its MATLIST and MATUSAGE.
// A value an override row set is painted (kStoreMenuOverrideColour) and its tool tip names the
// row ("MenuSS RNo 12"; with the head-office value when it differs). After the rows the store
// gets come, greyed (kStoreMenuLeftOutColour), the head-office rows it does not get, with the
// reason in the last column (row tag kStoreMenuLeftOutTag).
#include <QString>

#include "distribution/ss_menu_source.h"
#include "distribution/ss_store_menu.h"

class FlexGrid;

struct StoreMenuGrids {
  FlexGrid* fgType = nullptr;
  FlexGrid* fgItem = nullptr;
  FlexGrid* fgSideItem = nullptr;
  FlexGrid* fgNote = nullptr;
  FlexGrid* fgMat = nullptr;
  FlexGrid* fgUsage = nullptr;
};

constexpr long kStoreMenuOverrideColour = 0x80FFFF;  // light yellow (&H00BBGGRR)
constexpr long kStoreMenuLeftOutColour = 0x808080;   // grey text
extern const QString kStoreMenuLeftOutTag;

// The tool tip of a value an override row set: table + " RNo " + RNo, and
// ", 總部: " + the head-office value when the store's value differs from it.
QString StoreMenuOverrideTip(const QString& table, const QString& rno, const QString& storeValue,
                             const QString& hqValue);
// Why a head-office row is left out. typeNo is the row's category number, setItem the set item
// a side item belongs to (its Remark).
QString StoreMenuLeftOutText(LeftOutReason reason, const QString& rno, bool categoryRow,
                             const QString& typeNo, const QString& setItem);

// Captions and widths; the item grids with the AvailQty column when withAvailQty.
void SetupStoreMenuGrids(const StoreMenuGrids& grids, bool withAvailQty);
// Fills the grids (their rows replaced). The material grids stay empty unless the store's
// materials were selected.
void FillStoreMenuGrids(const StoreMenuGrids& grids, const SSMenuSource& source,
                        const SSStoreMenu& menu, bool withAvailQty);
