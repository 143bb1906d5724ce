/*
 * Builds SQL text over promoL2 and menuitem by plain concatenation, with every value passed
 * through QuoteStr. The group code also goes through LikeLiteral, so its wildcard characters match
 * literally. SelectList is shared by the list query and the PP file query, so both name the same
 * columns in the same order.
 */
#include "promo/promo_queries.h"

#include "common/quote.h"
#include "db/unchanged_value.h"

namespace {

QString SelectList() {
  return QStringLiteral(" promoname , matchitem , matchGroup ,  matchitem2 , matchgroup2 ,") +
         QStringLiteral(" pDateb , pdatee, promotype , checkitem , ") +
         QStringLiteral(" checkgroup , PriceCode , matchqty , remark ,") +
         QStringLiteral(" storeid , userid , filedate , upddate");
}

QString Columns() { return SelectList() + QStringLiteral(" from promoL2 "); }

}  // namespace

QString PromoListQuery() {
  return QStringLiteral("Select rno ,") + SelectList() + QStringLiteral(" , ") +
         TimeStampTextSql(QStringLiteral("upddate")) + QStringLiteral(" as UpdStamp from promoL2 ");
}

// The comparison is strict: with today 2024/05/01, a promotion ending 2024/05/01 is left out and
// one ending 2024/05/02 is kept. The day is quoted in the same yyyy/MM/dd form the dates are
// stored in.
QString PromoFileQuery(const QDate& today) {
  return QStringLiteral("Select") + Columns() + QStringLiteral(" where pdatee > ") +
         QuoteStr(today.toString(QStringLiteral("yyyy/MM/dd")));
}

QString PromoValidOnFilter(const QString& businessDate, const QString& storeId) {
  return QStringLiteral(" where  ( pdateB <= ") + QuoteStr(businessDate) +
         QStringLiteral("   and pdateE >= ") + QuoteStr(businessDate) +
         QStringLiteral("  )  and ( storeid = '' or storeid = ") + QuoteStr(storeId) +
         QStringLiteral(")");
}

QString PromoListOrder() { return QStringLiteral(" Order By pDateB , PDateE , promoname "); }

QString LikeLiteral(const QString& text) {
  QString out;
  // Example: group "A_1%" becomes "A!_1!%", so the pattern '%A!_1!%%' with escape '!' matches only
  // that literal text inside CtrlFlag.
  for (const QChar ch : text) {
    if (ch == QLatin1Char('!') || ch == QLatin1Char('%') || ch == QLatin1Char('_') ||
        ch == QLatin1Char('['))
      out += QLatin1Char('!');
    out += ch;
  }
  return out;
}

QString PromoGroupItemsQuery(const QString& group) {
  return QStringLiteral(" select itemName from menuitem ") + QStringLiteral(" where typeno < 900 ") +
         QStringLiteral(" and itemno < 900 ") + QStringLiteral(" and ") + QStringLiteral("CtrlFlag") +
         QStringLiteral(" like ") +
         QuoteStr(QStringLiteral("%") + LikeLiteral(group) + QStringLiteral("%")) +
         QStringLiteral(" escape '!'");
}
