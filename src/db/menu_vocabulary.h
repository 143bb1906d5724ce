#pragma once
// The menu vocabulary: number ranges and short codes stored in the head-office menu tables.
#include <QString>
#include <QStringList>

namespace MenuVocab {

// --- Category numbers (MenuType.TypeNo, MenuItem.TypeNo, MenuNote.TypeNo) ---

// Ordinary menu categories are numbered below this (kitchen-display pages and promotions list
// only these; the shared-data export takes categories up to it).
inline constexpr int kOrdinaryTypeLimit = 900;
// Categories from this number on are not discounted by the point of sale.
inline constexpr int kNoDiscountTypeFrom = 100;
// Items of ordinary categories have a TypeNo below this.
inline constexpr int kOrdinaryItemTypeLimit = 9999;
// Side-item groups of set items have a TypeNo above this (category 10000 itself is neither a
// side-item nor a set-item category).
inline constexpr int kSideItemTypeAbove = 10000;
// New side-item groups take the highest number above this plus one ...
inline constexpr int kSideGroupSearchFrom = 1101;
// ... and the first group gets one of these, depending on the application id.
inline constexpr int kFirstSideGroupZRX = 20001;
inline constexpr int kFirstSideGroup = 10001;
// Flavour notes of a category have a TypeNo below this.
inline constexpr int kCategoryNoteTypeLimit = 999;
// Automatic notes of "AN" items; their MenuNote.Remark is the item's ItemName.
inline constexpr int kAutoNoteTypeNo = 1001;

// --- Item positions (MenuItem.ItemNo) ---

// Items below this are shown on the point-of-sale menu; hiding an item adds the offset,
// showing it again subtracts it. New items take the highest ItemNo below the limit plus one.
inline constexpr int kVisibleItemNoLimit = 900;
inline constexpr int kHiddenItemOffset = 900;

// --- Item classes (MenuItem.ItemType, at most 2 characters, upper case) ---

inline constexpr int kItemTypeMaxLength = 2;
inline const QString kTypeOrdinary = QStringLiteral("-");   // ordinary item / type switched off
inline const QString kTypeSetMeal = QStringLiteral("S1");   // set meal with side items (套餐)
inline const QString kTypeSetSN = QStringLiteral("SN");     // further set-item classes
inline const QString kTypeSetMM = QStringLiteral("MM");
inline const QString kTypeSetSP = QStringLiteral("SP");
inline const QString kTypeSideItem = QStringLiteral("S2");  // side item (附餐項目)
inline const QString kTypeFlavour = QStringLiteral("A1");   // flavour item (口味項目)
inline const QString kTypeNoService = QStringLiteral("NS");  // no service charge (不計服務費)
inline const QString kTypeT1 = QStringLiteral("T1");        // further codes of the entry hint
inline const QString kTypeND = QStringLiteral("ND");
inline const QString kTypeNT = QStringLiteral("NT");

// True for the classes that carry side items: S1, SN, MM and SP (compared upper-case,
// blanks trimmed).
inline bool IsSetItemType(const QString& itemType) {
  const QString t = itemType.trimmed().toUpper();
  return t == kTypeSetMeal || t == kTypeSetSN || t == kTypeSetMM || t == kTypeSetSP;
}

// --- Departments (MenuItem.KPtype, upper case) ---

inline const QString kKPKitchen = QStringLiteral("K");
inline const QString kKPBar = QStringLiteral("B");
inline const QString kKPNone = QString();
inline const QString kKPPreMade = QStringLiteral("P");       // 預製項目
inline const QString kKPDiscountLine = QStringLiteral("DO");  // 折價項
inline const QString kKPCollectLine = QStringLiteral("NI");   // 預收代收項
// A leading "-" marks sale suspended (暫停銷售).
inline const QString kKPSuspendedPrefix = QStringLiteral("-");
// Default captions of the kitchen and bar buttons when xxCODE has no description.
inline const QString kKPKitchenCaption = QStringLiteral("廚房部門");
inline const QString kKPBarCaption = QStringLiteral("吧檯部門");
// Other departments offered when xxCODE "KPTYPE" holds no further codes.
inline const QStringList kKPDefaultOthers = {QStringLiteral("K1"), QStringLiteral("K2"),
                                             QStringLiteral("K3"), QStringLiteral("K4")};
// Names beginning with this are expense lines (refused as discount lines).
inline const QString kExpenseNamePrefix = QStringLiteral("支出");

// --- Market price (MenuItem.OpenCode) ---

inline const QString kOpenPrice = QStringLiteral("Y");   // price entered at sale time (時價)
inline const QString kFixedPrice = QStringLiteral("N");  // fixed price (also empty)

// --- Reserved Remark / CtrlFlag values ---

inline const QString kAutoNoteMark = QStringLiteral("AN");  // item with automatic notes
inline const QString kSeaFoodMark = QStringLiteral("++");   // sea-food multi-way item (海產多吃)
inline const QString kRemarkJoin = QStringLiteral("/");     // remark and extra values joined
// One-digit colour codes of items on a kitchen-display page (empty = green).
inline const QString kKdsRed = QStringLiteral("1");
inline const QString kKdsBlue = QStringLiteral("2");
inline const QString kKdsBlack = QStringLiteral("3");
inline const QString kKdsWhite = QStringLiteral("4");

// Colour texts in MenuType.Remark, MenuItem.ImgFile and MenuSS.ImgFile start with this.
inline const QString kColourPrefix = QStringLiteral("&H");

// --- Store overrides ---

inline const QString kNoSaleMark = QStringLiteral("V");  // MenuSS.NoSale: not sold here
// MenuSS.AvailTime holds 10 characters, MenuItem.AvailTime 30; the stores' tables share both
// widths, so a longer orderable time stays with the item.
inline constexpr int kStoreAvailTimeMaxLength = 10;
// Stores of this zone are left out of every store list.
inline const QString kClosedZone = QStringLiteral("XXX");

// --- Code types and parameters ---

inline const QString kCodeTypeKPType = QStringLiteral("KPTYPE");
inline const QString kCodeTypeKDSPage = QStringLiteral("KDSPage");
inline const QString kParamCustItemRemark = QStringLiteral("CustItemRemark");
inline const QString kParamCustApp = QStringLiteral("CustApp");
inline const QString kParamOPDATE = QStringLiteral("OPDATE");
inline const QString kParamItemPromo = QStringLiteral("ItemPromo");

// The head-office application id (first side-item group 20001).
inline const QString kApidHeadOffice = QStringLiteral("ZRX");

// Open dates of date ranges stored as text.
inline const QString kOpenDateStart = QStringLiteral("0000/00/00");
inline const QString kOpenDateEnd = QStringLiteral("9999/99/99");

// --- Range helpers ---

inline bool IsOrdinaryCategory(int typeNo) { return typeNo < kOrdinaryTypeLimit; }
inline bool IsNoDiscountCategory(int typeNo) { return typeNo >= kNoDiscountTypeFrom; }
inline bool IsSideItemCategory(int typeNo) { return typeNo > kSideItemTypeAbove; }
inline bool IsHiddenItemNo(int itemNo) { return itemNo >= kVisibleItemNoLimit; }
// The number of the first side-item group for an application id.
inline int FirstSideGroupTypeNo(const QString& apid) {
  return apid == kApidHeadOffice ? kFirstSideGroupZRX : kFirstSideGroup;
}

}  // namespace MenuVocab
