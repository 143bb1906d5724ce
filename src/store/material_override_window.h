#pragma once
// fmSpecialMat "分店用料特殊設定": the store substitutes (MatSS) of one material of one item,
// one grid row per store. A substitute names the material a store uses instead of the
// standard one, with its stock number and the quantities of the item's price levels.
// Grid changes are written by 確定, which replaces every MatSS row of the item and material.
// The window stays alive between calls; every ShowForm reloads the grid.
#include <QString>
#include <QStringList>

#include "store/override_window_frame.h"

class QLabel;
class QPushButton;

class fmSpecialMat : public OverrideWindow {
  Q_OBJECT
 public:
  // Columns of fgList.
  enum Col {
    ColStore = 0,    // 分店 (StoreID)
    ColMat = 1,      // 標準物料 (MatName)
    ColSubMat = 2,   // 置換物料 (SubMatName), drop-down of the materials or free text
    ColStkNo = 3,    // 料號 (SubStkNo), filled from the chosen material
    ColQty1 = 4,     // UQty1 under fvPrice1Cap
    ColQty2 = 5,     // UQty2 under fvPrice2Cap, hidden without it
    ColQty3 = 6,     // UQty3 under fvPrice3Cap, hidden without it
    ColRemark = 7,   // 備註 (Remark), coloured by a colour text
    ColRNo = 8,      // RNo, hidden
  };

  explicit fmSpecialMat(QWidget* parent = nullptr);

  // Shows the substitutes of pvMatName in pvItemName for the stores of pvStoreList (StoreIDs
  // joined by ","). False without showing when an argument is empty or the grid could not be
  // loaded; otherwise true only when the window was closed by 確定.
  bool ShowForm(const QString& pvStoreList, const QString& pvItemName, const QString& pvMatName);
  // Builds the grid: one row per store with its MatSS row, the material drop-down. False when
  // a query failed (logged as "fmSpecialMat_InitForm").
  bool InitForm();

  // Set by the launcher before ShowForm: the head-office quantities of the usage row and the
  // captions of the three quantity columns (empty when the price level does not exist).
  double fvDefQty1 = 0;
  double fvDefQty2 = 0;
  double fvDefQty3 = 0;
  QString fvPrice1Cap;
  QString fvPrice2Cap;
  QString fvPrice3Cap;

  QString StoreList() const { return storeList_; }
  QString ItemName() const { return itemName_; }
  QString MatName() const { return matName_; }

  // Handlers (fgList_BeforeEdit, fgList_AfterEdit and cmdExit_Click come with the window).
  void fgList_ValidateEdit(int row, int col, bool& cancel);
  void cmdDeleteItem_Click();
  void cmdOK_Click();

  QLabel* lblItemName;
  QPushButton* cmdDeleteItem;

 private:
  void setupGrid();
  bool loadStores();
  bool loadMaterialList();
  bool isStoreRow(int row) const;
  // The end of an edit of 置換物料: stock number and default quantities, then the question
  // whether every store's and item's use of the old substitute changes too.
  bool chooseSubstitute(int row, const QString& newText);
  // Writes the grid in one transaction that first locks the item's MatSS rows of the material
  // and finds them still as loaded; false (old rows kept) when a statement failed (logged) or,
  // with stale set, when another user changed them first.
  bool saveRows(bool& stale);
  // The MatSS rows of the item and material as stored, as one text (to compare); false after
  // a failed query (in Err()).
  bool readStoredRows(QString& rows);

  QString storeList_;
  QString itemName_;
  QString matName_;
  QString storedRows_;  // readStoredRows() when the grid was loaded
};
