/*
 * Builds the usage tab with a header row of title, item name and three buttons above the grid fg2,
 * and routes fg2's edit signals and the buttons to handlers kept in other files. SetupGrid gives
 * fg2 its 11 columns and clears it. LoadItem then fills it with one item's usage rows, ties its
 * quantity captions to the item grid fg1 and gives the material column a drop-down built from
 * MATLIST.
 */
#include "menu/usage/usage_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/err.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/quote.h"
#include "db/adodb.h"
#include "db/grid_loaders.h"
#include "menu/menu_queries.h"

UsagePage::UsagePage(StatusLine* msgLine, QWidget* parent) : QWidget(parent), elaMsg(msgLine) {
  setObjectName(QStringLiteral("elaPage6"));
  lblTitle = PageLabel(this, QStringLiteral("主材料用量設定"), QStringLiteral("lblUsageTitle"));
  txtItemName = PageTextBox(this, QStringLiteral("txtItemName"), true);
  txtItemName->setMinimumWidth(260);
  cmdAdd2 = PageButton(this, QStringLiteral("cmdAdd2"), QStringLiteral("&A 新增"));
  cmdDel2 = PageButton(this, QStringLiteral("cmdDel2"), QStringLiteral("&D 刪除"));
  cmdSpecialMat = PageButton(this, QStringLiteral("cmdSpecialMat"), QStringLiteral("分店特殊設定"));
  MarkStoreSettingButton(cmdSpecialMat);
  fg2 = PageGrid(this, QStringLiteral("fg2"));

  auto* top = new QHBoxLayout;
  top->addWidget(lblTitle);
  top->addWidget(txtItemName);
  top->addSpacing(16);
  top->addWidget(cmdAdd2);
  top->addWidget(cmdDel2);
  top->addWidget(cmdSpecialMat);
  top->addStretch(1);

  auto* page = new QVBoxLayout(this);
  page->addLayout(top);
  page->addWidget(fg2, 1);

  // Edit checks, key handling and validation of fg2 all run through these four signals.
  connect(fg2, &FlexGrid::beforeEdit, this, &UsagePage::fg2_BeforeEdit);
  connect(fg2, &FlexGrid::rowColChange, this, &UsagePage::fg2_AfterRowColChange);
  connect(fg2, &FlexGrid::keyDown, this, &UsagePage::fg2_KeyDown);
  connect(fg2, &FlexGrid::validateEdit, this, &UsagePage::fg2_ValidateEdit);
  EnableButton(cmdAdd2, this, &UsagePage::cmdAdd2_Click);
  EnableButton(cmdDel2, this, &UsagePage::cmdDel2_Click);
  EnableButton(cmdSpecialMat, this, &UsagePage::cmdSpecialMat_Click);
}

QString UsagePage::GridHeader() {
  return QStringLiteral(
      "序號|品項名|    主料       |>用量-1|>用量-2|>用量-3|備註說明|編號|單價|建檔日期|修改日期");
}

void UsagePage::SetupGrid() {
  fg2->setFormatString(GridHeader());
  fg2->setFixedCols(1);
  fg2->setEditable(true);
  // Only columns 0 to 5 get a width; the remaining five keep the grid's default.
  const int widths[] = {600, 2000, 3000, 700, 700, 700};
  for (int c = 0; c < 6; ++c) fg2->setColWidth(c, widths[c]);
  fg2->clearData();
}

bool UsagePage::LoadItem(const QString& itemName, const FlexGrid* fg1) {
  txtItemName->setText(itemName);
  FGLoad(fg2, UsageQuery() + QStringLiteral(" WHERE ItemName = ") + QuoteStr(itemName) +
                  QStringLiteral(" ORDER BY StkNo "));
  // Set after loading, replacing the header's "用量-1".
  fg2->setColCaption(3, QStringLiteral("用量"));
  // fg2 columns 4 and 5 take the caption and hidden state of fg1 columns 5 and 6, so a price level
  // hidden in the item grid also hides its quantity here.
  for (int c = 4; c <= 5; ++c) {
    fg2->setColCaption(c, fg1->colCaption(c + 1));
    fg2->setColHidden(c, fg1->colHidden(c + 1));
  }

  // The usage rows are already shown when the connection check or the material query fails; only
  // the drop-down list is then left as it was.
  Connection* db = HQConnection();
  if (!db) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    return false;
  }
  // Each list entry holds name, number and unit, sorted by name.
  RecordSet rs = db->query(QStringLiteral("Select MatName, MatNo, MatUnit From MATLIST Order By MatName "));
  if (!rs.isOpen()) return false;
  std::vector<QStringList> materials;
  for (; !rs.eof(); rs.moveNext()) materials.push_back({rs.text(0), rs.text(1), rs.text(2)});
  fg2->setColComboList(2, materials, 0);
  fg2->setFocus();
  return true;
}
