/*
 * Builds the store check tab. FillItems reads MenuType and MenuItem from the head office, drops
 * the rows the export's clean-up deletes, and lists a category row (tag "T") before the item rows
 * (tag = category number) of each category. Alongside, rowItem_ records each grid row's index into
 * menu_.items. CheckStores then adds one column per store, and FillStoreColumn fills each one from
 * that store's MenuSS rows through StoreCheckCells. Editing a store cell runs BeforeEdit, then
 * ValidateEdit, then SaveStoreCell, which rereads the rows, refuses a cell that no longer matches,
 * writes or deletes the override and refills the column. rowItem_ must hold one entry per grid
 * row, so it is rebuilt whenever the grid data is cleared.
 */
#include "store/store_check_page.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QVBoxLayout>

#include "common/app_settings.h"
#include "common/busy_guard.h"
#include "common/choosers.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "db/stale_edit.h"
#include "db/unchanged_value.h"
#include "common/page_kit.h"
#include "common/prompts.h"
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
// Row data of category rows. BeforeEdit and ValidateEdit test it to refuse edits on those rows.
const QString kCategoryTag = QStringLiteral("T");
// Default file name offered by the save dialog. A returned path equal to this bare name is treated
// like a cancel.
const QString kSaveName = QStringLiteral("ZRX_MENU.CSV");

// The tag goes on the last row, so it must be set after addRow has appended the row.
void AddRow(FlexGrid* fg, const QStringList& cells, const QString& tag) {
  fg->addRow(cells);
  fg->setRowData(fg->rows() - 1, tag);
}

bool IsCategoryRow(const FlexGrid* fg, int r) { return fg->rowData(r).toString() == kCategoryTag; }

// Only a case-insensitive ".xlsx" ending selects the spreadsheet format; every other path is saved
// as CSV.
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

// Leaves the grid with only its header rows, and gives each of those rows a -1 in rowItem_ so that
// ItemOfRow lines up with the grid.
void StoreCheckPage::SetupGrid() {
  fgStoreItem->setFormatString(QStringLiteral("| 品 名||"));
  fgStoreItem->setFixedCols(1);
  const int widths[] = {700, 2400, 900, 1200};
  for (int c = 0; c < kHQCols; ++c) fgStoreItem->setColWidth(c, widths[c]);
  fgStoreItem->clearData();
  menu_ = StoreCheckMenu();
  rowItem_.assign(size_t(fgStoreItem->rows()), -1);
}

bool StoreCheckPage::FillItems() {
  fgStoreItem->clearData();
  // Cutting the grid back to four columns removes the store columns of an earlier check.
  fgStoreItem->setCols(kHQCols);
  menu_ = StoreCheckMenu();
  // rowItem_ and menu_ are reset before any early return, so a failed query leaves no row pointing
  // into items that are gone.
  rowItem_.assign(size_t(fgStoreItem->rows()), -1);
  Connection* db = HQConnection();
  if (!db) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    return false;
  }
  RecordSet types =
      db->query(QStringLiteral("Select typeno, typename  From MenuType  Order By TypeNo "));
  if (!types.isOpen()) return false;
  QHash<QString, QString> typeNames;  // category number -> name
  for (; !types.eof(); types.moveNext()) {
    HQCategory category;
    category.TypeNo = types.text(0);
    category.TypeName = types.text(1);
    // The key uses the same NumText(Val(...)) form that the item loop computes at 159, so that
    // lookup finds the category even when the stored TypeNo texts differ in form.
    typeNames.insert(NumText(Val(category.TypeNo)), category.TypeName);
    menu_.categories.push_back(category);
  }
  RecordSet items = db->query(QStringLiteral(
      "Select typeno, itemname, price1, itemcode, remark, itemtype, itemno  From MenuItem "
      " Order By typeno, itemno "));
  if (!items.isOpen()) return false;
  for (; !items.eof(); items.moveNext()) {
    HQItem item;
    item.TypeNo = items.text(0);
    item.ItemName = items.text(1);
    item.Price1 = items.text(2);
    item.ItemCode = items.text(3);
    item.Remark = items.text(4);
    item.ItemType = items.text(5);
    item.ItemNo = items.text(6);
    menu_.items.push_back(item);
  }
  // The store files never hold what the export's clean-up deletes.
  LeaveOutClearedRows(menu_.categories, &menu_.items, nullptr);

  fgStoreItem->setRedraw(false);
  QString typeNo;
  bool listed = false;
  // Items come in TypeNo order, so each category heading is added once, when the number changes.
  // For example, items of types 1, 1 and 2 give the rows T1, item, item, T2, item.
  for (size_t i = 0; i < menu_.items.size(); ++i) {
    const HQItem& item = menu_.items[i];
    const QString number = NumText(Val(item.TypeNo));
    // i == 0 forces a heading for the first item, because typeNo still holds the empty start
    // value.
    if (i == 0 || number != typeNo) {
      typeNo = number;
      const auto name = typeNames.constFind(number);
      listed = name != typeNames.constEnd();  // no such category: its items are not listed
      if (listed) {
        AddRow(fgStoreItem, {number, QStringLiteral("   ") + name.value()}, kCategoryTag);
        // Every AddRow is paired with one rowItem_ entry; this keeps the vector index equal to the
        // grid row.
        rowItem_.push_back(-1);
      }
    }
    if (!listed) continue;
    // An item row holds a blank number, the name, the head-office Price1 and the item code.
    AddRow(fgStoreItem, {QString(), item.ItemName, NumText(Val(item.Price1)), item.ItemCode}, number);
    rowItem_.push_back(int(i));
  }
  fgStoreItem->setRedraw(true);
  fgStoreItem->autoSize(0, 3);
  return true;
}

