#pragma once
// Tab 7 "轉出分店SS檔" of the main window (vsElastic1): the store list fgStore, the SS file
// export and the store maintenance buttons.
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "distribution/ss_export.h"

class FlexGrid;
class fmSSPreview;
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
  // The selected stores of fgStore, top to bottom.
  QStringList SelectedStores() const;
  // The ticked options of the export.
  SSExportOptions ExportOptions() const;
  // True while an export runs (a second start is ignored).
  bool exporting() const { return exporting_; }

  // Event handlers.
  void cmdExportSSMenu_Click();
  // 預覽異動: the preview of the export of the selected stores (ss_export_page_preview.cpp).
  void cmdPreviewSS_Click();
  // The preview window while it is open.
  fmSSPreview* previewWindow() const;
  void cmdSelectFTPDir_Click();
  void txtUseDate_DblClick();
  void cmdCopyMenuSS_Click();
  void cmdUpdateMenuSS_Click();
  void cmdDeleteMenuSS_Click();
  void cmdAddNewCode_Click();
  void cmdDelS2_Click();
  void cmdAddMenu_Click();  // 合併MENU (ss_export_page_merge.cpp)
  void cmdStoreMenu_Click();

  // Opens the window of a store's menu as its SS file gives it, for the date of txtUseDate
  // (tomorrow when the box holds no date).
  void OpenStoreMenu(const QString& storeID);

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
  QPushButton* cmdPreviewSS;
  QPushButton* cmdCopyMenuSS;
  QPushButton* cmdUpdateMenuSS;
  QPushButton* cmdDeleteMenuSS;
  QPushButton* cmdAddNewCode;
  QPushButton* cmdDelS2;
  QPushButton* cmdStoreMenu;
  QPushButton* cmdAddMenu;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectEvents();
  void ConnectStoreEvents();
  void ConnectPreviewEvents();
  // The StoreID of fgStore's current row (its first row when none is current); "" without
  // stores.
  QString CurrentStore() const;
  // Shows a status text and lets the screen repaint.
  void ShowStatus(const QString& text);
  // The export's checks of the store list, the effective date and the FTP root, each failure
  // told as the export tells it; the effective date in useDate when they pass.
  bool CheckRunInputs(QDate& useDate);

  bool exporting_ = false;
  QPointer<fmSSPreview> preview_;
};
