/*
 * Pure text rules with no database access: two local helpers read the leading digits of a text and
 * zero-pad a number, and the four exported rules build material numbers, units and type codes from
 * them.
 */
#include "menu/usage/fm_set_mat_list_rules.h"

#include "db/recordset.h"

namespace {

// The whole number a text begins with (digits after optional blanks); 0 when none.
long long LeadingNumber(const QString& text) {
  const QString t = text.trimmed();
  long long n = 0;
  for (const QChar ch : t) {
    // Stops at the first character that is not an ASCII digit, so "12a3" gives 12 and "-5" gives
    // 0.
    if (!ch.isDigit() || ch.unicode() > '9') break;
    n = n * 10 + (ch.unicode() - '0');
  }
  return n;
}

QString Padded(long long value, int digits) {
  // The sign is taken off before padding so the zeros go between it and the digits: -7 with 3
  // digits gives "-007".
  const bool negative = value < 0;
  QString s = QString::number(negative ? -value : value).rightJustified(digits, QLatin1Char('0'));
  return negative ? QStringLiteral("-") + s : s;
}

}  // namespace

QString ProposedMatNo(const QString& itemCode, const QString& typeNo, const QString& itemNo) {
  if (itemCode.length() > 3) return itemCode;
  return Padded(static_cast<long long>(Val(typeNo)), 3) +
         Padded(static_cast<long long>(Val(itemNo)), 3);
}

QString StockUnitOfDepartment(const QString& kpType) {
  // The test is case-sensitive and looks at the first character only; a lower-case "k" or an empty
  // type falls through to "個".
  if (kpType.startsWith(QLatin1Char('K'))) return QStringLiteral("份");
  if (kpType.startsWith(QLatin1Char('B'))) return QStringLiteral("瓶");
  return QStringLiteral("個");
}

QString MaterialTypeCode(const QString& typeNo) {
  const QString shown = typeNo.trimmed();
  if (Val(shown) < 100) return QStringLiteral("M") + shown;
  // Only the last two characters are kept, so 100 gives "S00" and 1234 gives "S34".
  return QStringLiteral("S") + shown.right(2);
}

QString RunningMatNo(const QString& start, int distance) {
  const int length = start.length();
  // A 2-character start such as "A5", one row down, gives "A06".
  int digits = (length == 2 || length == 3) ? 2 : (length == 4 ? 3 : 4);
  // A longer number keeps its own width, leading zeros included (005012, 005013, ...).
  const QString rest = start.mid(1);
  int own = 0;
  while (own < rest.size() && rest.at(own).unicode() >= '0' && rest.at(own).unicode() <= '9') ++own;
  if (own > digits) digits = own;
  return start.left(1) + Padded(LeadingNumber(rest) + distance, digits);
}
