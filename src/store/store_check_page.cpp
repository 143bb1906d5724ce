#include "store/store_check_page.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/page_kit.h"
#include "common/err.h"
#include "common/flexgrid.h"
#include "db/adodb.h"

namespace {

void AddRow(FlexGrid* fg, const QStringList& cells, const QString& tag) {
  fg->addRow(cells);
  fg->setRowData(fg->rows() - 1, tag);
}

}  // namespace

StoreCheckPage::StoreCheckPage(StatusLine* msgLine, QWidget* parent)
    : QWidget(parent), elaMsg(msgLine) {
  setObjectName(QStringLiteral("elaPage5"));
  fgStoreItem = PageGrid(this, QStringLiteral("fgStoreItem"));
  cmdListAllStore = PageButton(this, QStringLiteral("cmdListAllStore"), QStringLiteral("全部分店檢查"));
  cmdSelectStore = PageButton(this, QStringLiteral("cmdSelectStore"), QStringLiteral("選取分店檢查"));
  cmdSaveListCSV = PageButton(this, QStringLiteral("cmdSaveListCSV"), QStringLiteral("存入csv檔"));

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {cmdListAllStore, cmdSelectStore, cmdSaveListCSV}) buttons->addWidget(b);
  buttons->addStretch(1);

  auto* page = new QVBoxLayout(this);
  page->addLayout(buttons);
  page->addWidget(fgStoreItem, 1);
}

void StoreCheckPage::SetupGrid() {
  fgStoreItem->setFormatString(QStringLiteral("| 品 名||"));
  fgStoreItem->setFixedCols(1);
  const int widths[] = {700, 2400, 900, 1200};
  for (int c = 0; c < 4; ++c) fgStoreItem->setColWidth(c, widths[c]);
  fgStoreItem->clearData();
}

bool StoreCheckPage::FillItems() {
  fgStoreItem->clearData();
  Connection* db = HQConnection();
  if (!db) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    return false;
  }
  RecordSet items = db->query(QStringLiteral(
      "Select typeno, itemname, price1, itemcode  From MenuItem  Order By typeno, itemno "));
  if (!items.isOpen()) return false;

  bool haveCategory = false;
  double lastTypeNo = 0;
  fgStoreItem->setRedraw(false);
  for (; !items.eof(); items.moveNext()) {
    const double typeNo = Val(items.text(0));
    if (!haveCategory || typeNo != lastTypeNo) {
      RecordSet type = db->query(
          QStringLiteral("Select typeno, typename  From MenuType  Where TypeNo = ") + NumText(typeNo));
      if (!type.isOpen()) {
        fgStoreItem->setRedraw(true);
        return false;
      }
      if (type.eof()) continue;  // no such category: its items are not listed
      AddRow(fgStoreItem, {type.text(0), QStringLiteral("   ") + type.text(1)}, QStringLiteral("T"));
      haveCategory = true;
      lastTypeNo = typeNo;
    }
    AddRow(fgStoreItem, {QString(), items.text(1), NumText(Val(items.text(2))), items.text(3)},
           NumText(typeNo));
  }
  fgStoreItem->setRedraw(true);
  fgStoreItem->autoSize(0, 3);
  return true;
}
