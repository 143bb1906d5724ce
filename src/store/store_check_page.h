#pragma once
// Tab 6 "分店設定檢查" of the main window (elaPage(5)): the head-office menu in fgStoreItem,
// one row per category (row tag "T") and per item (row tag = its category number), to which
// a check adds one column per store.
#include <QWidget>

class FlexGrid;
class QPushButton;
class StatusLine;

class StoreCheckPage : public QWidget {
  Q_OBJECT
 public:
  explicit StoreCheckPage(StatusLine* msgLine, QWidget* parent = nullptr);

  // fgStoreItem: four columns, only column 1 captioned; no data rows.
  void SetupGrid();
  // Lists the categories and their items; items of a category number without a MenuType
  // row are left out. False when a query failed (Err() holds the reason).
  bool FillItems();

  StatusLine* elaMsg;
  FlexGrid* fgStoreItem;
  QPushButton* cmdListAllStore;
  QPushButton* cmdSelectStore;
  QPushButton* cmdSaveListCSV;
};
