/*
 * Builds the item tab, with the grid fg1 filling the page. Below it, two framed button groups for
 * item class and department sit beside a grid of row-tool buttons. ItemRowTools is created on the
 * page, and grid events are connected once every widget exists. SetupGrid prepares the columns
 * once, and SetPriceCaptions follows the category. LoadItems or ReloadItems fill the rows of one
 * category, while rowsWatch records which MENUITEM rows were shown. FollowCategoryRenumber and
 * RefreshRow keep what is shown in step with the database after changes.
 */
#include "menu/item/item_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "common/err.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "db/grid_loaders.h"
#include "db/recordset.h"
#include "menu/item/item_row_tools.h"
#include "menu/item/item_sql.h"
#include "menu/menu_queries.h"

namespace {

// Lays the buttons out in rows of `perRow`.
QGridLayout* ButtonGrid(std::initializer_list<QPushButton*> buttons, int perRow) {
  auto* g = new QGridLayout;
  int i = 0;
  for (QPushButton* b : buttons) {
    // Buttons fill each row left to right: five buttons at two per row sit at (0,0), (0,1), (1,0),
    // (1,1) and (2,0).
    g->addWidget(b, i / perRow, i % perRow);
    ++i;
  }
  return g;
}

}  // namespace

ItemPage::ItemPage(StatusLine* msgLine, QWidget* parent) : QWidget(parent), elaMsg(msgLine) {
  setObjectName(QStringLiteral("elaPage1"));
  fg1 = PageGrid(this, QStringLiteral("fg1"));

  fraItemType = PageFrame(this, QStringLiteral("fraItemType"), QStringLiteral("項目類別選項"));
  cmdSetS1 = PageButton(fraItemType, QStringLiteral("cmdSetS1"), QStringLiteral("設為套餐(S1)"));
  cmdSetS2 = PageButton(fraItemType, QStringLiteral("cmdSetS2"), QStringLiteral("附餐項目(S2)"));
  cmdSetA1 = PageButton(fraItemType, QStringLiteral("cmdSetA1"), QStringLiteral("口味項目(A1)"));
  cmdSetNS = PageButton(fraItemType, QStringLiteral("cmdSetNS"), QStringLiteral("不計服務費(NS)"));
  cmdSetSeaFood = PageButton(fraItemType, QStringLiteral("cmdSetSeaFood"), QStringLiteral("海產多吃項目"));
  fraItemType->setLayout(ButtonGrid({cmdSetS1, cmdSetS2, cmdSetA1, cmdSetNS, cmdSetSeaFood}, 2));

  fraKPtype = PageFrame(this, QStringLiteral("fraKPtype"), QStringLiteral("項目部門設定"));
  // Index and caption of each department button, in layout order. Index 4 has no button, so
  // cmdKPtype[4] stays null.
  const std::pair<int, const char*> departments[] = {
      {1, "廚房部門"}, {2, "吧檯部門"}, {5, "其它部門"}, {6, "預製項目(P)"}, {3, "清除"}, {0, "暫停銷售"}};
  for (const auto& [index, caption] : departments)
    cmdKPtype[index] = PageButton(fraKPtype, QStringLiteral("cmdKPtype%1").arg(index),
                                  QString::fromUtf8(caption));
  cmdSetDO = PageButton(fraKPtype, QStringLiteral("cmdSetDO"), QStringLiteral("折價項(DO)"));
  cmdSetNI = PageButton(fraKPtype, QStringLiteral("cmdSetNI"), QStringLiteral("預收代收項(NI)"));
  fraKPtype->setLayout(ButtonGrid({cmdKPtype[1], cmdKPtype[2], cmdKPtype[5], cmdKPtype[6],
                                   cmdKPtype[3], cmdKPtype[0], cmdSetDO, cmdSetNI},
                                  3));

  cmdOpenCode = PageButton(this, QStringLiteral("cmdOpenCode"), QStringLiteral("設定時價"));
  cmdHideItem = PageButton(this, QStringLiteral("cmdHideItem"), QStringLiteral("隱藏 項目"));
  cmdSetColor = PageButton(this, QStringLiteral("cmdSetColor"), QStringLiteral("設定顏色"));
  cmdSortSelectedItem = PageButton(this, QStringLiteral("cmdSortSelectedItem"), QStringLiteral("選擇項目排序"));
  cmdCopyAll = PageButton(this, QStringLiteral("cmdCopyAll"), QStringLiteral("本欄往下複製"));
  cmdFastAdd = PageButton(this, QStringLiteral("cmdFastAdd"), QStringLiteral("複製到其他類別"));
  cmdAddMenuItem = PageButton(this, QStringLiteral("cmdAddMenuItem"), QStringLiteral("新增項目"));
  cmdDelMenuItem = PageButton(this, QStringLiteral("cmdDelMenuItem"), QStringLiteral("刪除項目"));
  cmdSpecialItem = PageButton(this, QStringLiteral("cmdSpecialItem"), QStringLiteral("分店特殊設定"));
  MarkStoreSettingButton(cmdSpecialItem);
  cmdSetKDS = PageButton(this, QStringLiteral("cmdSetKDS"), QStringLiteral("設定KDS代碼"));

  auto* tools = ButtonGrid({cmdAddMenuItem, cmdDelMenuItem, cmdOpenCode, cmdHideItem, cmdSetColor,
                            cmdSortSelectedItem, cmdCopyAll, cmdFastAdd, cmdSpecialItem, cmdSetKDS},
                           4);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(fraItemType);
  bottom->addWidget(fraKPtype);
  bottom->addLayout(tools, 1);

  auto* page = new QVBoxLayout(this);
  page->addWidget(fg1, 1);
  page->addLayout(bottom);

  // ItemRowTools is created only after the grid and every button exist.
  new ItemRowTools(this);
  ConnectHandlers();
}

