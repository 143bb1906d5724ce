/*
 * Builds the promotion check list from the headquarters connection. PromoCheckQuery joins the
 * shared valid-on filter and list order into one select over promoL2. BuildPromoCheckLines walks
 * that result and turns each promotion into grid lines in the column order of PromoCheckHeader. A
 * promotion with an empty CheckItem runs a second query over the menu items of its CheckGroup, so
 * it can give zero or many lines.
 */
#include "promo/promo_check_list.h"

#include "common/app_settings.h"
#include "common/errlog.h"
#include "common/logs.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "db/recordset.h"
#include "promo/promo_queries.h"

QString PromoCheckHeader() {
  return QStringLiteral(
      "促銷名稱|折扣商品|促銷商品|促銷群組|促銷商品2|促銷群組2|促銷類型|折扣代碼|核對數量|"
      "備註|適用分店|起日|迄日");
}

QString PromoCheckQuery(const QString& businessDate, const QString& storeId) {
  return QStringLiteral("select * from promoL2 ") + PromoValidOnFilter(businessDate, storeId) +
         PromoListOrder();
}

bool BuildPromoCheckLines(const QString& businessDate, const QString& storeId,
                          QList<QStringList>& lines) {
  lines.clear();
  const QString routine = QStringLiteral("fmPromo_GetPromo");
  Connection* c = HQConnection();
  const QString sql = PromoCheckQuery(businessDate, storeId);
  WriteLog(sql);
  // The statement is logged before the connection is checked, so it shows in the log even when no
  // connection exists.
  if (!c) {
    LogError(routine);
    return false;
  }
  RecordSet rs = c->query(sql);
  if (!rs.isOpen()) {
    LogError(routine);
    return false;
  }
  for (; !rs.eof(); rs.moveNext()) {
    // Column 1, the discounted item, is left empty here and filled below; the other twelve columns
    // follow the header order, with MatchQty passed through NumText.
    QStringList line = {rs.text(QStringLiteral("PromoName")),    QString(),
                        rs.text(QStringLiteral("MatchItem")),    rs.text(QStringLiteral("MatchGroup")),
                        rs.text(QStringLiteral("MatchItem2")),   rs.text(QStringLiteral("MatchGroup2")),
                        rs.text(QStringLiteral("PromoType")),    rs.text(QStringLiteral("PriceCode")),
                        NumText(rs.number(QStringLiteral("MatchQty"))),
                        rs.text(QStringLiteral("Remark")),       rs.text(QStringLiteral("StoreID")),
                        rs.text(QStringLiteral("PDateB")),       rs.text(QStringLiteral("PDateE"))};
    const QString item = rs.text(QStringLiteral("CheckItem"));
    if (!item.isEmpty()) {
      line[1] = item;
      lines << line;
      continue;
    }
    RecordSet items = c->query(PromoGroupItemsQuery(rs.text(QStringLiteral("CheckGroup"))));
    if (!items.isOpen()) {
      LogError(routine);
      return false;
    }
    for (; !items.eof(); items.moveNext()) {
      // The same line is reused and appended once per item, so a group of three items gives three
      // lines that differ only in column 1.
      line[1] = items.text(0);
      lines << line;
    }
  }
  return true;
}

QString PromoCheckLogPath() {
  return WorkPath(QStringLiteral("PromoLog") + QStringLiteral("_") + App().POSID +
                  QStringLiteral(".txt"));
}
