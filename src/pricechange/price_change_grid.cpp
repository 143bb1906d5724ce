/*
 * Converts between PriceChangeRow and its two sources and one display. It builds the grid cells in
 * Fg3Col order, including the duplicate-check key. It fills a row from a PriceChange record, or
 * starts a new batch row from a MenuItem record. Both kinds of record share the item columns read
 * by TakeItemValues.
 */
#include "pricechange/price_change_grid.h"

#include "db/recordset.h"

QString PriceChangeKey(const QString& typeNo, const QString& itemName) {
  // Type "12" with item "Tea" gives the key "12_Tea".
  return typeNo + QLatin1Char('_') + itemName;
}

QStringList PriceChangeCells(const PriceChangeRow& r) {
  // Cells must follow Fg3Col exactly: 19 entries, key first and ImgFile last. Price4, Price5 and
  // their new prices are never shown.
  return {PriceChangeKey(r.TypeNo, r.ItemName),
          r.TypeNo,
          r.ItemNo,
          r.ItemName,
          r.Price1,
          r.Price2,
          r.Price3,
          r.NewPrice1,
          r.NewPrice2,
          r.NewPrice3,
          r.KPtype,
          r.OpenCode,
          r.ItemType,
          r.Remark,
          r.ItemCode,
          r.CtrlFlag,
          r.AvailTime,
          r.RNo,
          r.ImgFile};
}

namespace {

// The item's own values, shared by both kinds of record.
void TakeItemValues(const RecordSet& rs, PriceChangeRow& r) {
  // These column names must exist in both MenuItem and PriceChange records.
  r.TypeNo = rs.text(QStringLiteral("TypeNo"));
  r.ItemNo = rs.text(QStringLiteral("ItemNo"));
  r.ItemName = rs.text(QStringLiteral("ItemName"));
  r.ItemType = rs.text(QStringLiteral("ItemType"));
  r.KPtype = rs.text(QStringLiteral("KPtype"));
  r.OpenCode = rs.text(QStringLiteral("OpenCode"));
  r.ItemCode = rs.text(QStringLiteral("ItemCode"));
  r.Remark = rs.text(QStringLiteral("Remark"));
  r.CtrlFlag = rs.text(QStringLiteral("CtrlFlag"));
  r.AvailTime = rs.text(QStringLiteral("AvailTime"));
  r.ImgFile = rs.text(QStringLiteral("ImgFile"));
  r.Price1 = rs.text(QStringLiteral("Price1"));
  r.Price2 = rs.text(QStringLiteral("Price2"));
  r.Price3 = rs.text(QStringLiteral("Price3"));
  r.Price4 = rs.text(QStringLiteral("Price4"));
  r.Price5 = rs.text(QStringLiteral("Price5"));
}

}  // namespace

PriceChangeRow PriceChangeFromRecord(const RecordSet& rs) {
  PriceChangeRow r;
  TakeItemValues(rs, r);
  // These columns are read only here, from a PriceChange record.
  r.RNo = rs.text(QStringLiteral("RNo"));
  r.DateB = rs.text(QStringLiteral("DateB"));
  r.DateE = rs.text(QStringLiteral("DateE"));
  r.NewPrice1 = rs.text(QStringLiteral("NewPrice1"));
  r.NewPrice2 = rs.text(QStringLiteral("NewPrice2"));
  r.NewPrice3 = rs.text(QStringLiteral("NewPrice3"));
  r.NewPrice4 = rs.text(QStringLiteral("NewPrice4"));
  r.NewPrice5 = rs.text(QStringLiteral("NewPrice5"));
  r.FileDate = rs.text(QStringLiteral("FileDate"));
  r.UpdDate = rs.text(QStringLiteral("UpdDate"));
  return r;
}

PriceChangeRow PriceChangeFromMenuItem(const RecordSet& item, const QString& dateB,
                                       const QString& dateE) {
  // RNo, FileDate and UpdDate stay empty. The new prices copy the old ones, so a new row starts
  // with no price change.
  PriceChangeRow r;
  TakeItemValues(item, r);
  r.DateB = dateB;
  r.DateE = dateE;
  r.NewPrice1 = r.Price1;
  r.NewPrice2 = r.Price2;
  r.NewPrice3 = r.Price3;
  r.NewPrice4 = r.Price4;
  r.NewPrice5 = r.Price5;
  return r;
}
