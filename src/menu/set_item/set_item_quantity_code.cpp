/*
 * Maps a side item's quantity to its code: empty for 0, "Q" plus the number below 10, otherwise
 * the plain number.
 */
#include "menu/set_item/set_item_quantity_code.h"

#include "db/recordset.h"

QString SideItemQuantityCode(double quantity) {
  if (quantity == 0) return QString();
  if (quantity < 10) return QStringLiteral("Q") + NumText(quantity);
  return NumText(quantity);
}