int StoreCheckPage::ItemOfRow(int row) const {
  return row >= 0 && size_t(row) < rowItem_.size() ? rowItem_[size_t(row)] : -1;
}

// Rereads the store's rows on every call, so the column reflects the database at that moment, not
// an earlier read.
bool StoreCheckPage::FillStoreColumn(int col, const QString& store) {
  std::vector<MenuSSRow> rows;
  if (!ReadStoreMenuSS(store, rows)) return false;
  // The cells come back indexed like menu_.items, which is why ItemOfRow's index is used to pick
  // each one.
  const std::vector<QString> cells = StoreCheckCells(menu_, rows);
  // Cells of category rows stay empty.
  for (int r = fgStoreItem->fixedRows(); r < fgStoreItem->rows(); ++r) {
    const int item = ItemOfRow(r);
    fgStoreItem->setTextMatrix(r, col, item < 0 ? QString() : cells[size_t(item)]);
  }
  return true;
}

bool StoreCheckPage::CheckStores(const QStringList& stores) {
  FlexGrid* fg = fgStoreItem;
  BusyGuard busy(window());
  fg->setRedraw(false);
  // Narrowing to four columns first drops the old store columns. Fixing four columns then keeps
  // the head-office part from scrolling or being edited.
  fg->setCols(kHQCols);
  fg->setFixedCols(kHQCols);
  fg->setEditable(true);  // the store cells; the head-office columns are fixed
  fg->setCols(kHQCols + int(stores.size()));
  bool ok = true;
  for (int i = 0; i < stores.size(); ++i) {
    const int c = kHQCols + i;
    fg->setColCaption(c, stores[i]);
    fg->setColWidth(c, kStoreColWidth);
    fg->setColAlignment(c, Qt::AlignHCenter);
    if (!FillStoreColumn(c, stores[i])) {
      // Columns from the failing store onward are removed. With stores A, B and C where B fails, c
      // is 5, so only A's column (index 4) stays.
      fg->setCols(c);  // only the stores checked keep a column
      ok = false;
      break;
    }
  }
  fg->setRedraw(true);
  return ok;
}

// Checks every store listed in column 0 of fgStore. When fgStore is not set or has no data rows,
// only the status message 未建立分店 is shown.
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

// CSV is written as UTF-8 with a byte-order mark.
bool StoreCheckPage::SaveGridFile(const QString& path, bool xlsx, QString* error) const {
  return xlsx ? fgStoreItem->saveXlsx(path, error)
              : fgStoreItem->saveCSV(path, error, FlexGrid::CsvEncoding::Utf8Bom);
}

