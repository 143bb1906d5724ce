/*
 * Builds the widgets of the 變價檔 tab and lays them out in four parts: the period row, the grid
 * (which takes the spare height), the tool row with 產生變價檔 pushed to the right, and the folder row.
 * It then wires fg3's edit events and the date boxes' event filter. The handlers themselves live
 * in the page's other source files. SetupGrid prepares fg3's header and behaviour and empties its
 * data rows.
 */
#include "pricechange/price_change_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/page_kit.h"
#include "common/flexgrid.h"

PriceChangePage::PriceChangePage(StatusLine* msgLine, QWidget* parent)
    : QWidget(parent), elaMsg(msgLine) {
  setObjectName(QStringLiteral("elaPage4"));
  txtDateB = PageTextBox(this, QStringLiteral("txtDateB"), true);
  txtDateE = PageTextBox(this, QStringLiteral("txtDateE"), true);
  // Both date boxes get the same fixed width.
  for (QLineEdit* t : {txtDateB, txtDateE}) t->setFixedWidth(130);
  cmdeEditPCfile = PageButton(this, QStringLiteral("cmdeEditPCfile"), QStringLiteral("查詢變價檔"));
  fg3 = PageGrid(this, QStringLiteral("fg3"));
  cmdAddNewItem = PageButton(this, QStringLiteral("cmdAddNewItem"), QStringLiteral("加入品項"));
  cmdAddPCItem = PageButton(this, QStringLiteral("cmdAddPCItem"), QStringLiteral("依代碼  加入品項"));
  cmdUpdateMenuType = PageButton(this, QStringLiteral("cmdUpdateMenuType"), QStringLiteral("類別更新"));
  cmdDelete = PageButton(this, QStringLiteral("cmdDelete"), QStringLiteral("移除所選的品項"));
  cmdStopSale = PageButton(this, QStringLiteral("cmdStopSale"), QStringLiteral("品項停售"));
  cmdGenFile = PageButton(this, QStringLiteral("cmdGenFile"), QStringLiteral("產生變價檔"));
  cmdSelectDir = PageButton(this, QStringLiteral("cmdSelectDir"), QStringLiteral("變價檔存放目錄"));
  txtDir = PageTextBox(this, QStringLiteral("txtDir"));
  lblDirNote = PageLabel(this, QStringLiteral("(單店作業時請選 C:\\QJVA\\DAT)"), QStringLiteral("lblDirNote"));

  auto* period = new QHBoxLayout;
  period->addWidget(PageLabel(this, QStringLiteral("生效期間:")));
  period->addWidget(txtDateB);
  period->addWidget(PageLabel(this, QStringLiteral("-至-")));
  period->addWidget(txtDateE);
  period->addSpacing(16);
  period->addWidget(cmdeEditPCfile);
  period->addStretch(1);

  auto* tools = new QHBoxLayout;
  for (QPushButton* b : {cmdAddNewItem, cmdAddPCItem, cmdUpdateMenuType, cmdDelete, cmdStopSale})
    tools->addWidget(b);
  tools->addStretch(1);
  tools->addWidget(cmdGenFile);

  auto* folder = new QHBoxLayout;
  folder->addWidget(cmdSelectDir);
  folder->addWidget(txtDir, 1);
  folder->addWidget(lblDirNote);

  // Parented to the page, which then owns the whole layout tree.
  auto* page = new QVBoxLayout(this);
  page->addLayout(period);
  page->addWidget(fg3, 1);
  page->addLayout(tools);
  page->addLayout(folder);

  connect(fg3, &FlexGrid::beforeEdit, this, &PriceChangePage::fg3_BeforeEdit);
  connect(fg3, &FlexGrid::validateEdit, this, &PriceChangePage::fg3_ValidateEdit);
  connect(fg3, &FlexGrid::keyDown, this, &PriceChangePage::fg3_KeyDown);
  // eventFilter receives the date boxes' events and sends double-clicks to txtDateB_DblClick and
  // txtDateE_DblClick.
  txtDateB->installEventFilter(this);
  txtDateE->installEventFilter(this);
  EnableButton(cmdeEditPCfile, this, &PriceChangePage::cmdeEditPCfile_Click);
  EnableButton(cmdAddNewItem, this, &PriceChangePage::cmdAddNewItem_Click);
  EnableButton(cmdAddPCItem, this, &PriceChangePage::cmdAddPCItem_Click);
  EnableButton(cmdDelete, this, &PriceChangePage::cmdDelete_Click);
  EnableButton(cmdStopSale, this, &PriceChangePage::cmdStopSale_Click);
  EnableButton(cmdSelectDir, this, &PriceChangePage::cmdSelectDir_Click);
  EnableButton(cmdGenFile, this, &PriceChangePage::cmdGenFile_Click);
  EnableButton(cmdUpdateMenuType, this, &PriceChangePage::cmdUpdateMenuType_Click);
}

QString PriceChangePage::GridHeader() {
  // The 19 "|"-separated titles follow Fg3Col order, ending with rno and 顏色代碼.
  return QStringLiteral(
      "Key|類別編號|項次|項目名稱|>原價1|>原價2|>原價3|>新價1|>新價2|>新價3|送廚類別|時價碼|類別|"
      "備註說明|代碼|控制碼|可點時間|rno|顏色代碼");
}

void PriceChangePage::SetupGrid() {
  fg3->setFormatString(GridHeader());
  fg3->setFixedCols(1);
  // Columns 0 and 17 are Fg3Key and Fg3RNo. They stay in the grid for the code to read but are not
  // shown.
  fg3->setColHidden(0, true);
  fg3->setColHidden(17, true);
  fg3->setSelectionMode(FlexGrid::SelectionMode::ByRow);
  fg3->setEditable(true);
  // Only the data rows go; the header row set above stays.
  fg3->clearData();
}
