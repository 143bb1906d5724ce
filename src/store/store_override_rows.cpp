#include "store/store_override_rows.h"

#include "common/quote.h"
#include "db/adodb.h"
#include "db/recordset.h"

QString StoreMenuSSSql(const QString& storeID) {
  return QStringLiteral("SELECT * FROM MenuSS Where StoreID = ") + QuoteStr(storeID) +
         QStringLiteral(" Order By RNo");
}

bool ReadStoreMenuSS(const QString& storeID, std::vector<MenuSSRow>& rows) {
  rows.clear();
  Connection* c = HQConnection();
  if (!c) return false;
  RecordSet rs = c->query(StoreMenuSSSql(storeID));
  if (!rs.isOpen()) return false;
  for (; !rs.eof(); rs.moveNext()) {
    MenuSSRow r;
    r.RNo = rs.text(QStringLiteral("RNo"));
    r.StoreID = rs.text(QStringLiteral("StoreID"));
    r.TypeNo = rs.text(QStringLiteral("TypeNo"));
    r.ItemNo = rs.text(QStringLiteral("ItemNo"));  // missing before the column was added
    r.ItemName = rs.text(QStringLiteral("ItemName"));
    r.NoSale = rs.text(QStringLiteral("NoSale"));
    r.Price1 = rs.text(QStringLiteral("Price1"));
    r.Price2 = rs.text(QStringLiteral("Price2"));
    r.Price3 = rs.text(QStringLiteral("Price3"));
    r.KPtype = rs.text(QStringLiteral("KPtype"));
    r.ImgFile = rs.text(QStringLiteral("ImgFile"));
    r.CtrlFlag = rs.text(QStringLiteral("CtrlFlag"));
    r.AvailTime = rs.text(QStringLiteral("AvailTime"));
    r.Opt1 = rs.text(QStringLiteral("Opt1"));
    r.Opt2 = rs.text(QStringLiteral("Opt2"));
    r.Remark = rs.text(QStringLiteral("Remark"));
    rows.push_back(r);
  }
  return true;
}

