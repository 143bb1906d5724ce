/*
 * Builds the side-item tab for one set item. It has two framed areas: elaS2 holds the side-item
 * grid fgSetitems with eleven tool buttons, and elaAN holds the automatic-note grid fgAutoNote
 * with four buttons. ConnectHandlers wires both grids and all buttons to handlers defined
 * elsewhere in SetItemPage. The Setup functions fix each grid's header, widths, hidden columns and
 * edit mode. LoadItem takes the item's name, flags and type. It puts the name in txtItemName6, and
 * that text is the Remark key both grids are loaded by and new notes are written with. It then
 * decides which areas are visible and what they show.
 */
#include "menu/set_item/set_item_page.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/quote.h"
#include "db/grid_loaders.h"
#include "menu/menu_queries.h"

namespace {

// A styled-panel frame carrying an object name, used as the parent of each tool area.
QFrame* Area(QWidget* parent, const QString& name) {
  auto* f = new QFrame(parent);
  f->setObjectName(name);
  f->setFrameShape(QFrame::StyledPanel);
  return f;
}

}  // namespace

// True only for the item types S1, SN, MM and SP. For these, LoadItem shows the side-item area
// without a warning.
bool IsSetItemType(const QString& itemType) {
  return itemType == QLatin1String("S1") || itemType == QLatin1String("SN") ||
         itemType == QLatin1String("MM") || itemType == QLatin1String("SP");
}

