/*
 * Builds the category tab: the grid fg0 with a column of buttons to its right, and the hidden
 * promotions button beside a red message label below. The constructor only creates widgets, lays
 * them out and connects the grid events and buttons to the handlers defined in the other
 * CategoryPage files. SetupGrid gives fg0 its ten-column header and makes it editable.
 * LoadCategories fills fg0 from CategoryQuery and restarts rowsWatch on MenuType. A double-click
 * on a data row emits categoryOpened for the main window.
 */
#include "menu/category/category_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "db/grid_loaders.h"
#include "menu/menu_queries.h"

CategoryPage::CategoryPage(StatusLine* msgLine, QWidget* parent)
    : QWidget(parent), elaMsg(msgLine) {
  setObjectName(QStringLiteral("elaPage0"));
  fg0 = PageGrid(this, QStringLiteral("fg0"));
  cmdAddMenuType = PageButton(this, QStringLiteral("cmdAddMenuType"), QStringLiteral("&A 新增類別"));
  cmdDelMenuType = PageButton(this, QStringLiteral("cmdDelMenuType"), QStringLiteral("&D 刪除類別"));
  cmdAutoSetPrice23 = PageButton(this, QStringLiteral("cmdAutoSetPrice23"), QStringLiteral("設定中/大份價格"));
  cmdSetTypeColor = PageButton(this, QStringLiteral("cmdSetTypeColor"), QStringLiteral("設定顏色"));
  cmdSpecialType = PageButton(this, QStringLiteral("cmdSpecialType"), QStringLiteral("分店特殊設定"));
  MarkStoreSettingButton(cmdSpecialType);
  cmdLoadTCFile = PageButton(this, QStringLiteral("cmdLoadTCFile"), QStringLiteral("載入類別變價"));
  cmdLoadPCFile = PageButton(this, QStringLiteral("cmdLoadPCFile"), QStringLiteral("載入變價檔"));
  cmdCheckKPType = PageButton(this, QStringLiteral("cmdCheckKPType"), QStringLiteral("品項部門檢查"));
  cmdPrintBOM = PageButton(this, QStringLiteral("cmdPrintBOM"), QStringLiteral("用料設定檢查表"));
  cmdSetMatItem = PageButton(this, QStringLiteral("cmdSetMatItem"), QStringLiteral("本類別庫存項目及用料設定"));
  cmdMenuCheck = PageButton(this, QStringLiteral("cmdMenuCheck"), QStringLiteral("MEMU檢查"));
  EnableButton(cmdMenuCheck, this, &CategoryPage::cmdMenuCheck_Click);
  cmdPromo = PageButton(this, QStringLiteral("cmdPromo"), QStringLiteral("促銷設定"));
  cmdPromo->setVisible(false);
  EnableButton(cmdPromo, this, &CategoryPage::cmdPromo_Click);
  lblMsg = PageLabel(this, QString(), QStringLiteral("lblMsg"));
  MarkRedText(lblMsg);

  // Five buttons that change categories come first, then a 12-pixel gap, then six file and check
  // tools; the final stretch keeps them all at the top.
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {cmdAddMenuType, cmdDelMenuType, cmdAutoSetPrice23, cmdSetTypeColor,
                         cmdSpecialType})
    buttons->addWidget(b);
  buttons->addSpacing(12);
  for (QPushButton* b : {cmdLoadTCFile, cmdLoadPCFile, cmdCheckKPType, cmdPrintBOM, cmdSetMatItem,
                         cmdMenuCheck})
    buttons->addWidget(b);
  buttons->addStretch(1);

  auto* top = new QHBoxLayout;
  // Stretch factor 1 gives the grid all spare width; the button column keeps its natural width.
  top->addWidget(fg0, 1);
  top->addLayout(buttons);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(cmdPromo);
  bottom->addWidget(lblMsg, 1);

  // Installed on this page; the top part takes all spare height, and the promotions and message
  // row stays at its natural height.
  auto* page = new QVBoxLayout(this);
  page->addLayout(top, 1);
  page->addLayout(bottom);

  // The grid's edit, key and double-click events go to the fg0_ handlers in category_page_edit.cpp
  // and this file.
  connect(fg0, &FlexGrid::beforeEdit, this, &CategoryPage::fg0_BeforeEdit);
  connect(fg0, &FlexGrid::validateEdit, this, &CategoryPage::fg0_ValidateEdit);
  connect(fg0, &FlexGrid::keyDown, this, &CategoryPage::fg0_KeyDown);
  connect(fg0, &FlexGrid::cellDoubleClicked, this, &CategoryPage::fg0_DblClick);
  EnableButton(cmdAddMenuType, this, &CategoryPage::cmdAddMenuType_Click);
  EnableButton(cmdDelMenuType, this, &CategoryPage::cmdDelMenuType_Click);
  EnableButton(cmdSetTypeColor, this, &CategoryPage::cmdSetTypeColor_Click);
  EnableButton(cmdAutoSetPrice23, this, &CategoryPage::cmdAutoSetPrice23_Click);
  EnableButton(cmdSpecialType, this, &CategoryPage::cmdSpecialType_Click);
  EnableButton(cmdSetMatItem, this, &CategoryPage::cmdSetMatItem_Click);
  EnableButton(cmdLoadPCFile, this, &CategoryPage::cmdLoadPCFile_Click);
  EnableButton(cmdLoadTCFile, this, &CategoryPage::cmdLoadTCFile_Click);
}

QString CategoryPage::GridHeader() {
  // The ten names line up with columns 0 to 9, which the edit code reads by position, e.g. RNo
  // from column 0 and UpdDate from column 9.
  return QStringLiteral("序號|編號|類別|價格標示|價格標示2|價格標示3|折扣|備註說明|建檔日期|修改日期");
}

void CategoryPage::SetupGrid() {
  fg0->setFormatString(GridHeader());
  // The first column, which holds RNo, stays fixed while scrolling.
  fg0->setFixedCols(1);
  fg0->setSelectionMode(FlexGrid::SelectionMode::Free);
  fg0->setEditable(true);
}

void CategoryPage::LoadCategories() {
  FGLoad(fg0, CategoryQuery());
  fg0->autoSizeAll();
  // Watching starts after the rows are loaded, so later changes are measured against the rows now
  // shown.
  rowsWatch.watch(QStringLiteral("MenuType"));  // the rows are taken when the tab is left
}

void CategoryPage::fg0_DblClick(int, int) {
  // No current data row (an empty grid or a header cell) opens nothing.
  if (CurrentDataRow(fg0) < 0) return;
  fg0->cancelDefault();  // the items are shown instead of an edit
  emit categoryOpened();
}
