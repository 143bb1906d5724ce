/*
 * Builds the XX export tab: the store list on the left and, on the right, a top row (date box, FTP
 * folder button and path, all-stores box, export button) above the parameter and code grids, each
 * framed with its own add and delete buttons. SetupStoreGrid and SetupParamGrids give the grids
 * headers and widths. ReadXXFile2FG fills the two row grids from a file, and GridData and
 * ChosenStores read the grids back out for the export. All widgets are created before the layouts
 * and before ConnectEvents, which needs them to exist.
 */
#include "distribution/xx_export_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "db/grid_loaders.h"
#include "distribution/store_list_query.h"
#include "distribution/xx_files.h"

namespace {

// Frames a grid with its add and delete buttons below it; the grid takes all spare height, and the
// trailing stretch keeps the buttons at the left.
QGroupBox* GridWithButtons(QWidget* parent, const QString& name, const QString& caption,
                           FlexGrid* grid, QPushButton* add, QPushButton* del) {
  auto* box = PageFrame(parent, name, caption);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(del);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(grid, 1);
  layout->addLayout(buttons);
  return box;
}

void SetupListGrid(FlexGrid* fg, const QString& header, std::initializer_list<int> widths) {
  fg->setFormatString(header);
  fg->setFixedCols(0);
  int c = 0;
  // Widths go to columns 0, 1, … in the order of the header's "|"-separated captions.
  for (int w : widths) fg->setColWidth(c++, w);
  fg->setSelectionMode(FlexGrid::SelectionMode::ListBox);
  fg->setEditable(true);
  // Rows are cleared here, and ReadXXFile2FG only appends, so calling setup again before loading
  // is what keeps file rows from being added twice.
  fg->clearData();
}

}  // namespace

XXExportPage::XXExportPage(StatusLine* msgLine, QWidget* parent) : QWidget(parent), elaMsg(msgLine) {
  setObjectName(QStringLiteral("vsElastic3"));
  fgStoreXX = PageGrid(this, QStringLiteral("fgStoreXX"));
  // The store list keeps a narrow width range, so the two row grids get the rest of the page.
  fgStoreXX->setMinimumWidth(180);
  fgStoreXX->setMaximumWidth(260);
  txtUseDateXX = PageTextBox(this, QStringLiteral("txtUseDateXX"));
  txtUseDateXX->setFixedWidth(130);
  cmdSelectFTPDirXX = PageButton(this, QStringLiteral("cmdSelectFTPDirXX"), QStringLiteral("FTP根目錄"));
  txtFTPRootXX = PageTextBox(this, QStringLiteral("txtFTPRootXX"));
  chkXXFileAll = PageCheckBox(this, QStringLiteral("chkXXFileAll"), QStringLiteral("轉出所有店"));
  fgXXParam = PageGrid(this, QStringLiteral("fgXXParam"));
  cmdAddXXParam = PageButton(this, QStringLiteral("cmdAddXXParam"), QStringLiteral("新增"));
  cmdDelXXParam = PageButton(this, QStringLiteral("cmdDelXXParam"), QStringLiteral("刪除"));
  fgXXCode = PageGrid(this, QStringLiteral("fgXXCode"));
  cmdAddXXCode = PageButton(this, QStringLiteral("cmdAddXXCode"), QStringLiteral("新增"));
  cmdDelXXCode = PageButton(this, QStringLiteral("cmdDelXXCode"), QStringLiteral("刪除"));
  cmdExportXXFile = PageButton(this, QStringLiteral("cmdExportXXFile"), QStringLiteral("轉出分店參數/代碼設定"));

  auto* top = new QHBoxLayout;
  top->addWidget(PageLabel(this, QStringLiteral("生效期間:")));
  top->addWidget(txtUseDateXX);
  top->addSpacing(16);
  top->addWidget(cmdSelectFTPDirXX);
  top->addWidget(txtFTPRootXX, 1);
  top->addSpacing(16);
  top->addWidget(chkXXFileAll);
  top->addWidget(cmdExportXXFile);

  auto* grids = new QHBoxLayout;
  // Stretch factors 2 and 3 share the width between the two frames, giving the four-column code
  // grid the larger part.
  grids->addWidget(GridWithButtons(this, QStringLiteral("fraXXParam"), QStringLiteral("參數檔設定"),
                                   fgXXParam, cmdAddXXParam, cmdDelXXParam), 2);
  grids->addWidget(GridWithButtons(this, QStringLiteral("fraXXCode"), QStringLiteral("代碼檔設定"),
                                   fgXXCode, cmdAddXXCode, cmdDelXXCode), 3);

  auto* right = new QVBoxLayout;
  right->addLayout(top);
  right->addLayout(grids, 1);

  auto* page = new QHBoxLayout(this);
  page->addWidget(fgStoreXX);
  page->addLayout(right, 1);

  ConnectEvents();
}

void XXExportPage::SetupStoreGrid() {
  fgStoreXX->setFormatString(QStringLiteral("分店別"));
  fgStoreXX->setFixedCols(0);
  fgStoreXX->setSelectionMode(FlexGrid::SelectionMode::ListBox);
  // The store IDs are in column 0, which is the column ChosenStores reads.
  LoadFG(fgStoreXX, StoreListQuery());
}

void XXExportPage::SetupParamGrids() {
  SetupListGrid(fgXXParam, QStringLiteral("參數代號|參數設定值"), {2500, 2000});
  // The column order must match GridData, which reads columns 0–3 into CodeType, Code, Dscp and
  // Remark.
  SetupListGrid(fgXXCode, QStringLiteral("代碼類別|代  碼|說  明|備  註"), {1200, 1200, 1500, 1500});
}

bool XXExportPage::ReadXXFile2FG(const QString& path) {
  XXData data;
  // When the file is missing or unreadable, data stays empty and no rows are added, but rows
  // already in the grids are kept either way.
  const bool read = ReadXXFile(path, data);
  for (const XXParamRow& p : data.params) fgXXParam->addRow({p.ID, p.Value});
  for (const XXCodeRow& c : data.codes) fgXXCode->addRow({c.CodeType, c.Code, c.Dscp, c.Remark});
  return read;
}

XXData XXExportPage::GridData() const {
  XXData data;
  // Rows start after the fixed header rows, and blank rows are taken as typed; CheckXXData rejects
  // a blank parameter ID or code type before any export.
  for (int r = fgXXParam->fixedRows(); r < fgXXParam->rows(); ++r)
    data.params.append({fgXXParam->textMatrix(r, 0), fgXXParam->textMatrix(r, 1)});
  for (int r = fgXXCode->fixedRows(); r < fgXXCode->rows(); ++r)
    data.codes.append({fgXXCode->textMatrix(r, 0), fgXXCode->textMatrix(r, 1),
                       fgXXCode->textMatrix(r, 2), fgXXCode->textMatrix(r, 3)});
  return data;
}

QStringList XXExportPage::ChosenStores() const {
  QStringList stores;
  const bool all = chkXXFileAll->isChecked();
  // When all stores is ticked, the row selection is ignored; either way the IDs keep the grid's
  // top-to-bottom order.
  for (int r = fgStoreXX->fixedRows(); r < fgStoreXX->rows(); ++r)
    if (all || fgStoreXX->isSelected(r)) stores << fgStoreXX->textMatrix(r, 0);
  return stores;
}
