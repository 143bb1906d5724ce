// fmSpecialItem: the window, ShowForm and the loading of the grid.
#include "store/item_override_window.h"

#include <QLabel>
#include <QPushButton>

#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/logs.h"
#include "common/quote.h"
#include "common/status_line.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "dialogs/dialog_errors.h"
#include "store/store_override_grid.h"
#include "store/store_list.h"

using namespace OverrideGrid;

namespace {

// The window size in twips; it is wider than the category window to fit the item grid's thirteen
// columns.
constexpr int kWidthTwips = 12000;
constexpr int kHeightTwips = 7200;
// Categories above this number take the captions "價格" and "原價" and no third price.
constexpr double kPlainPriceTypeNo = 1000;

// Columns 2 to 11 from a MenuItem or MenuSS row; the store's own code column comes from
// opt1Field (ItemCode of the item, Opt1 of an override).
void SetItemCells(QStringList& cells, const RecordSet& rs, const char* opt1Field) {
  // Numbers go through NumText and text fields are taken as read; the store ID, 不出售 and RNo cells
  // are left to the caller.
  const auto number = [&](const char* field) { return NumText(rs.number(QLatin1String(field))); };
  const auto text = [&](const char* field) { return rs.text(QLatin1String(field)); };
  cells[fmSpecialItem::colItemNo] = number("ItemNo");
  cells[fmSpecialItem::colPrice1] = number("Price1");
  cells[fmSpecialItem::colPrice2] = number("Price2");
  cells[fmSpecialItem::colPrice3] = number("Price3");
  cells[fmSpecialItem::colKPtype] = text("KPtype");
  cells[fmSpecialItem::colAvailTime] = text("AvailTime");
  cells[fmSpecialItem::colCtrlFlag] = text("CtrlFlag");
  cells[fmSpecialItem::colImgFile] = text("ImgFile");
  cells[fmSpecialItem::colRemark] = text("Remark");
  // ItemCode for the head-office item, Opt1 for a store override.
  cells[fmSpecialItem::colOpt1] = text(opt1Field);
}

}  // namespace

fmSpecialItem::fmSpecialItem(QWidget* parent)
    : OverrideWindow(parent, "fmSpecialItem", QStringLiteral("分店MENU單品設定"), kWidthTwips,
                    kHeightTwips) {
  setModal(true);
  lblTypeName = AddHeading(QStringLiteral("MENU類別:"), "lblTypeName");
  lblItemName = AddHeading(QStringLiteral("單品名稱:"), "lblItemName");
  // The button starts as 全不出售; InitForm later resets it with 全出售 as its second caption.
  cmdNoSale = AddButton("cmdNoSale", QStringLiteral("全不出售"));
  cmdSetColor = AddButton("cmdSetColor", QStringLiteral("設定顏色"));
  cmdCopy = AddButton("cmdCopy", QStringLiteral("往下複製"));
  cmdDeleteItem = AddButton("cmdDeleteItem", QStringLiteral("刪除設定"));
  cmdDeleteALL = AddButton("cmdDeleteALL", QStringLiteral("全部刪除"));
  AddOKExit();
  SetRefusedCols({colNoSale});
  // Here colour values live in the ImgFile column, not in Remark.
  SetColourCol(colImgFile);

  connect(fgList, &FlexGrid::cellClicked, this, &fmSpecialItem::fgList_Click);
  connect(fgList, &FlexGrid::validateEdit, this, &fmSpecialItem::fgList_ValidateEdit);
  connect(cmdNoSale, &QPushButton::clicked, this, &fmSpecialItem::cmdNoSale_Click);
  connect(cmdSetColor, &QPushButton::clicked, this, &fmSpecialItem::cmdSetColor_Click);
  connect(cmdDeleteItem, &QPushButton::clicked, this, &fmSpecialItem::cmdDeleteItem_Click);
  connect(cmdDeleteALL, &QPushButton::clicked, this, &fmSpecialItem::cmdDeleteALL_Click);
  connect(cmdCopy, &QPushButton::clicked, this, &fmSpecialItem::cmdCopy_Click);
  connect(cmdOK, &QPushButton::clicked, this, &fmSpecialItem::cmdOK_Click);
}

bool fmSpecialItem::ShowForm(const QString& pvStoreList, const QString& pvTypeNo,
                             const QString& pvTypeName, const QString& pvItemName,
                             const QString& pvS1TypeNo) {
  return RunLogged(Routine("ShowForm"), false, [&] {
    // result_ is cleared first so that a reused window does not report an earlier 確定.
    result_ = false;
    stores_ = SplitStoreList(pvStoreList);
    typeNo_ = pvTypeNo;
    // s1TypeNo_ chooses the price captions, while typeNo_ chooses the item rows.
    s1TypeNo_ = pvS1TypeNo;
    itemName_ = pvItemName;
    // An item name is also required; as with the other arguments, a blanks-only name counts as
    // empty.
    if (pvStoreList.trimmed().isEmpty() || pvTypeNo.trimmed().isEmpty() ||
        pvItemName.trimmed().isEmpty())
      return false;
    lblTypeName->setText(pvTypeName);
    lblItemName->setText(pvItemName);
    // A grid that did not load completely is not shown: 確定 would write its blank rows.
    if (!InitForm()) {
      LogError(Routine("InitForm"));
      return false;
    }
    return RunModal();
  });
}