void StoreCheckPage::cmdSaveListCSV_Click() {
  const QString path = ShowSaveFile(
      this, QStringLiteral("CSV檔案(*.csv)|*.csv|EXCEL檔案(*.xlsx)|*.xlsx|All Files (*.*)|*.*|"),
      QString(), DatPath(kSaveName));
  // An empty path, or the bare default name, saves nothing.
  if (path.isEmpty() || path == kSaveName) return;
  QString error;
  if (!SaveGridFile(path, EndsWithXlsx(path), &error)) {
    SetErr(kFileErrorNumber, error);
    LogError(QStringLiteral("fmZRX0103_cmdSaveListCSV_Click"));
    return;
  }
  DispElaMsg(elaMsg, QStringLiteral("存入:") + path + QStringLiteral(" - EXCEL資料檔"));
}

// Only store columns react. Row 0 holds the store ID as the column caption.
void StoreCheckPage::fgStoreItem_HeaderDblClick(int col) {
  if (col < kHQCols || col >= fgStoreItem->cols()) return;
  const QString store = fgStoreItem->textMatrix(0, col).trimmed();
  if (!store.isEmpty()) emit storeMenuRequested(store);
}

// With kHQCols = 4, edits in columns 0 to 2 and on every category row are cancelled here.
void StoreCheckPage::fgStoreItem_BeforeEdit(int row, int col, bool& cancel) {
  if (col < kHQCols - 1 || IsCategoryRow(fgStoreItem, row)) cancel = true;
}

// The text is trimmed and upper-cased, so " y " is taken as "Y". Anything other than empty or "Y"
// cancels the edit. On success, the editor text is replaced by what the refreshed column shows,
// which may be a price rather than "Y".
void StoreCheckPage::fgStoreItem_ValidateEdit(int row, int col, bool& cancel) {
  elaMsg->clear();
  if (IsCategoryRow(fgStoreItem, row) || ItemOfRow(row) < 0) {
    cancel = true;
    return;
  }
  const QString text = fgStoreItem->editText().trimmed().toUpper();
  if (!text.isEmpty() && text != QStringLiteral("Y")) {
    cancel = true;
    return;
  }
  QString cell;
  if (!SaveStoreCell(row, col, text, &cell)) {
    cancel = true;
    return;
  }
  fgStoreItem->setEditText(cell);
}

namespace {

// Routine name under which every SaveStoreCell failure is logged.
const QString kEditRoutine = QStringLiteral("fmZRX0103_fgStoreItem_ValidateEdit");

// Why typing "Y" cannot put an item on a store's menu.
QString CannotSellText(LeftOutReason why, const QString& store, const HQItem& item) {
  const QString head = QStringLiteral("店代號:") + store + QStringLiteral(" ");
  switch (why) {
    case LeftOutReason::CategoryNoSale:
      return head + QStringLiteral("不販售類別") + NumText(Val(item.TypeNo)) +
             QStringLiteral("，") + item.ItemName + QStringLiteral("無法設為Y");
    case LeftOutReason::SetItemNotSold:
      return head + QStringLiteral("不販售套餐「") + item.Remark.trimmed() + QStringLiteral("」，") +
             item.ItemName + QStringLiteral("無法設為Y");
    case LeftOutReason::ItemNoSale:
    // These reasons get the general text below, which says the store has other overrides that stop
    // the sale.
    case LeftOutReason::MaterialNoSend:
      break;
  }
  return head + QStringLiteral("還有其他不販售") + item.ItemName + QStringLiteral("的分店特殊設定");
}

}  // namespace

// Refills the column so that the user sees the current state, then warns with the cell's new text.
// If the refill fails, the error is logged and no warning is shown.
bool StoreCheckPage::TellStaleCell(int row, int col, const QString& store) {
  if (!FillStoreColumn(col, store)) {
    LogError(kEditRoutine);
    return false;
  }
  MsgBox(StaleCellText(fgStoreItem->textMatrix(row, col)), MsgIcon::Warning);
  return false;
}

