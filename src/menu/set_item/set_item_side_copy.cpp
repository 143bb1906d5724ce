/*
 * Builds pasted side items from the comma-separated lines of the copy file, combining each copied
 * name with the text the user typed.
 */
#include "menu/set_item/set_item_side_copy.h"

#include <QStringList>

#include "db/recordset.h"

namespace SideItemPaste {

QString PastedName(const QString& copiedName, const QString& text) {
  // With a copied name "Rice", the text ">L" gives "RiceL" and the text "L" gives "LRice".
  if (text.startsWith(QLatin1Char('>'))) return copiedName + text.mid(1);
  return text + copiedName;
}

MenuItemRow SideItemOfLine(const QString& line, const QString& typeNo, const QString& text,
                           const QString& setItemName) {
  // Fields are taken by position, and f.value returns an empty string past the end, so a short
  // line leaves the later fields empty.
  const QStringList f = line.split(QLatin1Char(','));
  MenuItemRow item;
  item.TypeNo = typeNo;
  item.ItemNo = LeadingNumberText(f.value(0));
  item.ItemName = PastedName(f.value(1), text);
  item.Price1 = LeadingNumberText(f.value(2));
  item.Price2 = LeadingNumberText(f.value(3));
  item.Price3 = LeadingNumberText(f.value(4));
  item.KPtype = f.value(5);
  item.ItemType = f.value(6);
  item.ItemCode = f.value(7);
  item.CtrlFlag = f.value(8);
  item.ImgFile = f.value(9);
  // OpenCode and Remark ignore the line: every pasted item gets "N" and the set item's name.
  item.OpenCode = QStringLiteral("N");
  item.Remark = setItemName;
  return item;
}

}  // namespace SideItemPaste