// Only the grid's five events and four page buttons are connected here. The class, department,
// copy and other row-tool buttons are not connected in this function.
void ItemPage::ConnectHandlers() {
  connect(fg1, &FlexGrid::beforeEdit, this, &ItemPage::fg1_BeforeEdit);
  connect(fg1, &FlexGrid::validateEdit, this, &ItemPage::fg1_ValidateEdit);
  connect(fg1, &FlexGrid::rowColChange, this, &ItemPage::fg1_RowColChange);
  connect(fg1, &FlexGrid::cellClicked, this, &ItemPage::fg1_Click);
  connect(fg1, &FlexGrid::keyDown, this, &ItemPage::fg1_KeyDown);
  EnableButton(cmdAddMenuItem, this, &ItemPage::cmdAddMenuItem_Click);
  EnableButton(cmdDelMenuItem, this, &ItemPage::cmdDelMenuItem_Click);
  EnableButton(cmdSpecialItem, this, &ItemPage::cmdSpecialItem_Click);
  EnableButton(cmdSetKDS, this, &ItemPage::cmdSetKDS_Click);
}

QString ItemPage::GridHeader() {
  return QStringLiteral(
      "序號|類別|項次|項目名稱|>價格1|>價格2|>價格3|送廚別|時價|類別|備註說明|代碼|控制碼|可點時間|"
      "可售數量|顏色代碼|R1|R2|R3|建檔日期|修改日期");
}

void ItemPage::SetupGrid(const QString& custApp, const QString& custItemRemark) {
  CustItemRemark = custItemRemark;
  fg1->setFormatString(GridHeader());
  fg1->setFixedCols(1);
  fg1->setSelectionMode(FlexGrid::SelectionMode::ListBox);
  fg1->setEditable(true);
  if (custApp == QLatin1String("CXA")) {
    fg1->setColCaption(13, QStringLiteral("停止生產日"));
    fg1->setColCaption(14, QStringLiteral("生產所需日"));
  }
  // R1 to R3 start hidden. With CustItemRemark "a/b", columns 16 and 17 show as a and b, 18 stays
  // hidden, and any parts past the third are ignored.
  for (int c = 16; c <= 18; ++c) fg1->setColHidden(c, true);
  if (!CustItemRemark.isEmpty()) {
    const QStringList parts = CustItemRemark.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size() && i < 3; ++i) {
      fg1->setColCaption(16 + i, parts[i]);
      fg1->setColHidden(16 + i, false);
    }
  }
  fg1->clearData();
}