bool StoreCheckPage::SaveStoreCell(int row, int col, const QString& text, QString* cell) {
  // ValidateEdit has already refused rows without an item, so index is at least 0 here.
  const int index = ItemOfRow(row);
  Connection* db = HQConnection();
  if (!db) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    LogError(kEditRoutine);
    return false;
  }
  const HQItem& item = menu_.items[size_t(index)];
  // The store ID is the column caption in header row 0.
  const QString store = fgStoreItem->textMatrix(0, col);
  std::vector<MenuSSRow> rows;
  if (!ReadStoreMenuSS(store, rows)) {
    LogError(kEditRoutine);
    return false;
  }
  // The cell must still say what the store's rows say now: another user may have changed them
  // since the column was filled. Then nothing is written and the column shows them.
  const QString shown = fgStoreItem->textMatrix(row, col);
  // The expected cell is worked out from the rows just read. For example, a cell showing "Y" when
  // those rows now give a price means the rows changed, so nothing is written.
  if (StoreCheckCells(menu_, rows)[size_t(index)] != shown) return TellStaleCell(row, col, store);
  // The override that applies to the item (the first of its key; a side item's is matched by
  // its set item as well).
  const StoreMenuOverrides overrides(rows);
  const MenuSSRow* found = overrides.ItemRow(item);
  // rno stays empty when the item has no override.
  const QString rno = found ? found->RNo : QString();
  const QString typeNo = NumText(Val(item.TypeNo));
  const QString what = QStringLiteral(" 店代號:") + store + QStringLiteral(" 類別:") + typeNo +
                       QStringLiteral("-") + item.ItemName;
  QString message;
  // An empty cell stops the sale. An existing override is set to NoSale 'V'; otherwise a new
  // override row is added.
  if (text.isEmpty()) {
    if (found) {
      // SameTextSql limits the update to a row whose NoSale is still the value that was read, so n
      // == 0 means the row changed or was deleted in between.
      const long long n = db->exec(QStringLiteral("Update MenuSS set NoSale = 'V'  Where RNo = ") + rno +
                                   SameTextSql(QStringLiteral("NoSale"), found->NoSale));
      if (n < 0) {
        LogError(kEditRoutine);
        return false;
      }
      if (n == 0) return TellStaleCell(row, col, store);
      if (n > 0) message = QStringLiteral("修改設定=>") + what;
    } else {
      MenuSSRow added;
      added.StoreID = store;
      added.TypeNo = typeNo;
      added.ItemName = item.ItemName;
      added.NoSale = QStringLiteral("V");
      // Only side-item categories keep the item's Remark. This lets the new override be matched by
      // its set item, as ItemRow does for side items.
      added.Remark = IsSideItemTypeNo(typeNo) ? item.Remark : QString();
      // A failed insert goes to the application log and to frmSure, not to the error log, and the
      // edit is cancelled.
      if (!ADD_MENUSS(added, db)) {
        const QString failed = QStringLiteral("單品新增失敗，店代號：") + store +
                               QStringLiteral(" 類別：") + typeNo + QStringLiteral("-") + item.ItemName;
        WriteAPLog(QStringLiteral("ZRX"), QStringLiteral("設定分店MENU"), failed);
        SureMsg(failed, QStringLiteral("N"));
        return false;
      }
      message = QStringLiteral("新增設定=>") + what;
    }
  } else {
    // "Y": the item's override goes; refused when the store would still not sell the item.
    std::vector<MenuSSRow> after;
    for (const MenuSSRow& r : rows)
      if (!found || r.RNo != rno) after.push_back(r);
    LeftOutReason why = LeftOutReason::ItemNoSale;
    if (!StoreCheckSells(menu_, size_t(index), after, &why)) {
      SureMsg(CannotSellText(why, store, item), QStringLiteral("N"));
      return false;
    }
    // Without an override the store already sells the item, so nothing is written. message stays
    // empty, and the column is still refilled.
    if (found) {
      const long long n = db->exec(QStringLiteral("Delete From MenuSS Where RNo = ") + rno +
                                   SameTextSql(QStringLiteral("NoSale"), found->NoSale));
      if (n < 0) {
        LogError(kEditRoutine);
        return false;
      }
      if (n == 0) return TellStaleCell(row, col, store);
      if (n > 0) message = QStringLiteral("刪除設定=>") + what;
    }
  }
  if (!message.isEmpty()) WriteAPLog(QStringLiteral("ZRX"), QStringLiteral("設定分店MENU"), message);
  // The column as the store's file now has it: one item's change may change others (the side
  // items of a set item).
  if (!FillStoreColumn(col, store)) {
    LogError(kEditRoutine);
    return false;
  }
  *cell = fgStoreItem->textMatrix(row, col);
  return true;
}
