#pragma once
// Tab 1 "單品" of the main window (elaPage(1)): the items of one category in fg1, with the
// row tools below the grid. Every cell edit is checked and written at once and carried to the
// rows that depend on the item; the grid then shows the stored values.
#include <QString>
#include <QWidget>

#include "db/rows_watch.h"

class FlexGrid;
class QGroupBox;
class QPushButton;
class StatusLine;

class ItemPage : public QWidget {
  Q_OBJECT
 public:
  explicit ItemPage(StatusLine* msgLine, QWidget* parent = nullptr);

  static QString GridHeader();
  // fg1: header; under profile "CXA" columns 13 and 14 read "停止生產日" and "生產所需日";
  // R1 to R3 hidden, then captioned and shown for each part of custItemRemark ("a/b/c");
  // no data rows.
  void SetupGrid(const QString& custApp, const QString& custItemRemark);
  // The category's price captions on columns 4 to 6: an empty first caption reads "價格",
  // an empty second or third one hides its column.
  void SetPriceCaptions(const QString& price1Cap, const QString& price2Cap,
                        const QString& price3Cap);
  // Loads the items of a category, splits the remarks when CustItemRemark is set, sizes the
  // columns to their content and gives the price columns their widths. The page keeps the
  // category's number and name (LoadedTypeNo, LoadedTypeName).
  void LoadItems(const QString& typeNo, const QString& typeName = QString());
  // Reloads the items of a category without sizing the columns (after deletions).
  void ReloadItems(const QString& typeNo);
  // The category page gave a category another number: when it is the category shown, the page
  // takes the new number and lists its items again, so that new items go to that number.
  void FollowCategoryRenumber(const QString& oldNo, const QString& newNo);
  // Reads one grid row again from MENUITEM by its key (column 0) and splits its remark when
  // CustItemRemark is set; the selection mark of the row stays. False with Err() set when
  // the row is gone or the query failed.
  bool RefreshRow(int row);

  // Grid events of fg1.
  void fg1_BeforeEdit(int row, int col, bool& cancel);
  void fg1_ValidateEdit(int row, int col, bool& cancel);
  void fg1_RowColChange(int row, int col);
  void fg1_Click(int row, int col);
  void fg1_KeyDown(int key, Qt::KeyboardModifiers mods);
  // Ctrl+C: the selected rows into the side-item copy file.
  void CopySelectedAsSideItems();
  // Ctrl+N: the selected rows numbered on from the first of them.
  void RenumberSelectedRows();
  // Buttons.
  void cmdAddMenuItem_Click();
  void cmdDelMenuItem_Click();
  // Store overrides of the current item (fmSpecialItem).
  void cmdSpecialItem_Click();
  // Puts the current item on a kitchen-display position with a colour (fmKDSPage).
  void cmdSetKDS_Click();

  // The trimmed parameter "CustItemRemark": captions of the remark parts R1 to R3.
  QString CustItemRemark;
  // The category whose items LoadItems loaded last ("" before the first load).
  QString LoadedTypeNo;
  QString LoadedTypeName;
  // The items as last shown: the main window offers to reload them when the tab is shown
  // again after they were changed.
  RowsWatch rowsWatch;

  StatusLine* elaMsg;
  FlexGrid* fg1;
  QGroupBox* fraItemType;  // "項目類別選項"
  QPushButton* cmdSetS1;
  QPushButton* cmdSetS2;
  QPushButton* cmdSetA1;
  QPushButton* cmdSetNS;
  QPushButton* cmdSetSeaFood;
  QGroupBox* fraKPtype;  // "項目部門設定"
  QPushButton* cmdKPtype[7] = {};  // indexes 0, 1, 2, 3, 5, 6
  QPushButton* cmdSetDO;
  QPushButton* cmdSetNI;
  QPushButton* cmdOpenCode;
  QPushButton* cmdHideItem;
  QPushButton* cmdSetColor;
  QPushButton* cmdSortSelectedItem;
  QPushButton* cmdCopyAll;
  QPushButton* cmdFastAdd;
  QPushButton* cmdAddMenuItem;
  QPushButton* cmdDelMenuItem;
  QPushButton* cmdSpecialItem;
  QPushButton* cmdSetKDS;

 private:
  void ConnectHandlers();

  int lastCol_ = -1;  // the column of the current cell before the last move
  // While rows are loaded or added the current cell moves without a column hint, so that the
  // status line keeps the message of the load or the addition.
  bool fillingRows_ = false;
};
