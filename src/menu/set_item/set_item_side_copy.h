#pragma once
// Reading side items back from the copy file "CopyS2Temp.txt" (format in item_side_copy.h):
// the fields of a line and the text the user adds to the copied names.
#include <QString>

#include "db/record_writers.h"

namespace SideItemPaste {

// The name of a pasted side item: a text beginning with ">" follows the copied name (without
// its ">"), any other text precedes it; an empty text leaves the name as it is.
QString PastedName(const QString& copiedName, const QString& text);
// The side item of one copy-file line, split at "," (a name that held "," shifts the fields
// after it): ItemNo, ItemName (with the added text), Price1 to Price3, KPtype, ItemType,
// ItemCode, CtrlFlag and ImgFile in that order; missing fields are empty. The number and the
// prices are the leading numbers of their fields ("12元" is 12, "" 0). OpenCode "N",
// AvailTime empty, Remark the set item's name, TypeNo the category given.
MenuItemRow SideItemOfLine(const QString& line, const QString& typeNo, const QString& text,
                           const QString& setItemName);

}  // namespace SideItemPaste