void ItemPage::SetPriceCaptions(const QString& price1Cap, const QString& price2Cap,
                                const QString& price3Cap) {
  fg1->setColCaption(4, price1Cap.isEmpty() ? QStringLiteral("價格") : price1Cap);
  fg1->setColCaption(5, price2Cap);
  fg1->setColHidden(5, price2Cap.isEmpty());
  fg1->setColCaption(6, price3Cap);
  fg1->setColHidden(6, price3Cap.isEmpty());
}

void ItemPage::LoadItems(const QString& typeNo, const QString& typeName) {
  LoadedTypeNo = typeNo;
  LoadedTypeName = typeName;
  ReloadItems(typeNo);
  fg1->autoSize(0, 3);  // the prices (4 to 6) have widths of their own
  fg1->autoSize(7, fg1->cols() - 1);
  // The fixed widths are set after autoSize, so content sizing never overrides the price columns.
  fg1->setColWidth(4, 800);
  fg1->setColWidth(5, 800);
  fg1->setColWidth(6, 900);
}

void ItemPage::ReloadItems(const QString& typeNo) {
  // fillingRows_ is true during the load and gets back its former value on leaving this function,
  // including when a reload runs inside another fill.
  const QScopedValueRollback<bool> filling(fillingRows_, true);
  // NumText(Val(typeNo)) puts the category into SQL as a number only, whatever text typeNo holds.
  FGLoad(fg1, ItemQuery() + QStringLiteral(" Where TypeNo = ") + NumText(Val(typeNo)) +
                  QStringLiteral(" order by itemno"));
  // The rows are taken when the tab is left (a second reading of them here would double the
  // time a category takes to load); a reload while the tab is hidden takes them itself.
  rowsWatch.watch(QStringLiteral("MENUITEM"), QStringLiteral("TypeNo = ") + NumText(Val(typeNo)));
  // Remark parts exist only when CustItemRemark is set; each data row's remark is then split into
  // them.
  if (!CustItemRemark.isEmpty())
    for (int r = fg1->fixedRows(); r < fg1->rows(); ++r) SplitItemRemark(fg1, r);
}

void ItemPage::FollowCategoryRenumber(const QString& oldNo, const QString& newNo) {
  // Nothing happens before the first load or when another category is shown. Val compares the
  // numbers, so "05" matches "5".
  if (LoadedTypeNo.trimmed().isEmpty() || Val(LoadedTypeNo) != Val(oldNo)) return;
  LoadedTypeNo = newNo;
  ReloadItems(newNo);
  rowsWatch.take();  // the tab is hidden: what it shows when entered again is these rows
}

bool ItemPage::RefreshRow(int row) {
  // Fixed rows and rows past the end are refused without touching Err().
  if (row < fg1->fixedRows() || row >= fg1->rows()) return false;
  // The key is normalised to a number, so only numeric text reaches the query.
  const QString key = NumText(Val(fg1->textMatrix(row, 0)));
  RecordSet rs = ItemSql::Open(ItemQuery() + QStringLiteral(" Where RNo = ") + key);
  if (!rs.isOpen()) return false;
  // An empty result means no row has that key, and Err() names it.
  if (rs.eof()) {
    SetErr(kDbErrorNumber, QStringLiteral("MENUITEM RNo = ") + key + QStringLiteral(" 不存在"));
    return false;
  }
  // Fields are copied by position, up to the smaller of the field and column counts, so
  // ItemQuery's field order must match the grid columns.
  for (int c = 0; c < rs.fieldCount() && c < fg1->cols(); ++c)
    fg1->setTextMatrix(row, c, rs.text(c));
  if (!CustItemRemark.isEmpty()) SplitItemRemark(fg1, row);
  // The update time (column 20) appears on the first edit of a row: show it whole.
  fg1->autoSize(20);
  return true;
}
