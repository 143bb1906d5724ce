#pragma once
// Tab 7 "轉出分店SS檔" of the main window (vsElastic1): the store list fgStore, the SS file
// export and the store maintenance buttons.
#include <QWidget>

class FlexGrid;
class QCheckBox;
class QLineEdit;
class QPushButton;
class StatusLine;

class SSExportPage : public QWidget {
  Q_OBJECT
 public:
  explicit SSExportPage(StatusLine* msgLine, QWidget* parent = nullptr);

  // fgStore: header "分店別", multi-row selection, filled with the store list.
  void SetupStoreGrid();

  StatusLine* elaMsg;
  FlexGrid* fgStore;
  QLineEdit* txtUseDate;
  QPushButton* cmdSelectFTPDir;
  QLineEdit* txtFTPRoot;
  QCheckBox* chkExportCode;
  QCheckBox* chkExportShift;
  QCheckBox* chkExportReportTime;
  QCheckBox* chkExportTable;
  QCheckBox* chkExportMat;
  QCheckBox* chkNoMenuNote;
  QCheckBox* chkExportAvailQty;
  QPushButton* cmdExportSSMenu;
  QPushButton* cmdCopyMenuSS;
  QPushButton* cmdUpdateMenuSS;
  QPushButton* cmdDeleteMenuSS;
  QPushButton* cmdAddNewCode;
  QPushButton* cmdDelS2;
  QPushButton* cmdAddMenu;
};
