/*
 * Builds the SS export tab. The store grid sits on the left. On the right are the export frame
 * (effective date, FTP root, seven option boxes, export button), a frame of six store-maintenance
 * buttons and the merge button. SetupStoreGrid sets the grid's header and selection mode and fills
 * it with the store list. SelectedStores and ExportOptions turn the grid selection and the ticks
 * into the store list and options that RunSSExport takes. ConnectEvents, called last in the
 * constructor, wires the buttons and the date box to their handlers.
 */
#include "distribution/ss_export_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "db/grid_loaders.h"
#include "distribution/store_list_query.h"

SSExportPage::SSExportPage(StatusLine* msgLine, QWidget* parent) : QWidget(parent), elaMsg(msgLine) {
  setObjectName(QStringLiteral("vsElastic1"));
  fgStore = PageGrid(this, QStringLiteral("fgStore"));
  // The grid's width is held between 180 and 260 pixels, so the right column takes the rest.
  fgStore->setMinimumWidth(180);
  fgStore->setMaximumWidth(260);
  txtUseDate = PageTextBox(this, QStringLiteral("txtUseDate"));
  txtUseDate->setFixedWidth(130);
  cmdSelectFTPDir = PageButton(this, QStringLiteral("cmdSelectFTPDir"), QStringLiteral("FTP根目錄"));
  txtFTPRoot = PageTextBox(this, QStringLiteral("txtFTPRoot"));
  chkExportCode = PageCheckBox(this, QStringLiteral("chkExportCode"), QStringLiteral("轉出代碼"));
  chkExportShift = PageCheckBox(this, QStringLiteral("chkExportShift"), QStringLiteral("轉出班別"));
  chkExportReportTime = PageCheckBox(this, QStringLiteral("chkExportReportTime"), QStringLiteral("轉出時段"));
  chkExportTable = PageCheckBox(this, QStringLiteral("chkExportTable"), QStringLiteral("轉出桌號"));
  chkExportMat = PageCheckBox(this, QStringLiteral("chkExportMat"), QStringLiteral("轉出物料"));
  chkNoMenuNote = PageCheckBox(this, QStringLiteral("chkNoMenuNote"), QStringLiteral("不含口味設定"));
  chkExportAvailQty = PageCheckBox(this, QStringLiteral("chkExportAvailQty"), QStringLiteral("轉出可售數量"));
  cmdExportSSMenu = PageButton(this, QStringLiteral("cmdExportSSMenu"), QStringLiteral("轉出分店MENU檔"));
  cmdCopyMenuSS = PageButton(this, QStringLiteral("cmdCopyMenuSS"), QStringLiteral("複製分店MENU設定"));
  cmdUpdateMenuSS = PageButton(this, QStringLiteral("cmdUpdateMenuSS"), QStringLiteral("修正分店設定的資料"));
  cmdDeleteMenuSS = PageButton(this, QStringLiteral("cmdDeleteMenuSS"), QStringLiteral("清除分店特殊設定"));
  cmdAddNewCode = PageButton(this, QStringLiteral("cmdAddNewCode"), QStringLiteral("新增各店代碼"));
  cmdDelS2 = PageButton(this, QStringLiteral("cmdDelS2"), QStringLiteral("移除未使用的S2項目"));
  cmdStoreMenu = PageButton(this, QStringLiteral("cmdStoreMenu"), QStringLiteral("分店實際菜單"));
  cmdAddMenu = PageButton(this, QStringLiteral("cmdAddMenu"), QStringLiteral("合併MENU"));

  auto* date = new QHBoxLayout;
  date->addWidget(PageLabel(this, QStringLiteral("生效期間:")));
  date->addWidget(txtUseDate);
  date->addStretch(1);
  auto* ftp = new QHBoxLayout;
  ftp->addWidget(cmdSelectFTPDir);
  ftp->addWidget(txtFTPRoot, 1);

  auto* options = new QGridLayout;
  QCheckBox* const boxes[] = {chkExportCode, chkExportShift, chkExportReportTime, chkExportTable,
                              chkExportMat,  chkNoMenuNote,  chkExportAvailQty};
  // Four boxes to a row: index i lands at row i/4, column i%4, so chkNoMenuNote (index 5) sits at
  // row 1, column 1. The seven boxes fill rows of four and three.
  for (int i = 0; i < int(std::size(boxes)); ++i) options->addWidget(boxes[i], i / 4, i % 4);

  auto* exportBox = PageFrame(this, QStringLiteral("fraExportSS"), QStringLiteral("轉出分店MENU檔"));
  auto* exportLayout = new QVBoxLayout(exportBox);
  exportLayout->addLayout(date);
  exportLayout->addLayout(ftp);
  exportLayout->addLayout(options);
  exportLayout->addWidget(cmdExportSSMenu, 0, Qt::AlignLeft);

  auto* storeBox = PageFrame(this, QStringLiteral("fraStoreSS"), QStringLiteral("分店特殊設定"));
  auto* storeLayout = new QGridLayout(storeBox);
  QPushButton* const maintenance[] = {cmdCopyMenuSS, cmdUpdateMenuSS, cmdDeleteMenuSS,
                                      cmdAddNewCode, cmdDelS2, cmdStoreMenu};
  for (int i = 0; i < int(std::size(maintenance)); ++i)
    storeLayout->addWidget(maintenance[i], i / 3, i % 3);

  auto* right = new QVBoxLayout;
  right->addWidget(exportBox);
  right->addWidget(storeBox);
  right->addWidget(cmdAddMenu, 0, Qt::AlignLeft);
  right->addStretch(1);

  auto* page = new QHBoxLayout(this);
  page->addWidget(fgStore);
  // Stretch 1 gives the right column all spare width, since the grid's width is bounded.
  page->addLayout(right, 1);
  // Called last, since it connects and filters widgets that must already exist.
  ConnectEvents();
}

void SSExportPage::SetupStoreGrid() {
  fgStore->setFormatString(QStringLiteral("分店別"));
  // No fixed columns, and ListBox mode lets several rows be selected at once.
  fgStore->setFixedCols(0);
  fgStore->setSelectionMode(FlexGrid::SelectionMode::ListBox);
  LoadFG(fgStore, StoreListQuery());
}

QStringList SSExportPage::SelectedStores() const {
  QStringList stores;
  // Rows start after the fixed rows, so the header is never returned; column 0 holds the store ID.
  for (int r = fgStore->fixedRows(); r < fgStore->rows(); ++r)
    if (fgStore->isSelected(r)) stores << fgStore->textMatrix(r, 0);
  return stores;
}

SSExportOptions SSExportPage::ExportOptions() const {
  SSExportOptions o;
  o.exportCode = chkExportCode->isChecked();
  o.exportShift = chkExportShift->isChecked();
  o.exportReportTime = chkExportReportTime->isChecked();
  o.exportTable = chkExportTable->isChecked();
  o.exportMat = chkExportMat->isChecked();
  o.noMenuNote = chkNoMenuNote->isChecked();
  o.exportAvailQty = chkExportAvailQty->isChecked();
  return o;
}
