/*
 * Reads every MenuSS row of one store through HQConnection into MenuSSRow values in RNo order, so
 * callers meet the lowest record number of a key first. Field positions are looked up once, before
 * the copying loop.
 */
#include "store/store_override_rows.h"

#include "common/quote.h"
#include "db/adodb.h"
#include "db/recordset.h"

QString StoreMenuSSSql(const QString& storeID) {
  return QStringLiteral("SELECT * FROM MenuSS Where StoreID = ") + QuoteStr(storeID) +
         QStringLiteral(" Order By RNo");
}

// rows is cleared first, so a false return leaves it empty; a missing connection returns false
// without setting Err here.
bool ReadStoreMenuSS(const QString& storeID, std::vector<MenuSSRow>& rows) {
  rows.clear();
  Connection* c = HQConnection();
  if (!c) return false;
  RecordSet rs = c->query(StoreMenuSSSql(storeID));
  if (!rs.isOpen()) return false;
  // rowCount only sizes the reservation; the loop itself runs until eof.
  rows.reserve(size_t(rs.rowCount()));
  // Field positions looked up once (a column missing from an old table reads as "").
  const auto at = [&rs](const char* name) { return rs.fieldIndex(QLatin1String(name)); };
  const int rno = at("RNo"), store = at("StoreID"), typeNo = at("TypeNo"), itemNo = at("ItemNo"),
            itemName = at("ItemName"), noSale = at("NoSale"), price1 = at("Price1"),
            price2 = at("Price2"), price3 = at("Price3"), kp = at("KPtype"), img = at("ImgFile"),
            ctrl = at("CtrlFlag"), avail = at("AvailTime"), opt1 = at("Opt1"), opt2 = at("Opt2"),
            remark = at("Remark");
  for (; !rs.eof(); rs.moveNext()) {
    MenuSSRow r;
    r.RNo = rs.text(rno);
    r.StoreID = rs.text(store);
    r.TypeNo = rs.text(typeNo);
    r.ItemNo = rs.text(itemNo);
    r.ItemName = rs.text(itemName);
    r.NoSale = rs.text(noSale);
    r.Price1 = rs.text(price1);
    r.Price2 = rs.text(price2);
    r.Price3 = rs.text(price3);
    r.KPtype = rs.text(kp);
    r.ImgFile = rs.text(img);
    r.CtrlFlag = rs.text(ctrl);
    r.AvailTime = rs.text(avail);
    r.Opt1 = rs.text(opt1);
    r.Opt2 = rs.text(opt2);
    r.Remark = rs.text(remark);
    rows.push_back(std::move(r));
  }
  return true;
}

