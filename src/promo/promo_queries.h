#pragma once
// The statements over PROMOL2 shared by the promotion window, its check list and the PP file.
#include <QDate>
#include <QString>

// The list's base query (record number first, then the columns of the PP file, then UpdStamp:
// the exact text of the update time, the record's version for a save).
QString PromoListQuery();
// The columns of the PP file, from the same select list without the record number.
QString PromoFileQuery(const QDate& today);
// " where ( pdateB <= day and pdateE >= day ) and ( storeid = '' or storeid = store )": the
// promotions valid on the business date for one store (the open-date markers compare as text).
QString PromoValidOnFilter(const QString& businessDate, const QString& storeId);
// The list's order.
QString PromoListOrder();
// text as it stands inside a LIKE pattern with the escape character "!": the wildcards "%"
// and "_", "[" (a wildcard of SQL Server) and "!" itself each get a "!" before them.
QString LikeLiteral(const QString& text);
// The menu items of a discounted group: categories and item numbers below 900 whose CtrlFlag
// holds the group code (the code as it stands: its "%" or "_" are no wildcards).
QString PromoGroupItemsQuery(const QString& group);