bool fmSpecialItem::SetPriceHeaders() {
  // Categories numbered above 1000 get fixed captions and no query: "1200" shows 價格 and 原價 with
  // 價格3 hidden, while "1000" reads its captions from the database.
  if (Val(typeNo_) > kPlainPriceTypeNo) {
    fgList->setColCaption(colPrice1, QStringLiteral("價格"));
    fgList->setColCaption(colPrice2, QStringLiteral("原價"));
    fgList->setColHidden(colPrice2, false);
    fgList->setColHidden(colPrice3, true);
    return true;
  }
  // Called from InitForm only after OpenHQConnection has succeeded; the captions come from the
  // menutype row of s1TypeNo_, not of typeNo_.
  RecordSet caps = HQConnection()->query(
      QStringLiteral("select price1cap, price2cap, price3cap from menutype ") +
      QStringLiteral(" where typeno = ") + SqlNumber(s1TypeNo_));
  if (!caps.isOpen()) return false;
  // Columns are read by their position in the select, and a missing menutype row leaves all three
  // captions empty.
  const QString cap1 = caps.eof() ? QString() : caps.text(0);
  const QString cap2 = caps.eof() ? QString() : caps.text(1);
  const QString cap3 = caps.eof() ? QString() : caps.text(2);
  // An empty first caption falls back to 價格, while an empty second or third caption hides its
  // column.
  fgList->setColCaption(colPrice1, cap1.isEmpty() ? QStringLiteral("價格") : cap1);
  fgList->setColCaption(colPrice2, cap2);
  fgList->setColHidden(colPrice2, cap2.isEmpty());
  fgList->setColCaption(colPrice3, cap3);
  fgList->setColHidden(colPrice3, cap3.isEmpty());
  return true;
}

bool fmSpecialItem::InitForm() {
  ResetNoSaleButton(cmdNoSale, {QStringLiteral("全不出售"), QStringLiteral("全出售")});
  elaMsg->clear();

  SetUpStoreGrid(
      fgList,
      QStringLiteral(
          "<分店|^不出售|>項次|>價格1|>價格2|>價格3|<送廚別|<可售時間|<控制碼|<顏色|<備註|<店內代碼|>RNO"),
      colRNo);

  Connection* conn = OpenHQConnection();
  if (!conn) return false;
  // Price captions are set before any row is loaded, and a failed caption query fails the whole
  // load.
  if (!SetPriceHeaders()) return false;

  const QString typeNo = SqlNumber(typeNo_);
  RecordSet item = conn->query(QStringLiteral("select * from menuitem ") +
                               QStringLiteral(" where typeno = ") + typeNo +
                               QStringLiteral("   and itemname = ") + QuoteStr(itemName_));
  if (!item.isOpen()) return false;
  // Columns 1 to 12 of a store without its own row: the head-office item.
  QStringList office(colRNo + 1);
  // office has one empty cell per column, from index 0 to colRNo; its 不出售 cell stays empty, so a
  // store without an override shows an empty 不出售 cell.
  if (!item.eof()) {
    SetItemCells(office, item, "ItemCode");
  } else {
    // Without the head-office item, the number columns show 0 and a NoMatch01 line with the
    // category and item name is logged; loading goes on.
    for (int c : {colItemNo, colPrice1, colPrice2, colPrice3}) office[c] = QStringLiteral("0");
    WriteLog(QStringLiteral("NoMatch01. Typeno=") + typeNo_ + QStringLiteral(":") + itemName_);
  }
  QStringList common = office;
  // The 共同 row is the head-office item shown under the store name 共同.
  common[colStoreID] = QStringLiteral("共同");
  fgList->addRow(common);
  fgList->setFixedRows(kFirstStoreRow);

  for (const QString& store : stores_) {
    // r is the index that the store's row gets from addRow below.
    const int r = fgList->rows();
    RecordSet rs = conn->query(QStringLiteral("select * from MenuSS") +
                               QStringLiteral(" where StoreID = ") + QuoteStr(store) +
                               QStringLiteral("   and typeno = ") + typeNo +
                               QStringLiteral("   and ItemName =  ") + QuoteStr(itemName_) +
                               kFirstRowFirst);
    // A failed query stops the load, leaving a partly filled grid that ShowForm then does not
    // show.
    if (!rs.isOpen()) return false;
    QStringList cells = office;
    cells[colStoreID] = store;
    if (!rs.eof()) {
      // An override row replaces every item column, and its Opt1 becomes the store's own code.
      SetItemCells(cells, rs, "Opt1");
      cells[colNoSale] = rs.text(QStringLiteral("NoSale")).toUpper();
      cells[colRNo] = NumText(rs.number(QStringLiteral("RNo")));
    } else {
      // A store without an override gets the head-office values but not the head-office ItemCode
      // as its own code, and it gets RNo 0.
      cells[colOpt1] = QString();
      cells[colRNo] = QStringLiteral("0");
    }
    fgList->addRow(cells);
    // Called after addRow, with null when the store has no override row.
    RememberStoredRow(fgList, r, rs.eof() ? nullptr : &rs);
    // An ImgFile starting with "&H" is a colour, and its cell is painted.
    if (cells[colImgFile].startsWith(QLatin1String("&H"))) PaintColourCell(fgList, r, colImgFile);
  }
  fgList->autoSizeAll();
  return true;
}

bool OpenItemOverrides(const QString& typeNo, const QString& typeName, const QString& itemName,
                     const QString& s1TypeNo, QWidget* parent) {
  fmSpecialItem window(parent);
  QString stores;
  // If the store list cannot be fetched, the error is logged under the ShowForm routine and the
  // window is never shown.
  if (!StoreListText(stores)) {
    LogError(QStringLiteral("fmSpecialItem_ShowForm"));
    return false;
  }
  return window.ShowForm(stores, typeNo, typeName, itemName, s1TypeNo);
}
