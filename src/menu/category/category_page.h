#pragma once
// Tab 0 "類別" of the main window (elaPage(0)): the category grid fg0 and its buttons.
// Every edit is written to MenuType (and the tables that follow a category number) at once.
#include <QString>
#include <QWidget>

#include "db/rows_watch.h"

class FlexGrid;
class QLabel;
class QPushButton;
class StatusLine;
struct PriceFileLoad;

class CategoryPage : public QWidget {
  Q_OBJECT
 public:
  explicit CategoryPage(StatusLine* msgLine, QWidget* parent = nullptr);

  // Header line of fg0.
  static QString GridHeader();
  // fg0: header, one fixed column, free cell selection, editable.
  void SetupGrid();
  // Loads every category and sizes the columns to their content.
  void LoadCategories();

  // Grid events of fg0.
  void fg0_BeforeEdit(int row, int col, bool& cancel);
  void fg0_KeyDown(int key, Qt::KeyboardModifiers mods);
  void fg0_DblClick(int row, int col);
  void fg0_ValidateEdit(int row, int col, bool& cancel);

  // Buttons.
  void cmdAddMenuType_Click();
  void cmdDelMenuType_Click();
  void cmdSetTypeColor_Click();
  void cmdAutoSetPrice23_Click();
  // Store overrides of the current category (fmSpecialType).
  void cmdSpecialType_Click();
  // Stock items and their usage for the current category (fmSetMatList).
  void cmdSetMatItem_Click();
  // Compares a menu file with the database (fmCheckMenu).
  void cmdMenuCheck_Click();
  // A PC file (載入變價檔) or a TC file (載入類別變價) chosen in the open dialog, confirmed and
  // loaded into the menu; fg0 is loaded again afterwards.
  void cmdLoadPCFile_Click();
  void cmdLoadTCFile_Click();
  // Promotions (fmPromo).
  void cmdPromo_Click();

  StatusLine* elaMsg;  // the main window's status line
  FlexGrid* fg0;
  QPushButton* cmdAddMenuType;
  QPushButton* cmdDelMenuType;
  QPushButton* cmdAutoSetPrice23;
  QPushButton* cmdSetTypeColor;
  QPushButton* cmdSpecialType;
  QPushButton* cmdLoadTCFile;
  QPushButton* cmdLoadPCFile;
  QPushButton* cmdCheckKPType;
  QPushButton* cmdPrintBOM;
  QPushButton* cmdSetMatItem;
  QPushButton* cmdMenuCheck;
  QPushButton* cmdPromo;  // hidden unless promotions are in use
  QLabel* lblMsg;
  // The categories as last shown: the main window offers to reload them when the tab is shown
  // again after they were changed.
  RowsWatch rowsWatch;

 signals:
  // A data row of fg0 was double-clicked: the main window shows that category's items.
  void categoryOpened();
  // A category got another number (its items, notes and store overrides moved with it).
  void categoryRenumbered(const QString& oldNo, const QString& newNo);

 private:
  // Validation of the edited text of one column; false cancels the edit. key = RNo of the row.
  // Each write changes the row only while the column still holds what the cell showed.
  bool ValidateTypeNo(int row, const QString& key, const QString& oldText, const QString& newText);
  bool ValidateTypeName(int row, const QString& key, const QString& oldText, QString newText);
  bool ValidateCaption(int row, int col, const QString& key, const QString& text);
  bool ValidateDiscount(int row, const QString& key, const QString& text);
  bool ValidateRemark(int row, const QString& key, const QString& text);
  // Runs the guarded UPDATE of one column of the row; when it changed no row the user is told,
  // the cell shows the value now stored and the answer is false, as after an error (logged).
  bool WriteCell(int row, int col, const QString& key, const QString& column, const QString& sql);
  // "Select column From MenuType WHERE RNo = key".
  static QString StoredSql(const QString& column, const QString& key);
  // Moves the category's items, notes, store overrides and its own row from the number the
  // cell showed (oldText) to newNo in one transaction that first locks the category's row, so
  // that an item inserted into the category meanwhile lands wholly before (and moves) or
  // wholly after (and finds the category gone). False (rolled back) after an error, logged, or
  // with stale set when the row no longer holds oldText.
  bool RenumberCategory(const QString& key, const QString& oldText, const QString& newNo,
                        bool& stale);
  // After a renumbering: offers to move the order details of oldNo as well.
  void AskMoveOrderDetails(const QString& oldNo, const QString& newNo);
  // Reads the row's UpdDate into column 9.
  bool RefreshUpdDate(int row, const QString& key);
  // Shows a validation message on the main status line.
  void Tell(const QString& text);
  // The steps the two load buttons share: open dialog, confirmation, load, grid, result. A
  // refused load and a load that skipped lines are told in the box with their reasons.
  void LoadPriceFile(const QString& filter, PriceFileLoad (*load)(const QString&),
                     QString (*failureText)(const QString&));
};
