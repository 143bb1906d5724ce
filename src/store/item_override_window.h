#pragma once
// fmSpecialItem "分店MENU單品設定": the item overrides (MenuSS rows keyed by category and item
// name) of one menu item, one grid row per store below the fixed rows (header, "共同" with the
// head-office item). Edits live in the grid until 確定 writes every store row; 刪除設定 and
// 全部刪除 delete at once. Shown modally through RunPickerModal; the window may be reused.
#include <QString>
#include <QStringList>

#include "store/override_window_frame.h"

class QLabel;
class QPushButton;

class fmSpecialItem : public OverrideWindow {
  Q_OBJECT
 public:
  explicit fmSpecialItem(QWidget* parent = nullptr);

  // Loads the grid and shows the window; true when it was closed by 確定. False without
  // showing when the store list, the category number or the item name is empty, or the grid
  // could not be loaded (logged as "fmSpecialItem_InitForm").
  // pvS1TypeNo: the category whose price captions head the price columns (for a side item the
  // category of its set item).
  bool ShowForm(const QString& pvStoreList, const QString& pvTypeNo, const QString& pvTypeName,
                const QString& pvItemName, const QString& pvS1TypeNo);

  // Grid columns.
  enum Col {
    colStoreID = 0,
    colNoSale = 1,
    colItemNo = 2,
    colPrice1 = 3,
    colPrice2 = 4,
    colPrice3 = 5,
    colKPtype = 6,
    colAvailTime = 7,
    colCtrlFlag = 8,
    colImgFile = 9,
    colRemark = 10,
    colOpt1 = 11,
    colRNo = 12,
  };

  // Handlers (fgList_BeforeEdit, fgList_AfterEdit and cmdExit_Click come with the window).
  void fgList_Click(int row, int col);
  void fgList_ValidateEdit(int row, int col, bool& cancel);
  void cmdNoSale_Click();
  void cmdSetColor_Click();
  void cmdDeleteItem_Click();
  void cmdDeleteALL_Click();
  void cmdCopy_Click();
  void cmdOK_Click();

  QLabel* lblTypeName;
  QLabel* lblItemName;
  QPushButton* cmdNoSale;
  QPushButton* cmdSetColor;
  QPushButton* cmdDeleteItem;
  QPushButton* cmdDeleteALL;
  QPushButton* cmdCopy;

 private:
  // Fills the grid; false after a failed query (the error is in Err()).
  bool InitForm();
  bool SetPriceHeaders();
  void SaveRow(int row);

  QStringList stores_;
  QStringList staleStores_;  // of the last 確定: rows another user changed first
  QString typeNo_;
  QString s1TypeNo_;
  QString itemName_;
};

// Opens the item override window for every store of the store list (StoreListText()); the
// launchers' one call. Returns the window's result.
bool OpenItemOverrides(const QString& typeNo, const QString& typeName, const QString& itemName,
                     const QString& s1TypeNo, QWidget* parent = nullptr);
