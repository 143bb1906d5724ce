#pragma once
// Tab 4 "變價檔" of the main window (elaPage(4)): one batch of dated price changes in fg3,
// its period and the folder of the price-change files.
#include <QWidget>

class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class StatusLine;

class PriceChangePage : public QWidget {
  Q_OBJECT
 public:
  explicit PriceChangePage(StatusLine* msgLine, QWidget* parent = nullptr);

  static QString GridHeader();
  // fg3: header, Key and rno hidden, whole-row selection, editable, no data rows.
  void SetupGrid();

  StatusLine* elaMsg;
  QLineEdit* txtDateB;
  QLineEdit* txtDateE;
  QPushButton* cmdeEditPCfile;
  FlexGrid* fg3;
  QPushButton* cmdAddNewItem;
  QPushButton* cmdUpdateMenuType;
  QPushButton* cmdDelete;
  QPushButton* cmdAddPCItem;
  QPushButton* cmdStopSale;
  QPushButton* cmdGenFile;
  QPushButton* cmdSelectDir;
  QLineEdit* txtDir;
  QLabel* lblDirNote;
};
