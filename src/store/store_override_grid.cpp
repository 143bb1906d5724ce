/*
 * Helpers shared by the store override windows, whose grids hold one store per row from
 * kFirstStoreRow down. They set the grid up, paint colour cells, copy a cell down, handle the
 * no-sale column and button, and delete or write a row's MenuSS setting on the head-office
 * connection. The no-sale button keeps its state in its "tag" property, which ResetNoSaleButton
 * sets before ClickNoSaleButton reads it. A save runs in this order: RememberStoredRow keeps a
 * row's loaded values as its row data, SaveStoreRows calls the window's saveRow for each store
 * row, WriteOverrideRow updates only a row that still holds those values, and the stores that came
 * back Stale go to ReloadAfterStaleStores.
 */
#include "store/store_override_grid.h"

#include <QApplication>
#include <QPushButton>
#include <cmath>

#include "common/app_settings.h"
#include "common/busy_guard.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/logs.h"
#include "common/prompts.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "db/record_writers.h"
#include "db/recordset.h"
#include "db/unchanged_value.h"
#include "common/quote.h"
#include "dialogs/colour_text.h"

namespace OverrideGrid {

namespace {

// All three bytes are full, so this is white in either byte order; it is the background for colour
// cells without a readable colour.
constexpr long kWhite = 0xFFFFFF;
const char* const kTagProperty = "tag";

void ShowMsg(const QString& text) {
  PromptRequest r;
  r.kind = PromptKind::SelfClosing;
  r.text = text;
  prompts().ask(r);
}

}  // namespace

// Parts are not trimmed and empty parts are kept: "A01, A02" yields " A02", and empty text yields
// one empty store.
QStringList SplitStoreList(const QString& storeList) {
  return storeList.split(QLatin1Char(','));
}

// Rows 0 and 1 never qualify, and a null grid gives false; with 5 rows, only rows 2, 3 and 4 do.
bool IsStoreRow(const FlexGrid* fg, int row) {
  return fg && row >= kFirstStoreRow && row < fg->rows();
}

// A closed connection is not reopened; callers get nullptr with Err() set and must check for it
// before any statement.
Connection* OpenHQConnection() {
  Connection* c = HQConnection();
  if (c && c->isOpen()) return c;
  SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
  return nullptr;
}

QString SqlNumber(const QString& text) { return NumText(Val(text)); }

void SetUpStoreGrid(FlexGrid* fg, const QString& format, int rnoCol) {
  fg->setFixedRows(1);
  fg->setRows(1);
  fg->setFormatString(format);
  fg->setFixedCols(1);
  for (int c = 0; c < fg->cols(); ++c) fg->setHeaderAlignment(c, Qt::AlignCenter);
  fg->setColHidden(rnoCol, true);
}

bool IsPriceNumber(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok && std::isfinite(v);
}

// A negative ColourTextValue result leaves the cell white; the prefix test is case-sensitive, so
// text starting "&h" is white too.
void PaintColourCell(FlexGrid* fg, int row, int col) {
  const QString text = fg->textMatrix(row, col);
  long bgr = kWhite;
  if (text.startsWith(QLatin1String("&H"))) {
    const long value = ColourTextValue(text);
    if (value >= 0) bgr = value;
  }
  fg->setCellBackColor(row, col, bgr);
}

void ResetNoSaleButton(QPushButton* button, const NoSaleCaptions& captions) {
  button->setProperty(kTagProperty, kStateNoSale);
  button->setText(captions.noSale);
}

QString NoSaleState(const QPushButton* button) {
  return button->property(kTagProperty).toString();
}

// The state is read once and decides every row: from NOSALE, all store rows get "V", even ones
// cleared by hand, and the button moves to SALE; any other tag clears all marks and returns the
// button to NOSALE.
void ClickNoSaleButton(QPushButton* button, FlexGrid* fg, const NoSaleCaptions& captions) {
  const bool marking = NoSaleState(button) == kStateNoSale;
  for (int r = kFirstStoreRow; r < fg->rows(); ++r)
    fg->setTextMatrix(r, kNoSaleCol, marking ? kNoSaleMark : QString());
  button->setProperty(kTagProperty, marking ? kStateSale : kStateNoSale);
  button->setText(marking ? captions.sale : captions.noSale);
}

QString ToggleNoSale(FlexGrid* fg, int row) {
  const QString now = fg->textMatrix(row, kNoSaleCol).isEmpty() ? kNoSaleMark : QString();
  fg->setTextMatrix(row, kNoSaleCol, now);
  return now;
}

// With only the header row there is nothing to copy, so no message is shown and the focus is not
// changed. Only rows below the current one are overwritten, and cell colours are left as they are.
void CopyCellDown(FlexGrid* fg, int firstCol, int lastCol) {
  if (fg->rows() <= 1) return;
  const int r = fg->row();
  const int c = fg->col();
  if (!IsStoreRow(fg, r)) {
    ShowMsg(QStringLiteral("請選擇一列"));
  } else if (c < firstCol || c > lastCol) {
    ShowMsg(QStringLiteral("此欄位不可複製"));
  } else {
    const QString text = fg->textMatrix(r, c);
    for (int below = r + 1; below < fg->rows(); ++below) fg->setTextMatrix(below, c, text);
  }
  fg->setFocus();
}

// The chooser starts from the cell's current text; the answer's value is taken as the colour
// number, written as colour text and painted directly.
void ChooseColour(FlexGrid* fg, int colourCol) {
  const int r = fg->row();
  if (!IsStoreRow(fg, r)) return;
  PromptRequest question;
  question.kind = PromptKind::Colour;
  question.defaultText = fg->textMatrix(r, colourCol);
  const PromptAnswer answer = prompts().ask(question);
  if (!answer.ok) return;
  const long bgr = static_cast<long>(answer.value.toLongLong());
  fg->setTextMatrix(r, colourCol, ColourText(bgr));
  fg->setCellBackColor(r, colourCol, bgr);
}

// A record number not above 0 means the row was never saved, so there is nothing to delete and the
// result is true. A negative exec count is the failure case.
bool DeleteOverrideRow(const FlexGrid* fg, int row, int rnoCol) {
  const double rno = Val(fg->textMatrix(row, rnoCol));
  if (rno <= 0) return true;
  Connection* c = OpenHQConnection();
  return c && c->exec(QStringLiteral("Delete from menuss where rno = ") + NumText(rno)) >= 0;
}

// The result is also true when nothing happens; the grid row is removed only after the database
// delete succeeds, so the grid and the table stay in step.
bool DeleteCurrentSetting(FlexGrid* fg, int rnoCol) {
  const int r = fg->row();
  if (!IsStoreRow(fg, r)) return true;
  if (!SureMsg(QStringLiteral("確定要刪除此筆設定嗎?"))) return true;
  if (!DeleteOverrideRow(fg, r, rnoCol)) return false;
  fg->removeItem(r);
  return true;
}

namespace {

// The MenuSS columns the save writes, and whether each holds a number.
const QList<QPair<QString, bool>>& WrittenColumns() {
  // The list order is the order in which SameAsRemembered adds its conditions; the flag picks
  // SameNumberSql over SameTextSql.
  static const QList<QPair<QString, bool>> columns{
      {QStringLiteral("StoreID"), false}, {QStringLiteral("TypeNo"), true},
      {QStringLiteral("ItemNo"), true},   {QStringLiteral("ItemName"), false},
      {QStringLiteral("NoSale"), false},  {QStringLiteral("Price1"), true},
      {QStringLiteral("Price2"), true},   {QStringLiteral("Price3"), true},
      {QStringLiteral("KPtype"), false},  {QStringLiteral("ImgFile"), false},
      {QStringLiteral("CtrlFlag"), false}, {QStringLiteral("AvailTime"), false},
      {QStringLiteral("Opt1"), false},    {QStringLiteral("Opt2"), false},
      {QStringLiteral("Remark"), false}};
  return columns;
}

// " AND ..." for every remembered column of the row.
QString SameAsRemembered(const FlexGrid* fg, int row) {
  // A column missing from the map, because the row was new or the table lacked it, adds no
  // condition.
  const QVariantMap stored = fg->rowData(row).toMap();
  QString same;
  for (const auto& [column, number] : WrittenColumns()) {
    const auto it = stored.constFind(column);
    if (it == stored.constEnd()) continue;
    same += number ? SameNumberSql(column, it->toString()) : SameTextSql(column, it->toString());
  }
  return same;
}

}  // namespace

// A null rs stores an empty map, so a later update of that row carries no extra conditions.
void RememberStoredRow(FlexGrid* fg, int row, const RecordSet* rs) {
  QVariantMap stored;
  if (rs)
    for (const auto& [column, number] : WrittenColumns()) {
      Q_UNUSED(number);
      const int i = rs->fieldIndex(column);
      if (i >= 0) stored.insert(column, rs->text(i));
    }
  fg->setRowData(row, stored);
}

// update is set before the connection check, so the caller knows the intended path even on Failed.
// An update that hits 0 rows means the remembered values no longer match or the row is gone, so
// the result is Stale. An insert first looks for the store's row with the same category number and
// item name; finding one gives Stale instead of a second row. The grid then takes record.RNo as
// ADD_MENUSS leaves it.
OverrideWrite WriteOverrideRow(FlexGrid* fg, int row, int rnoCol, MenuSSRow& record, bool& update) {
  const QString rno = LeadingNumberText(fg->textMatrix(row, rnoCol));
  update = Val(rno) > 0;
  Connection* c = OpenHQConnection();
  if (!c) return OverrideWrite::Failed;
  if (update) {
    record.RNo = rno;
    const long long n = c->exec(MenuSSUpdateSql(record) + SameAsRemembered(fg, row));
    if (n < 0) {
      LogError(QStringLiteral("UPD_MENUSS"));
      return OverrideWrite::Failed;
    }
    return n == 0 ? OverrideWrite::Stale : OverrideWrite::Written;
  }
  RecordSet other = c->query(QStringLiteral("select RNo from MenuSS where StoreID = ") +
                             QuoteStr(record.StoreID) + QStringLiteral(" and TypeNo = ") +
                             SqlNumber(record.TypeNo) + QStringLiteral(" and ItemName = ") +
                             QuoteStr(record.ItemName));
  if (!other.isOpen()) {
    LogErrorQuiet(QStringLiteral("ADD_MENUSS"));
    return OverrideWrite::Failed;
  }
  if (!other.eof()) return OverrideWrite::Stale;  // another user added the store's row first
  if (!ADD_MENUSS(record, c)) return OverrideWrite::Failed;
  fg->setTextMatrix(row, rnoCol, record.RNo);
  return OverrideWrite::Written;
}

QString StaleStoresText(const QStringList& stores) {
  return QStringLiteral("下列分店的設定已被其他使用者修改，您對這些分店的修改未存入：") +
         QStringLiteral("\r\n") + stores.join(QStringLiteral(", ")) + QStringLiteral("\r\n") +
         QStringLiteral("畫面已重新載入目前的設定");
}

// An empty list returns true with no message; otherwise the message is shown before reload is
// called.
bool ReloadAfterStaleStores(const QStringList& staleStores, const std::function<void()>& reload) {
  if (staleStores.isEmpty()) return true;
  MsgBox(StaleStoresText(staleStores), MsgIcon::Warning);
  reload();
  return false;
}

// processEvents after each row lets the window repaint, while BusyGuard keeps it marked busy until
// the loop ends.
void SaveStoreRows(QWidget* window, FlexGrid* fg, const std::function<void(int row)>& saveRow) {
  BusyGuard busy(window);
  for (int r = kFirstStoreRow; r < fg->rows(); ++r) {
    saveRow(r);
    QApplication::processEvents();
  }
}

void LogSaveFailure(const QString& message) {
  WriteLog(message);
  WriteAPLog(QStringLiteral("ZRX"), QStringLiteral("設定分店MENU"), message);
}

}  // namespace OverrideGrid
