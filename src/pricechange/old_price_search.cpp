/*
 * Builds the query for an item's earlier price changes and turns each record into an
 * EarlierPriceChange. It then walks those rows to find the last begin or end date on or before the
 * new batch's begin, collecting one text line per event for the confirmation message.
 */
#include "pricechange/old_price_search.h"

#include "common/dates.h"
#include "common/quote.h"
#include "db/recordset.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString PriceLine(const QDate& date, const QStringList& prices) {
  // Only the first price appears in a line, though all three are kept in the finding.
  return ShortDateText(date) + QStringLiteral(" 單價為") + prices.value(0);
}

}  // namespace

QString OldPriceSql(const QString& typeNo, const QString& itemName, const QString& quotedDateB,
                    const QDate& today) {
  return QStringLiteral("select * from pricechange ") + QStringLiteral(" where typeno = ") +
         NumText(Val(typeNo)) + QStringLiteral("   and itemname = ") + QuoteStr(itemName) +
         QStringLiteral("   and ( dateb <= ") + quotedDateB + QStringLiteral("   or datee <= ") +
         quotedDateB + QStringLiteral(")") + QStringLiteral("   and datee >= ") + QuotDate(today);
}

EarlierPriceChange EarlierPriceChangeFromRecord(const RecordSet& rs) {
  EarlierPriceChange r;
  r.dateB = ParseDate(rs.text(QStringLiteral("DateB")));
  r.dateE = ParseDate(rs.text(QStringLiteral("DateE")));
  // Prices are read by field name in level order, so index 0 is always Price1 or NewPrice1.
  for (const char* f : {"Price1", "Price2", "Price3"}) r.prices << rs.text(QLatin1String(f));
  for (const char* f : {"NewPrice1", "NewPrice2", "NewPrice3"})
    r.newPrices << rs.text(QLatin1String(f));
  return r;
}

OldPriceFinding FindOldPrice(const QList<EarlierPriceChange>& rows, const QDate& newBegin) {
  OldPriceFinding f;
  for (const EarlierPriceChange& row : rows) {
    QStringList noted;
    // With new begin 4/10 and one row from 3/1 to 3/31 (Price1 100, NewPrice1 90), the begin check
    // sets 3/1 and 90, then the end check moves to 3/31 and 100, and both lines are kept.
    if (row.dateB.isValid() && row.dateB <= newBegin &&
        (!f.latest.isValid() || row.dateB > f.latest)) {
      f.latest = row.dateB;
      f.prices = row.newPrices;
      noted << PriceLine(f.latest, f.prices);
    }
    // The change has ended before the new batch: its old prices apply again.
    if (row.dateE.isValid() && row.dateE <= newBegin &&
        (!f.latest.isValid() || row.dateE > f.latest)) {
      f.latest = row.dateE;
      f.prices = row.prices;
      noted << PriceLine(f.latest, f.prices);
    }
    // A row whose dates are not later than the latest so far adds no line, so the lines depend on
    // the row order.
    if (noted.isEmpty()) continue;
    if (!f.lines.isEmpty()) f.lines += kCrLf;
    f.lines += noted.join(kCrLf);
  }
  return f;
}

QString OldPriceMessage(const OldPriceFinding& finding) {
  return finding.lines + kCrLf + QStringLiteral("將使用") + ShortDateText(finding.latest) +
         QStringLiteral("的單價作為原價");
}

QString ShortDateText(const QDate& date) {
  // The pattern is fixed, with no leading zeros on month or day; an invalid date gives an empty
  // text.
  return date.isValid() ? date.toString(QStringLiteral("yyyy/M/d")) : QString();
}
