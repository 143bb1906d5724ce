#include "store/store_check_page.h"

#include <QApplication>
#include <algorithm>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "common/app_settings.h"
#include "common/busy_guard.h"
#include "common/choosers.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/quote.h"
#include "common/status_line.h"
#include "db/adodb.h"
#include "db/record_writers.h"
#include "dialogs/pickers.h"
#include "store/override_rules.h"
#include "store/store_check.h"
#include "store/store_override_rows.h"

namespace {

// The head-office columns; store columns follow.
constexpr int kHQCols = 4;
constexpr int kStoreColWidth = 1000;
const QString kCategoryTag = QStringLiteral("T");
const QString kSaveName = QStringLiteral("ZRX_MENU.CSV");

void AddRow(FlexGrid* fg, const QStringList& cells, const QString& tag) {
  fg->addRow(cells);
  fg->setRowData(fg->rows() - 1, tag);
}

bool IsCategoryRow(const FlexGrid* fg, int r) { return fg->rowData(r).toString() == kCategoryTag; }

bool EndsWithXlsx(const QString& path) {
  return path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive);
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
  ConnectEvents();
}

void StoreCheckPage::ConnectEvents() {
  EnableButton(cmdListAllStore, this, &StoreCheckPage::cmdListAllStore_Click);
  EnableButton(cmdSelectStore, this, &StoreCheckPage::cmdSelectStore_Click);
  EnableButton(cmdSaveListCSV, this, &StoreCheckPage::cmdSaveListCSV_Click);
  connect(fgStoreItem, &FlexGrid::beforeEdit, this, &StoreCheckPage::fgStoreItem_BeforeEdit);
  connect(fgStoreItem, &FlexGrid::validateEdit, this, &StoreCheckPage::fgStoreItem_ValidateEdit);
  connect(fgStoreItem->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
          &StoreCheckPage::fgStoreItem_HeaderDblClick);
}

void StoreCheckPage::SetupGrid() {
  fgStoreItem->setFormatString(QStringLiteral("| 品 名||"));
  fgStoreItem->setFixedCols(1);
  const int widths[] = {700, 2400, 900, 1200};
  for (int c = 0; c < kHQCols; ++c) fgStoreItem->setColWidth(c, widths[c]);
  fgStoreItem->clearData();
  rowRemarks_.clear();
}

bool StoreCheckPage::FillItems() {
  fgStoreItem->clearData();
  fgStoreItem->setCols(kHQCols);
  rowRemarks_.assign(size_t(fgStoreItem->rows()), QString());
  Connection* db = HQConnection();
  if (!db) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    return false;
  }
  RecordSet items = db->query(QStringLiteral(
      "Select typeno, itemname, price1, itemcode, remark  From MenuItem  Order By typeno, itemno "));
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
      AddRow(fgStoreItem, {type.text(0), QStringLiteral("   ") + type.text(1)}, kCategoryTag);
      rowRemarks_.emplace_back();
      haveCategory = true;
      lastTypeNo = typeNo;
    }
    AddRow(fgStoreItem, {QString(), items.text(1), NumText(Val(items.text(2))), items.text(3)},
           NumText(typeNo));
    rowRemarks_.push_back(items.text(4));
  }
  fgStoreItem->setRedraw(true);
  fgStoreItem->autoSize(0, 3);
  return true;
}

bool StoreCheckPage::CheckStores(const QStringList& stores) {
  FlexGrid* fg = fgStoreItem;
  BusyGuard busy(window());
  // The head-office facts of every row, taken from the grid once: a category row carries its
  // number, an item row its item.
  struct Row {
    int row;
    bool category;
    StoreCheckItem item;
  };
  std::vector<Row> rows;
  rows.reserve(size_t(std::max(0, fg->rows() - fg->fixedRows())));
  for (int r = fg->fixedRows(); r < fg->rows(); ++r) {
    Row row{r, IsCategoryRow(fg, r), {}};
    if (row.category) {
      row.item.TypeNo = fg->textMatrix(r, 0);
    } else {
      row.item.TypeNo = fg->rowData(r).toString();
      row.item.ItemName = fg->textMatrix(r, 1);
      row.item.Remark = size_t(r) < rowRemarks_.size() ? rowRemarks_[size_t(r)] : QString();
      row.item.Price1 = fg->textMatrix(r, 2);
    }
    rows.push_back(std::move(row));
  }

  fg->setRedraw(false);
  fg->setCols(kHQCols);
  fg->setFixedCols(kHQCols);
  fg->setEditable(true);  // the store cells; the head-office columns are fixed
  fg->setCols(kHQCols + int(stores.size()));
  bool ok = true;
  std::vector<MenuSSRow> overrideRows;
  for (int i = 0; i < stores.size(); ++i) {
    const int c = kHQCols + i;
    fg->setColCaption(c, stores[i]);
    fg->setColWidth(c, kStoreColWidth);
    fg->setColAlignment(c, Qt::AlignHCenter);
    if (!ReadStoreMenuSS(stores[i], overrideRows)) {
      fg->setCols(c);  // only the stores checked keep a column
      ok = false;
      break;
    }
    const StoreMenuOverrides overrides(overrideRows);
    // Cells start empty: those of category rows and of categories not sold stay so.
    bool sold = true;
    for (const Row& row : rows) {
      if (row.category)
        sold = StoreCheckSellsCategory(row.item.TypeNo, overrides);
      else if (sold)
        fg->setTextMatrix(row.row, c, StoreCheckItemCell(row.item, overrides));
    }
  }
  fg->setRedraw(true);
  return ok;
}