// The two hint labels wrap and align to the top, so their long text fits above the narrow areas.
SetItemPage::SetItemPage(StatusLine* msgLine, QWidget* parent) : QWidget(parent), elaMsg(msgLine) {
  setObjectName(QStringLiteral("elaPage2"));
  txtItemName6 = PageTextBox(this, QStringLiteral("txtItemName6"));
  txtItemName6->setMinimumWidth(260);
  lblANHint = PageLabel(this, QStringLiteral("設定品項的備註欄設AN才能設定自帶口味項目(AN)"),
                        QStringLiteral("lblANHint"));
  lblANHint->setWordWrap(true);
  lblANHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label6S = PageLabel(this, QStringLiteral("設定品項類別必需是S1/SN, 或MM 才能設定附餐"),
                      QStringLiteral("Label6S"));
  Label6S->setWordWrap(true);
  Label6S->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  elaS2 = Area(this, QStringLiteral("elaS2"));
  fgSetitems = PageGrid(elaS2, QStringLiteral("fgSetitems"));
  cmdAddS6 = PageButton(elaS2, QStringLiteral("cmdAddS6"), QStringLiteral("新增附餐"));
  cmdDelS6 = PageButton(elaS2, QStringLiteral("cmdDelS6"), QStringLiteral("刪除附餐"));
  cmdSelectS6 = PageButton(elaS2, QStringLiteral("cmdSelectS6"), QStringLiteral("選取品項"));
  cmdCopyS2 = PageButton(elaS2, QStringLiteral("cmdCopyS2"), QStringLiteral("複製"));
  cmdPasteS2 = PageButton(elaS2, QStringLiteral("cmdPasteS2"), QStringLiteral("貼上"));
  cmdCopyDown = PageButton(elaS2, QStringLiteral("cmdCopyDown"), QStringLiteral("往下複製"));
  cmdAutoSetColor = PageButton(elaS2, QStringLiteral("cmdAutoSetColor"), QStringLiteral("顏色"));
  cmdAutoSetKPtype = PageButton(elaS2, QStringLiteral("cmdAutoSetKPtype"), QStringLiteral("部門"));
  cmdAutoSetQty = PageButton(elaS2, QStringLiteral("cmdAutoSetQty"), QStringLiteral("帶入數量"));
  cmdSortSetItems = PageButton(elaS2, QStringLiteral("cmdSortSetItems"), QStringLiteral("選擇項目排序"));
  cmdSpecialItemS2 = PageButton(elaS2, QStringLiteral("cmdSpecialItemS2"), QStringLiteral("分店特殊設定"));
  MarkStoreSettingButton(cmdSpecialItemS2);
  LabelMsg6 = PageLabel(elaS2, QString(), QStringLiteral("LabelMsg6"));
  MarkRedText(LabelMsg6);

  auto* s2Buttons = new QGridLayout;
  QPushButton* const order[] = {cmdAddS6,   cmdDelS6,        cmdSelectS6,      cmdCopyS2,
                                cmdPasteS2, cmdCopyDown,     cmdAutoSetColor,  cmdAutoSetKPtype,
                                cmdAutoSetQty, cmdSortSetItems, cmdSpecialItemS2};
  // Lays the eleven buttons out six to a row by index: row i/6, column i%6. For example, index 7
  // (cmdAutoSetKPtype) lands in row 1, column 1. The second row holds five buttons.
  for (int i = 0; i < int(std::size(order)); ++i)
    s2Buttons->addWidget(order[i], i / 6, i % 6);
  auto* s2 = new QVBoxLayout(elaS2);
  s2->addWidget(fgSetitems, 1);
  s2->addLayout(s2Buttons);
  s2->addWidget(LabelMsg6);

  elaAN = Area(this, QStringLiteral("elaAN"));
  fgAutoNote = PageGrid(elaAN, QStringLiteral("fgAutoNote"));
  cmdAdd6 = PageButton(elaAN, QStringLiteral("cmdAdd6"), QStringLiteral("新增口味"));
  cmdDel6 = PageButton(elaAN, QStringLiteral("cmdDel6"), QStringLiteral("刪除口味"));
  cmdCopyNote = PageButton(elaAN, QStringLiteral("cmdCopyNote"), QStringLiteral("複製"));
  cmdPasteNote = PageButton(elaAN, QStringLiteral("cmdPasteNote"), QStringLiteral("貼上"));
  auto* anButtons = new QGridLayout;
  anButtons->addWidget(cmdAdd6, 0, 0);
  anButtons->addWidget(cmdDel6, 0, 1);
  anButtons->addWidget(cmdCopyNote, 1, 0);
  anButtons->addWidget(cmdPasteNote, 1, 1);
  auto* an = new QVBoxLayout(elaAN);
  an->addWidget(fgAutoNote, 1);
  an->addLayout(anButtons);

  auto* item = new QHBoxLayout;
  item->addWidget(PageLabel(this, QStringLiteral("品項:")));
  item->addWidget(txtItemName6);
  item->addStretch(1);

  auto* left = new QVBoxLayout;
  left->addWidget(Label6S);
  left->addWidget(elaS2, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(lblANHint);
  right->addWidget(elaAN, 1);
  auto* areas = new QHBoxLayout;
  // The stretch factors 3 and 1 give the side-item area three quarters of the width and the note
  // area one quarter.
  areas->addLayout(left, 3);
  areas->addLayout(right, 1);

  auto* page = new QVBoxLayout(this);
  page->addLayout(item);
  page->addLayout(areas, 1);

  ConnectHandlers();
}

// Wires three events of each grid and all fifteen buttons of both areas.
void SetItemPage::ConnectHandlers() {
  connect(fgSetitems, &FlexGrid::beforeEdit, this, &SetItemPage::fgSetitems_BeforeEdit);
  connect(fgSetitems, &FlexGrid::validateEdit, this, &SetItemPage::fgSetitems_ValidateEdit);
  connect(fgSetitems, &FlexGrid::keyDown, this, &SetItemPage::fgSetitems_KeyDown);
  connect(fgAutoNote, &FlexGrid::beforeEdit, this, &SetItemPage::fgAutoNote_BeforeEdit);
  connect(fgAutoNote, &FlexGrid::validateEdit, this, &SetItemPage::fgAutoNote_ValidateEdit);
  connect(fgAutoNote, &FlexGrid::keyDown, this, &SetItemPage::fgAutoNote_KeyDown);
  EnableButton(cmdAddS6, this, &SetItemPage::cmdAddS6_Click);
  EnableButton(cmdDelS6, this, &SetItemPage::cmdDelS6_Click);
  EnableButton(cmdSelectS6, this, &SetItemPage::cmdSelectS6_Click);
  EnableButton(cmdCopyS2, this, &SetItemPage::cmdCopyS2_Click);
  EnableButton(cmdPasteS2, this, &SetItemPage::cmdPasteS2_Click);
  EnableButton(cmdCopyDown, this, &SetItemPage::cmdCopyDown_Click);
  EnableButton(cmdAutoSetColor, this, &SetItemPage::cmdAutoSetColor_Click);
  EnableButton(cmdAutoSetKPtype, this, &SetItemPage::cmdAutoSetKPtype_Click);
  EnableButton(cmdAutoSetQty, this, &SetItemPage::cmdAutoSetQty_Click);
  EnableButton(cmdSortSetItems, this, &SetItemPage::cmdSortSetItems_Click);
  EnableButton(cmdSpecialItemS2, this, &SetItemPage::cmdSpecialItemS2_Click);
  EnableButton(cmdAdd6, this, &SetItemPage::cmdAdd6_Click);
  EnableButton(cmdDel6, this, &SetItemPage::cmdDel6_Click);
  EnableButton(cmdCopyNote, this, &SetItemPage::cmdCopyNote_Click);
  EnableButton(cmdPasteNote, this, &SetItemPage::cmdPasteNote_Click);
}

// The name shown in txtItemName6, as LoadItem set it. It is the Remark value that links notes and
// side items to this item.
QString SetItemPage::SetItemName() const { return txtItemName6->text(); }

// Seven captions, matching the seven fields of NoteQuery.
QString SetItemPage::AutoNoteHeader() {
  return QStringLiteral("序號|類別|項次|口味附註|備註|建檔日期|修改日期");
}

// Eighteen captions, matching the eighteen fields of SetItemQuery in order.
QString SetItemPage::SetItemHeader() {
  return QStringLiteral(
      "序號|類別|項次|項目名稱|>價格1|>原價|>權價|部門|時價|類別|備註說明|代碼|控制碼|可點時間|"
      "可售數量|顏色代碼|建檔日期|修改日期");
}

// Two fixed columns keep the category and list number in view. Hiding columns 0, 4, 5 and 6 leaves
// only the category, list number and note text visible.
void SetItemPage::SetupAutoNoteGrid() {
  fgAutoNote->setFormatString(AutoNoteHeader());
  fgAutoNote->setFixedCols(2);
  fgAutoNote->setColWidth(1, 900);
  fgAutoNote->setColWidth(2, 800);
  fgAutoNote->setColWidth(3, 2000);
  for (int c : {0, 4, 5, 6}) fgAutoNote->setColHidden(c, true);
  fgAutoNote->setSelectionMode(FlexGrid::SelectionMode::ListBox);
  fgAutoNote->setEditable(true);
}

// Hides RNo and columns 6, 8, 10, 13, 14 and 16, then lets the user mark several rows and edit
// cells in place.
void SetItemPage::SetupSetItemGrid(const QString& custApp) {
  fgSetitems->setFormatString(SetItemHeader());
  fgSetitems->setFixedCols(2);
  fgSetitems->setColWidth(1, 800);
  fgSetitems->setColWidth(2, 700);
  fgSetitems->setColWidth(3, 2000);
  fgSetitems->setColWidth(11, 600);
  for (int c : {0, 6, 8, 10, 13, 14, 16}) fgSetitems->setColHidden(c, true);
  // For custApp "VX", column 6 (權價) is shown again after the loop hid it.
  if (custApp == QLatin1String("VX")) fgSetitems->setColHidden(6, false);
  fgSetitems->setSelectionMode(FlexGrid::SelectionMode::ListBox);
  fgSetitems->setEditable(true);
}

void SetItemPage::ClearGrids() {
  fgAutoNote->clearData();
  fgSetitems->clearData();
}

void SetItemPage::LoadItem(const QString& itemName, const QString& ctrlFlag, const QString& remark,
                           const QString& itemType, const QString& prodApp, const QString& custApp) {
  txtItemName6->setText(itemName);
  const QString name = QuoteStr(txtItemName6->text());

  // The note area appears when either the control flag or the remark is exactly "AN". When it is
  // hidden, fgAutoNote is not reloaded.
  const bool autoNotes = ctrlFlag == QLatin1String("AN") || remark == QLatin1String("AN");
  elaAN->setVisible(autoNotes);
  if (autoNotes)
    FGLoad(fgAutoNote, NoteQuery() + QStringLiteral(" Where TypeNo =  1001   and Remark = ") + name +
                           QStringLiteral(" Order By ListNo "));

  // Side items are the MenuItem rows with TypeNo 1101 or above whose Remark equals the quoted item
  // name. The quoting is done on the text box content, which LoadItem has just set.
  const QString sideItems = SetItemQuery() + QStringLiteral(" Where TypeNo >= 1101   and Remark = ") + name;
  if (IsSetItemType(itemType)) {
    elaS2->setVisible(true);
    Label6S->setVisible(false);
    LabelMsg6->clear();
    FGLoad(fgSetitems, sideItems + QStringLiteral(" order by TypeNo, itemno"));
  } else if (prodApp == QLatin1String("Y") || custApp == QLatin1String("CQB")) {
    elaS2->setVisible(true);
    Label6S->setVisible(false);
    FGLoad(fgSetitems, sideItems + QStringLiteral(" order by TypeNo, CtrlFlag, itemno"));
    LabelMsg6->setText(QStringLiteral("未設定S1, 點餐時無法自動帶出."));
  } else {
    elaS2->setVisible(false);
    Label6S->setVisible(true);
    LabelMsg6->clear();
  }
}
