#pragma once
// Tab 9 "轉出分店XX檔" of the main window (vsElastic3): parameter and code rows for the
// stores (fgXXParam, fgXXCode), the store list fgStoreXX and the XX file export.
#include <QWidget>

#include "distribution/xx_files.h"

class FlexGrid;
class QCheckBox;
class QLineEdit;
class QPushButton;
class StatusLine;

class XXExportPage : public QWidget {
  Q_OBJECT
 public:
  explicit XXExportPage(StatusLine* msgLine, QWidget* parent = nullptr);

  // fgStoreXX: header "分店別", multi-row selection, filled with the store list.
  void SetupStoreGrid();
  // fgXXParam and fgXXCode: headers, no fixed column, widths, multi-row selection,
  // editable, no data rows.
  void SetupParamGrids();
  // Appends the PARAM and CODE rows of an XX file (the work file XXFileTmp.txt at start)
  // to fgXXParam and fgXXCode. False when the file does not exist or cannot be read.
  bool ReadXXFile2FG(const QString& path);
  // The rows of the two grids, as typed.
  XXData GridData() const;
  // The stores that receive a file: the selected rows of fgStoreXX, or every row when
  // "轉出所有店" is ticked; top to bottom.
  QStringList ChosenStores() const;

  // Event handlers.
  void cmdAddXXParam_Click();
  void cmdDelXXParam_Click();
  void cmdAddXXCode_Click();
  void cmdDelXXCode_Click();
  void fgXXParam_KeyDown(int key, Qt::KeyboardModifiers mods);
  void fgXXCode_KeyDown(int key, Qt::KeyboardModifiers mods);
  void cmdSelectFTPDirXX_Click();
  void txtUseDateXX_DblClick();
  void cmdExportXXFile_Click();

  StatusLine* elaMsg;
  FlexGrid* fgStoreXX;
  QLineEdit* txtUseDateXX;
  QPushButton* cmdSelectFTPDirXX;
  QLineEdit* txtFTPRootXX;
  QCheckBox* chkXXFileAll;
  FlexGrid* fgXXParam;
  QPushButton* cmdAddXXParam;
  QPushButton* cmdDelXXParam;
  FlexGrid* fgXXCode;
  QPushButton* cmdAddXXCode;
  QPushButton* cmdDelXXCode;
  QPushButton* cmdExportXXFile;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectEvents();
};