void StoreCheckPage::cmdListAllStore_Click() {
  QStringList stores;
  if (fgStore) {
    for (int r = fgStore->fixedRows(); r < fgStore->rows(); ++r) stores << fgStore->textMatrix(r, 0);
  }
  if (stores.isEmpty()) {
    DispElaMsg(elaMsg, QStringLiteral("未建立分店"));
    return;
  }
  if (!CheckStores(stores)) LogError(QStringLiteral("fmZRX0103_cmdListAllStore_Click"));
}

void StoreCheckPage::cmdSelectStore_Click() {
  QStringList stores;
  if (!SelectStores(stores)) return;
  if (!CheckStores(stores)) LogError(QStringLiteral("fmZRX0103_cmdSelectStore_Click"));
}

bool StoreCheckPage::SaveGridFile(const QString& path, bool xlsx, QString* error) const {
  return xlsx ? fgStoreItem->saveXlsx(path, error)
              : fgStoreItem->saveCSV(path, error, FlexGrid::CsvEncoding::Utf8Bom);
}

void StoreCheckPage::cmdSaveListCSV_Click() {
  const QString path = ShowSaveFile(
      this, QStringLiteral("CSV檔案(*.csv)|*.csv|EXCEL檔案(*.xlsx)|*.xlsx|All Files (*.*)|*.*|"),
      QString(), DatPath(kSaveName));
  if (path.isEmpty() || path == kSaveName) return;
  QString error;
  if (!SaveGridFile(path, EndsWithXlsx(path), &error)) {
    SetErr(kFileErrorNumber, error);
    LogError(QStringLiteral("fmZRX0103_cmdSaveListCSV_Click"));
    return;
  }
  DispElaMsg(elaMsg, QStringLiteral("存入:") + path + QStringLiteral(" - EXCEL資料檔"));
}

void StoreCheckPage::fgStoreItem_HeaderDblClick(int col) {
  if (col < kHQCols || col >= fgStoreItem->cols()) return;
  const QString store = fgStoreItem->textMatrix(0, col).trimmed();
  if (!store.isEmpty()) emit storeMenuRequested(store);
}

void StoreCheckPage::fgStoreItem_BeforeEdit(int row, int col, bool& cancel) {
  if (col < kHQCols - 1 || IsCategoryRow(fgStoreItem, row)) cancel = true;
}

void StoreCheckPage::fgStoreItem_ValidateEdit(int row, int col, bool& cancel) {
  elaMsg->clear();
  if (IsCategoryRow(fgStoreItem, row)) {
    cancel = true;
    return;
  }
  const QString text = fgStoreItem->editText().trimmed().toUpper();
  if (!text.isEmpty() && text != QStringLiteral("Y")) {
    cancel = true;
    return;
  }
  if (!SaveStoreCell(row, col, text)) {
    cancel = true;
    return;
  }
  fgStoreItem->setEditText(text);
}

bool StoreCheckPage::SaveStoreCell(int row, int col, const QString& text) {
  Connection* db = HQConnection();
  if (!db) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    LogError(QStringLiteral("fmZRX0103_fgStoreItem_ValidateEdit"));
    return false;
  }
  const QString store = fgStoreItem->textMatrix(0, col);
  const QString typeNo = fgStoreItem->rowData(row).toString();
  const QString name = fgStoreItem->textMatrix(row, 1);
  // A side item's override also names its set item (the rules match it by its Remark).
  const bool side = IsSideItemTypeNo(typeNo);
  const QString remark =
      side && size_t(row) < rowRemarks_.size() ? rowRemarks_[size_t(row)] : QString();
  const QString where = QStringLiteral(" where typeno = ") + NumText(Val(typeNo)) +
                        QStringLiteral(" and itemName = ") + QuoteStr(name) +
                        QStringLiteral(" and StoreID =  ") + QuoteStr(store) +
                        (side ? QStringLiteral(" and Remark = ") + QuoteStr(remark) : QString());
  RecordSet found =
      db->query(QStringLiteral("Select * from MenuSS") + where + QStringLiteral(" Order By RNo"));
  if (!found.isOpen()) {
    LogError(QStringLiteral("fmZRX0103_fgStoreItem_ValidateEdit"));
    return false;
  }
  const QString rno = found.eof() ? QStringLiteral("0") : NumText(Val(found.text(QStringLiteral("RNo"))));
  const QString what = QStringLiteral(" 店代號:") + store + QStringLiteral(" 類別:") +
                       NumText(Val(typeNo)) + QStringLiteral("-") + name;
  QString message;
  bool ok = true;
  if (text.isEmpty()) {
    if (!found.eof()) {
      ok = db->exec(QStringLiteral("Update MenuSS set NoSale = 'V'  Where RNo = ") + rno) >= 0;
      message = QStringLiteral("修改設定=>") + what;
    } else {
      MenuSSRow added;
      added.StoreID = store;
      added.TypeNo = NumText(Val(typeNo));
      added.ItemName = name;
      added.NoSale = QStringLiteral("V");
      added.Remark = remark;
      ok = ADD_MENUSS(added, db);
      message = ok ? QStringLiteral("新增設定=>") + what
                   : QStringLiteral("單品新增失敗，店代號：") + store + QStringLiteral(" 類別：") +
                         NumText(Val(typeNo)) + QStringLiteral("-") + name;
    }
  } else {
    ok = db->exec(QStringLiteral("Delete From MenuSS Where RNo = ") + rno) >= 0;
    message = QStringLiteral("刪除設定=>") + what;
  }
  if (!ok && !message.startsWith(QStringLiteral("單品新增失敗"))) {
    LogError(QStringLiteral("fmZRX0103_fgStoreItem_ValidateEdit"));
    return false;
  }
  WriteAPLog(QStringLiteral("ZRX"), QStringLiteral("設定分店MENU"), message);
  return ok;
}
