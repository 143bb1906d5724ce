#pragma once
// What a window does when a guarded write (db/unchanged_value.h) changed no row because
// another user changed the value first: it tells its user, shows the value now stored and
// writes nothing.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class FlexGrid;

// "此欄位已被其他使用者修改為「current」，您的修改未存入"
QString StaleCellText(const QString& current);
// Several cells of a tool that wrote over many rows, one line each ("name「current」"):
// "下列資料已被其他使用者修改，您的修改未存入：" and the lines.
QString StaleCellsText(const QStringList& lines);
// The row itself is gone.
QString StaleRowGoneText();

// After a tool that wrote over several rows found rows that another user changed first (left
// unwritten): refresh(row) puts what is stored into each (false: the row is gone), and one
// message names each row by its column nameCol with the value now in column col; a single
// row is told as one cell. Nothing happens for no rows.
void TellStaleRows(FlexGrid* fg, const std::vector<int>& rows, int nameCol, int col,
                   const std::function<bool(int row)>& refresh);

// After a guarded UPDATE of a cell changed no row: reads the value now stored (currentSql
// selects that one field of the row on the head-office connection), puts it into the cell and
// tells the user in a message box; a row that is gone is told as such and the cell keeps its
// text. False when the value could not be read (logged and shown under routine).
bool ShowStaleCell(FlexGrid* fg, int row, int col, const QString& currentSql,
                   const QString& routine);
