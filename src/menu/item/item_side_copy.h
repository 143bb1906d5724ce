#pragma once
// The side-item copy file "CopyS2Temp.txt" in the work folder (the program folder, unless the
// data home lies elsewhere): one line per copied item, ten fields joined by "," without
// quoting: ItemNo, ItemName, Price1, Price2, Price3, KPtype, ItemType, ItemCode, CtrlFlag,
// ImgFile (a field holding "," cannot be read back). Written and read as every copy file
// (copy_file.h).
#include <QString>
#include <QStringList>

class FlexGrid;

namespace SideItemCopy {

QString Path();
// The line of one row of the item grid: columns 2, 3, 4, 5, 6, 7, 9, 11, 12 and 15.
QString ItemRowLine(const FlexGrid* fg1, int row);
// Removes the old file and writes the lines (none: no file). A file that cannot be removed or
// a text code page 950 cannot hold fails, named in *error and in Err().
bool Write(const QStringList& lines, QString* error);

}  // namespace SideItemCopy
