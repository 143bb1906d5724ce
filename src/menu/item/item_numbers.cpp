/*
 * Checks and converts the numbers typed into the item grid.
 */
#include "menu/item/item_numbers.h"

#include <cmath>

#include "db/recordset.h"

bool IsItemNumberText(const QString& text) {
  bool ok = false;
  const double d = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(d);
}

bool IsItemWholeNumberText(const QString& text) {
  if (!IsItemNumberText(text)) return false;
  const double d = text.trimmed().toDouble();
  // The bound keeps values inside a signed 32-bit int: 2147483647 passes, while 2147483648 and
  // 12.5 fail.
  return d == std::floor(d) && std::fabs(d) < 2147483648.0;
}

QString ItemNumberSql(const QString& text) { return NumText(Val(text)); }
