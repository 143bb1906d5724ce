#pragma once
// The loaders that fill a grid from a query on the head-office connection or from an open
// record set. Values go into the cells of one row in field order; NULL gives an empty cell.
// Repainting is off while rows are added and back on at the end, also after a failure.
#include <QString>

class FlexGrid;
class RecordSet;

// Replaces the data rows with the query's rows (default text form of every value).
// True when at least one row was loaded; failures are logged as "FGLoad" with the SQL.
bool FGLoad(FlexGrid* fg, const QString& sql);
// As FGLoad, but date columns other than FILEDATE and UPDDATE are shown with DBDateDisp;
// with append the existing rows stay and the new ones follow them.
bool LoadFG(FlexGrid* fg, const QString& sql, bool append = false);
// Replaces the current row with the query's rows, inserted at the same position.
bool FGLoadRow(FlexGrid* fg, const QString& sql);
// Replaces header and data rows from an open record set; the header takes the field names.
bool FGLoadRST(FlexGrid* fg, RecordSet& rs);
// Splits the remark cell (column 10) of a row of the item grid on "/" into the remark
// and the columns R1 to R3 (16 to 18).
void SplitItemRemark(FlexGrid* fg1, int row);
