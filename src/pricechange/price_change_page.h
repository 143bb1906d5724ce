#pragma once
// Tab 4 "變價檔" of the main window (elaPage(4)): one batch of dated price changes in fg3,
// its period and the folder of the price-change files. Every addition, edit, removal and
// stop-sale is written to PriceChange at once.
#include <QHash>
#include <QString>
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

  // The batch of the two date boxes into fg3 (nothing happens with an empty begin date).
  void GetPCData();
  // Back colours of the old-price and new-price columns over all data rows.
  void SetFG3Color();

  // Period boxes.
  void txtDateB_DblClick();
  void txtDateE_DblClick();

  // Buttons of the batch.
  void cmdeEditPCfile_Click();
  void cmdAddNewItem_Click();
  void cmdAddPCItem_Click();
  void cmdDelete_Click();
  void cmdStopSale_Click();
  void cmdSelectDir_Click();

  // Grid events of fg3.
  void fg3_BeforeEdit(int row, int col, bool& cancel);
  void fg3_ValidateEdit(int row, int col, bool& cancel);
  void fg3_KeyDown(int key, Qt::KeyboardModifiers mods);

  // The price-change files of this tab: the PC files of the open batch and a category
  // update (TC) file.
  void cmdGenFile_Click();
  void cmdUpdateMenuType_Click();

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

 private:
  // Stop-sale memory: the item number a displayed row had before it was stopped, by RNo.
  // Emptied whenever the batch is loaded again.
  QHash<QString, QString> stoppedItemNo_;
};
