#pragma once
// What the store override windows fmSpecialType and fmSpecialItem share: the store rows of
// their grid fgList (below the header and the row "共同"), the no-sale column and button, the
// colour cells, 往下複製, 刪除設定, the writing of the store rows by 確定 and the log lines of a
// failed save.
#include <QString>
#include <QStringList>
#include <functional>

class Connection;
class FlexGrid;
class QPushButton;
class QWidget;
class RecordSet;
struct MenuSSRow;

namespace OverrideGrid {

// Row 0 header, row 1 "共同"; the stores follow.
constexpr int kFirstStoreRow = 2;
// Column of the no-sale mark in both grids.
constexpr int kNoSaleCol = 1;
// The mark written into the no-sale column.
inline const QString kNoSaleMark = QStringLiteral("V");

// The end of a window's query of a store's override rows. Where several rows share a key the
// store menu export applies the one with the lowest RNo, so the windows show and update that
// one: the order a database returns rows in is not that of their record numbers (PostgreSQL
// moves an updated row to the end of its table).
inline const QString kFirstRowFirst = QStringLiteral(" order by RNo");

// The stores of a store list ("A01,A02,B01").
QStringList SplitStoreList(const QString& storeList);
// True for a store row of the grid.
bool IsStoreRow(const FlexGrid* fg, int row);
// The head-office connection; nullptr (Err() set) when there is none or it is closed.
Connection* OpenHQConnection();
// The number as it enters a query: the numeric value of the text ("0" for a non-number).
QString SqlNumber(const QString& text);

// An empty grid with one header row from the format string, the store column fixed, the
// captions centred and the record number column hidden.
void SetUpStoreGrid(FlexGrid* fg, const QString& format, int rnoCol);

// A price cell takes only a number (blanks around it allowed; the empty text is none).
bool IsPriceNumber(const QString& text);

// A colour cell: text beginning with "&H" (upper case) is shown on that colour, any other
// text on white.
void PaintColourCell(FlexGrid* fg, int row, int col);

// The no-sale button: states NOSALE (the next click marks every store) and SALE (the next
// click clears every mark), kept in the button's "tag" property, with the caption of each.
inline const QString kStateNoSale = QStringLiteral("NOSALE");
inline const QString kStateSale = QStringLiteral("SALE");
struct NoSaleCaptions {
  QString noSale;  // shown in state NOSALE
  QString sale;    // shown in state SALE
};
void ResetNoSaleButton(QPushButton* button, const NoSaleCaptions& captions);
QString NoSaleState(const QPushButton* button);
// One click: marks or clears the no-sale column of every store row and moves to the other
// state.
void ClickNoSaleButton(QPushButton* button, FlexGrid* fg, const NoSaleCaptions& captions);
// A click on the no-sale cell of a store row toggles it between empty and "V"; the new text.
QString ToggleNoSale(FlexGrid* fg, int row);

// 往下複製: the current cell's text into the same column of every row below it (background
// colours stay). frmMsg tells "請選擇一列" off a store row and "此欄位不可複製" in a column
// before firstCol or after lastCol. The grid gets the focus back.
void CopyCellDown(FlexGrid* fg, int firstCol, int lastCol);

// 設定顏色 on the current store row: the chosen colour's text into the colour column, and
// the cell painted. Nothing off a store row or when the chooser is cancelled.
void ChooseColour(FlexGrid* fg, int colourCol);

// Deletes the MenuSS row of a grid row when it has one (RNo in rnoCol greater than 0).
// False after a database error (in Err()).
bool DeleteOverrideRow(const FlexGrid* fg, int row, int rnoCol);
// 刪除設定: after frmSure "確定要刪除此筆設定嗎?" the current store's row is deleted and
// its grid row removed. False after a database error (the grid row then stays).
bool DeleteCurrentSetting(FlexGrid* fg, int rnoCol);

// Remembers the MenuSS row a store row was loaded from: the columns of the current record of
// rs that the save writes (NoSale, Remark, ...); rs null: the store had no row. The save
// then writes only over those values.
void RememberStoredRow(FlexGrid* fg, int row, const RecordSet* rs);

// What became of the write of a store row.
enum class OverrideWrite {
  Written,
  Stale,   // another user changed (or added, or deleted) the store's row first: nothing written
  Failed,  // a database error (in Err())
};

// Writes the MenuSS row of a store row: updated when the grid row has a record number
// (rnoCol) greater than 0, otherwise added and its new RNo put into the grid. update tells
// which. The update changes the row only while it still holds the values remembered by
// RememberStoredRow; the insert is made only while the store still has no row of that
// category and item.
OverrideWrite WriteOverrideRow(FlexGrid* fg, int row, int rnoCol, MenuSSRow& record, bool& update);
// After a save that met stores whose rows another user changed first: the message naming them.
QString StaleStoresText(const QStringList& stores);
// The end of 確定: true (the window may close) when no store was stale; otherwise the
// message naming the stores, the grid loaded again by reload (so that it shows what is stored
// now) and false: the window stays open.
bool ReloadAfterStaleStores(const QStringList& staleStores, const std::function<void()>& reload);
// 確定 of the MenuSS windows: saveRow for every store row, the window busy meanwhile.
void SaveStoreRows(QWidget* window, FlexGrid* fg, const std::function<void(int row)>& saveRow);

// A failed write of the save: the message into the run log and the application log.
void LogSaveFailure(const QString& message);

}  // namespace OverrideGrid
