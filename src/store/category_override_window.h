#pragma once
// fmSpecialType "分店MENU類別設定": the category overrides (MenuSS rows with an empty
// ItemName) of one category, one grid row per store below the fixed rows (header, "共同" with
// the category's own Remark). Edits live in the grid until 確定 writes every store row;
// 刪除設定 deletes at once. Shown modally through RunPickerModal; the window may be reused.
#include <QString>
#include <QStringList>

#include "store/override_window_frame.h"

class QLabel;
class QPushButton;

class fmSpecialType : public OverrideWindow {
  Q_OBJECT
 public:
  explicit fmSpecialType(QWidget* parent = nullptr);

  // Loads the grid and shows the window; true when it was closed by 確定. False without
  // showing when the store list or the category number is empty, or the grid could not be
  // loaded (logged as "fmSpecialType_InitForm").
  bool ShowForm(const QString& pvStoreList, const QString& pvTypeNo, const QString& pvTypeName);

  // Grid columns.
  enum Col { colStoreID = 0, colNoSale = 1, colRemark = 2, colRNo = 3 };

  // Handlers (fgList_BeforeEdit, fgList_AfterEdit and cmdExit_Click come with the window).
  void fgList_Click(int row, int col);
  void cmdNoSale_Click();
  void cmdSetColor_Click();
  void cmdDeleteItem_Click();
  void cmdCopy_Click();
  void cmdOK_Click();

  QLabel* lblTypeName;
  QPushButton* cmdNoSale;
  QPushButton* cmdSetColor;
  QPushButton* cmdDeleteItem;
  QPushButton* cmdCopy;

 private:
  // Fills the grid; false after a failed query (the error is in Err()).
  bool InitForm();
  void SaveRow(int row);

  QStringList stores_;
  QString typeNo_;
  QStringList staleStores_;  // of the last 確定: rows another user changed first
};

// Opens the category override window for every store of the store list (StoreListText());
// the launchers' one call. Returns the window's result.
bool OpenCategoryOverrides(const QString& typeNo, const QString& typeName, QWidget* parent = nullptr);
