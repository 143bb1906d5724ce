#pragma once
// Tab 6 "分店設定檢查" of the main window (elaPage(5)): the head-office menu in fgStoreItem,
// one row per category (row tag "T") and per item (row tag = its category number), to which
// a check adds one column per store showing whether and at which price the store sells each
// item; a store cell can be edited ("" stops the sale, "Y" sells at the head-office values) and
// the grid saved as a comma-separated or spreadsheet file.
#include <QStringList>
#include <QWidget>
#include <vector>

#include "store/store_check.h"

class FlexGrid;
class QPushButton;
class StatusLine;

class StoreCheckPage : public QWidget {
  Q_OBJECT
 public:
  explicit StoreCheckPage(StatusLine* msgLine, QWidget* parent = nullptr);

  // fgStoreItem: four columns, only column 1 captioned; no data rows.
  void SetupGrid();
  // Lists the categories and their items in four columns (store columns of an earlier check
  // go); items of a category number without a MenuType row are left out. False when a query
  // failed (Err() holds the reason).
  bool FillItems();
  // Replaces the store columns by one column per store, in the order given, each filled from
  // that store's MenuSS rows read with one query: a cell shows what the store's SS file
  // carries. False when a query failed (Err()).
  bool CheckStores(const QStringList& stores);
  // The head-office menu FillItems listed.
  const StoreCheckMenu& menu() const { return menu_; }
  // Saves the grid as 存入csv檔 does: every row and column, as a spreadsheet (xlsx) or as
  // comma-separated text (UTF-8). False with *error; an existing file is then left as it was.
  bool SaveGridFile(const QString& path, bool xlsx, QString* error) const;

  // Event handlers.
  void cmdListAllStore_Click();
  void cmdSelectStore_Click();
  void cmdSaveListCSV_Click();
  void fgStoreItem_BeforeEdit(int row, int col, bool& cancel);
  void fgStoreItem_ValidateEdit(int row, int col, bool& cancel);
  // A double-clicked store column header asks for that store's menu (storeMenuRequested).
  void fgStoreItem_HeaderDblClick(int col);

  StatusLine* elaMsg;
  FlexGrid* fgStoreItem;
  QPushButton* cmdListAllStore;
  QPushButton* cmdSelectStore;
  QPushButton* cmdSaveListCSV;
  // The store list of the tab "轉出分店SS檔" (fgStore), which 全部分店檢查 checks.
  FlexGrid* fgStore = nullptr;

 signals:
  // The store's menu as its SS file gives it is wanted (the main window opens it).
  void storeMenuRequested(const QString& storeID);

 private:
  void ConnectEvents();
  // Writes the change of one store cell and shows the store's column as its file now has it
  // (*cell: this cell); false (edit cancelled) when it was refused or could not be written.
  // The change is made only while the store's rows still give the cell the text it showed
  // (another user may have changed them): otherwise TellStaleCell.
  bool SaveStoreCell(int row, int col, const QString& text, QString* cell);
  // The store's column filled again from what is stored and the user told what the cell holds
  // now; always false (the edit is cancelled).
  bool TellStaleCell(int row, int col, const QString& store);
  // Fills a store column from the store's MenuSS rows; false after a query error (Err()).
  bool FillStoreColumn(int col, const QString& store);
  // The index in menu_.items of a grid row's item, -1 for other rows.
  int ItemOfRow(int row) const;

  // The head-office menu the grid lists and the store columns are worked out from.
  StoreCheckMenu menu_;
  // The item (index in menu_.items) of each grid row, -1 for the header and category rows.
  std::vector<int> rowItem_;
};
