#pragma once
// The old price of an item added to a batch: the prices in force at the batch's begin date
// after the earlier price changes of that item that are still valid today. A change that
// began before the new batch brought its new prices; one that also ended before it brought
// its old prices back.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class RecordSet;

// One earlier price-change row of the item: its period and prices 1 to 3.
struct EarlierPriceChange {
  QDate dateB;
  QDate dateE;  // invalid when open-ended
  QStringList prices;     // Price1 to Price3 (in force again after dateE)
  QStringList newPrices;  // NewPrice1 to NewPrice3 (in force from dateB)
};

struct OldPriceFinding {
  QString lines;     // "2024/4/1 單價為120" lines, CR LF between them; empty: nothing found
  QDate latest;      // the date of the last event before the new begin date
  QStringList prices;  // the prices 1 to 3 in force from `latest`
  bool found() const { return !lines.isEmpty(); }
};

// The earlier rows of the item (category typeNo, name itemName) that begin or end on or
// before the new begin date and are still valid today (open-ended rows never match).
// quotedDateB is the begin date as an SQL literal.
QString OldPriceSql(const QString& typeNo, const QString& itemName, const QString& quotedDateB,
                    const QDate& today);

// The current record of that query.
EarlierPriceChange EarlierPriceChangeFromRecord(const RecordSet& rs);

// Walks the rows in the order given and keeps the latest event not after newBegin.
OldPriceFinding FindOldPrice(const QList<EarlierPriceChange>& rows, const QDate& newBegin);

// The message of frmSure: the lines, then "將使用" + date + "的單價作為原價".
QString OldPriceMessage(const OldPriceFinding& finding);

// A date as the lines write it: the system's short date form ("2024/4/1").
QString ShortDateText(const QDate& date);
