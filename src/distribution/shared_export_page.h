#pragma once
// Tab 8 "轉出共用資料" of the main window (vsElastic2): the shared data file StoreMenu.txt.
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class StatusLine;

class SharedExportPage : public QWidget {
  Q_OBJECT
 public:
  explicit SharedExportPage(StatusLine* msgLine, QWidget* parent = nullptr);

  // "轉出目錄": folder chooser on txtUpdateDir; a non-empty box is then stored as the
  // parameter UpdateDir.
  void cmdUpdateDir_Click();
  // "轉出共用資料": writes StoreMenu.txt into the export folder.
  void cmdExportSharedData_Click();

  StatusLine* elaMsg;
  QCheckBox* chkAddMenu;
  QCheckBox* chkAddxxCode;
  QCheckBox* chkAddShift;
  QCheckBox* chkAddRptTimeSet;
  QCheckBox* chkAddMatList;
  QCheckBox* chkAddMatUsage;
  QPushButton* cmdUpdateDir;
  QLineEdit* txtUpdateDir;  // read-only
  QPushButton* cmdExportSharedData;

 signals:
  // The page asks the main window to make another tab current.
  void showTab(int tab);
};
