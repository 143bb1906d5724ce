/*
 * Makes sure the promotion table PROMOL2 exists on a connection. A probe query tells whether the
 * table is there. When it is not, the create statements for the database kind run in order, table
 * first and then the two date indexes, and the probe is repeated to give the result.
 */
#include "promo/promo_table.h"

#include <QStringList>

#include "db/adodb.h"
#include "db/connection.h"
#include "db/recordset.h"

namespace {

// The condition can never hold, so no row comes back either way; only whether the recordset opened
// tells whether the table exists.
bool Probe(Connection* c) {
  RecordSet rs = c->query(QStringLiteral("Select  * from PROMOL2 ") + QStringLiteral(" Where 1 <> 1 "));
  return rs.isOpen();
}

}  // namespace

QStringList PromoL2CreateSql(bool pg) {
  QString table;
  if (pg) {
    table = QStringLiteral(
        "CREATE TABLE PROMOL2 ( RNo serial PRIMARY KEY, PromoName varchar(40) NULL, "
        "PromoType varchar(10) NULL, PDateB varchar(10) NULL, PDateE varchar(10) NULL, "
        "CheckItem varchar(60) NULL, CheckGroup varchar(10) NULL, MatchItem varchar(60) NULL, "
        "MatchGroup varchar(10) NULL, MatchItem2 varchar(60) NULL, MatchGroup2 varchar(10) NULL, "
        "MatchQty numeric(18,2) NULL, PriceCode varchar(10) NULL, Remark varchar(100) NULL, "
        "StoreID varchar(12) NULL, UserID varchar(20) NULL, FileDate timestamp NULL, "
        "UPDDate timestamp NULL )");
  } else {
    table = QStringLiteral(
        "CREATE TABLE PROMOL2 ( RNo int IDENTITY (1, 1) NOT NULL, PromoName nvarchar(40) NULL, "
        "PromoType nvarchar(10) NULL, PDateB nvarchar(10) NULL, PDateE nvarchar(10) NULL, "
        "CheckItem nvarchar(60) NULL, CheckGroup nvarchar(10) NULL, MatchItem nvarchar(60) NULL, "
        "MatchGroup nvarchar(10) NULL, MatchItem2 nvarchar(60) NULL, MatchGroup2 nvarchar(10) NULL, "
        "MatchQty nvarchar(10) NULL, PriceCode numeric(18, 2) NULL, Remark nvarchar(100) NULL, "
        "StoreID nvarchar(12) NULL, UserID nvarchar(20) NULL, FileDate datetime NULL, "
        "UPDDate datetime NULL, CONSTRAINT PKey_PROMOL2 PRIMARY KEY (RNo) )");
  }
  // The table statement comes first in the list because both indexes refer to its PDateB, PDateE
  // and StoreID columns.
  return {table, QStringLiteral(" CREATE INDEX idx_PROMOL2_1 ON PROMOL2 (PDateB , PDateE) "),
          QStringLiteral(" CREATE INDEX idx_PROMOL2_2 ON PROMOL2 (PDateB , PDateE , StoreID) ")};
}

bool CheckTable_PromoL2(Connection* c) {
  if (!c || !c->isOpen()) return false;
  if (Probe(c)) return true;
  for (const QString& sql : PromoL2CreateSql(UsesPgText())) c->exec(sql);  // errors ignored
  // The second probe alone decides the result, so a create statement that failed shows up here as
  // false.
  return Probe(c);
}
