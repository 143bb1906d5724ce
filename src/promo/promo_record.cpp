/*
 * Checks, converts and writes PROMOL2 rows whose fields are all held as text. CheckPromoRecord
 * runs the field checks in order and fills defaults in place. The insert and update builders share
 * RowColumns, so both write the same fifteen columns with the same quoting. ADD_PromoL2 reads the
 * new record number back after inserting. UPD_PROMOL2 only changes a row while its update time
 * still matches the UpdStamp read with it.
 */
#include "promo/promo_record.h"

#include <QDate>
#include <QRegularExpression>

#include "common/app_settings.h"
#include "common/dates.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/quote.h"
#include "db/connection.h"
#include "db/recordset.h"
#include "db/unchanged_value.h"

namespace {

using Columns = QList<QPair<QString, QString>>;  // column name, SQL value

// Numeric fields such as RNo and MatchQty enter the SQL unquoted, as the NumText of Val of the
// typed text.
QString Num(const QString& text) { return NumText(Val(text)); }

// Every column but RNo and FileDate, in the table's order.
Columns RowColumns(const PromoL2Row& r) {
  // This order is the column order of both the INSERT list and the UPDATE SET clause, so a new
  // column is added here once for both.
  return {{QStringLiteral("PromoName"), QuoteStr(r.PromoName)},
          {QStringLiteral("PromoType"), QuoteStr(r.PromoType)},
          {QStringLiteral("PDateB"), QuoteStr(r.PDateB)},
          {QStringLiteral("PDateE"), QuoteStr(r.PDateE)},
          {QStringLiteral("CheckItem"), QuoteStr(r.CheckItem)},
          {QStringLiteral("CheckGroup"), QuoteStr(r.CheckGroup)},
          {QStringLiteral("MatchItem"), QuoteStr(r.MatchItem)},
          {QStringLiteral("MatchGroup"), QuoteStr(r.MatchGroup)},
          {QStringLiteral("MatchItem2"), QuoteStr(r.MatchItem2)},
          {QStringLiteral("MatchGroup2"), QuoteStr(r.MatchGroup2)},
          {QStringLiteral("MatchQty"), Num(r.MatchQty)},
          // The two layouts differ in the column's type; a quoted number suits both.
          {QStringLiteral("PriceCode"), QuoteStr(Num(r.PriceCode))},
          {QStringLiteral("Remark"), QuoteStr(r.Remark)},
          {QStringLiteral("StoreID"), QuoteStr(r.StoreID)},
          {QStringLiteral("UserID"), QuoteStr(r.UserID)}};
}

// The error is set before returning false, so the LogError that each caller runs next has a reason
// even though no statement was sent.
bool Ready(Connection* c) {
  if (c && c->isOpen()) return true;
  SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
  return false;
}

}  // namespace

const QList<QPair<QString, QString>>& PromoTypes() {
  static const QList<QPair<QString, QString>> types = {
      {QStringLiteral("TA"), QStringLiteral("滿額加購")},
      {QStringLiteral("TD"), QStringLiteral("滿額折扣")},
      {QStringLiteral("II"), QStringLiteral("同商品第二件折扣")},
      {QStringLiteral("AB"), QStringLiteral("組合特價")},
      {QStringLiteral("KK"), QStringLiteral("買N送一")},
      {QStringLiteral("GG"), QStringLiteral("自訂群組")}};
  return types;
}

// Codes are compared exactly after trimming, so " TA " passes while "ta" is refused.
bool IsPromoType(const QString& type) {
  const QString t = type.trimmed();
  if (t.isEmpty()) return true;
  for (const auto& [code, dscp] : PromoTypes())
    if (code == t) return true;
  return false;
}

bool NormalisePromoDate(QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return true;
  // Separators: "/" as stored, or the display date separator; none in the typed form YYYYMMDD.
  QString seps = QStringLiteral("/");
  const QString sep = App().DateSep;
  // A DateSep that is a letter, a digit or longer than one character is ignored, leaving "/" as
  // the only separator.
  if (sep.size() == 1 && !sep.at(0).isLetterOrNumber()) seps += sep;
  const QString set = QLatin1Char('[') + QRegularExpression::escape(seps) + QLatin1Char(']');
  // Both positions use the same class, so a mixed form such as 2024/5-1 also passes when DateSep
  // is "-". One-digit months and days are accepted only in this separated form.
  const QRegularExpression separated(QStringLiteral("^(\\d{4})") + set + QStringLiteral("(\\d{1,2})") +
                                     set + QStringLiteral("(\\d{1,2})$"));
  static const QRegularExpression compact(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
  QRegularExpressionMatch m = separated.match(t);
  if (!m.hasMatch()) m = compact.match(t);
  if (!m.hasMatch()) return false;
  const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  // QDate refuses impossible days, so 20240230 returns false with text unchanged, while 2024/2/9
  // becomes 2024/02/09.
  if (!d.isValid()) return false;
  text = d.toString(QStringLiteral("yyyy/MM/dd"));
  return true;
}

bool PromoDateFromPicker(const QString& picked, QString& text) {
  const QDate d = UseDateFromText(picked);
  // A year outside 1000..9999 would not print as four digits, which would break the text ordering
  // that the date comparisons rely on.
  if (!d.isValid() || d.year() < 1000 || d.year() > 9999) return false;
  text = d.toString(QStringLiteral("yyyy/MM/dd"));
  return true;
}

bool IsPromoNumber(const QString& text) {
  // Accepts "12", "12.", ".5" and "-3.25". Refuses "1e3", "1,000" and a lone ".".
  static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
  const QString t = text.trimmed();
  return t.isEmpty() || number.match(t).hasMatch();
}

QString PromoTextWithComma(const PromoL2Row& r) {
  const QList<QPair<const QString*, QString>> texts = {
      {&r.PromoName, QStringLiteral("促銷名稱")},   {&r.MatchItem, QStringLiteral("促銷商品")},
      {&r.MatchGroup, QStringLiteral("促銷群組")},  {&r.MatchItem2, QStringLiteral("促銷商品2")},
      {&r.MatchGroup2, QStringLiteral("促銷群組2")}, {&r.PDateB, QStringLiteral("有效起日")},
      {&r.PDateE, QStringLiteral("有效迄日")},      {&r.PromoType, QStringLiteral("促銷類型")},
      {&r.CheckItem, QStringLiteral("折扣商品")},   {&r.CheckGroup, QStringLiteral("折扣群組")},
      {&r.PriceCode, QStringLiteral("折扣代碼")},   {&r.MatchQty, QStringLiteral("核對數量")},
      {&r.Remark, QStringLiteral("備註")},          {&r.StoreID, QStringLiteral("適用分店")},
      {&r.UserID, QStringLiteral("人員代碼")}};
  // The list order decides which label is reported when several texts hold a comma: PromoName
  // first, UserID last.
  for (const auto& [value, label] : texts)
    if (value->contains(QLatin1Char(','))) return label;
  return {};
}

QString CheckPromoRecord(PromoL2Row& row) {
  if (row.PromoName.trimmed().isEmpty()) return QStringLiteral("促銷方案名稱一定要輸入");
  if (!NormalisePromoDate(row.PDateB)) return QStringLiteral("有效起日日期格式錯誤");
  if (!NormalisePromoDate(row.PDateE)) return QStringLiteral("有效迄日日期格式錯誤");
  const QString from = row.PDateB.trimmed();
  const QString to = row.PDateE.trimmed();
  if (from.isEmpty() && to.isEmpty()) return QStringLiteral("有效日期至少要輸入一個");
  // The dates are already rewritten as yyyy/MM/dd here, so the text comparison orders them as
  // dates: "2024/05/01" > "2024/04/30" is refused.
  if (!from.isEmpty() && !to.isEmpty() && from > to) return QStringLiteral("有效日期起日大於迄日");
  if (!IsPromoNumber(row.MatchQty)) return QStringLiteral("核對數量必須是數字");
  // This runs after the number check, so an accepted quantity that Val reads as zero is saved as
  // 1.
  if (Val(row.MatchQty) == 0) row.MatchQty = QStringLiteral("1");
  if (!IsPromoNumber(row.PriceCode)) return QStringLiteral("折扣代碼必須是數字");
  if (!IsPromoType(row.PromoType)) return QStringLiteral("促銷類型錯誤");
  if (row.MatchItem.trimmed().isEmpty() && row.MatchGroup.trimmed().isEmpty())
    return QStringLiteral("促銷商品和促銷群組至少要輸入一個");
  // The texts checked are the ones that will be saved, with the dates already rewritten. The PP
  // export runs the same check again on stored rows.
  const QString comma = PromoTextWithComma(row);
  if (!comma.isEmpty()) return comma + QStringLiteral("不可含有逗號 \",\" (分店讀取促銷檔時會錯位)");
  // Only when both are empty are the triggering item and group copied. A row with just a
  // CheckGroup keeps its empty CheckItem, and the check list expands it by group.
  if (row.CheckItem.trimmed().isEmpty() && row.CheckGroup.trimmed().isEmpty()) {
    row.CheckItem = row.MatchItem;
    row.CheckGroup = row.MatchGroup;
  }
  return {};
}

PromoL2Row PromoRowFromRecord(const RecordSet& rs) {
  const auto f = [&](const char* name) { return rs.text(QString::fromLatin1(name)); };
  PromoL2Row r;
  r.RNo = f("RNo");
  r.PromoName = f("PromoName");
  r.MatchItem = f("MatchItem");
  r.MatchGroup = f("MatchGroup");
  r.MatchItem2 = f("MatchItem2");
  r.MatchGroup2 = f("MatchGroup2");
  r.PDateB = f("PDateB");
  r.PDateE = f("PDateE");
  r.PromoType = f("PromoType");
  r.CheckItem = f("CheckItem");
  r.CheckGroup = f("CheckGroup");
  r.PriceCode = f("PriceCode");
  r.MatchQty = f("MatchQty");
  r.Remark = f("Remark");
  r.StoreID = f("StoreID");
  r.UserID = f("UserID");
  r.UpdStamp = f("UpdStamp");
  return r;
}

void FillOpenDates(PromoL2Row& row) {
  if (row.PDateB.trimmed().isEmpty()) row.PDateB = kPromoOpenStart;
  if (row.PDateE.trimmed().isEmpty()) row.PDateE = kPromoOpenEnd;
}

QString PromoDateShown(const QString& stored) {
  const QString t = stored.trimmed();
  // Markers are recognised after trimming, but any other date is returned as stored, untrimmed.
  return t == kPromoOpenStart || t == kPromoOpenEnd ? QString() : stored;
}

QString PromoL2InsertSql(const PromoL2Row& row) {
  QStringList names, values;
  for (const auto& [name, value] : RowColumns(row)) {
    names << name;
    values << value;
  }
  names << QStringLiteral("FileDate");
  // FileDate is set only on insert, to the database's time expression placed unquoted. The update
  // keeps it by assigning the column to itself.
  values << App().NowSQL;
  return QStringLiteral("INSERT INTO PROMOL2 ( ") + names.join(QStringLiteral(", ")) +
         QStringLiteral(" ) VALUES ( ") + values.join(QStringLiteral(", ")) + QStringLiteral(") ");
}

QString PromoL2UpdateSql(const PromoL2Row& row) {
  QString sql = QStringLiteral("UPDATE PROMOL2 SET ");
  for (const auto& [name, value] : RowColumns(row))
    sql += QStringLiteral(" ") + name + QStringLiteral(" = ") + value + QStringLiteral(", ");
  // The condition from SameTimeStampSql narrows the WHERE, so a record saved by another user since
  // it was read matches no row.
  return sql + QStringLiteral(" FileDate =  FileDate , ") + QStringLiteral(" UpdDate =  ") +
         App().NowSQL + QStringLiteral(" WHERE RNo = ") + Num(row.RNo) +
         SameTimeStampSql(QStringLiteral("UpdDate"), row.UpdStamp);
}

bool ADD_PromoL2(PromoL2Row& row, Connection* c) {
  const QString routine = QStringLiteral("ADD_PromoL2");
  if (!Ready(c) || c->exec(PromoL2InsertSql(row)) < 0) {
    LogError(routine);
    return false;
  }
  // The identity statement runs on the same connection right after the insert, to fetch the
  // generated RNo.
  RecordSet rs = c->query(App().IdentitySQL);
  if (!rs.isOpen() || rs.eof()) {
    // An open but empty result means no number came back, so a reason is set. A set that did not
    // open is logged with the error already current.
    if (rs.isOpen()) SetErr(kDbErrorNumber, QStringLiteral("No record number after insert"));
    LogError(routine);
    return false;
  }
  row.RNo = NumText(rs.number(0));
  return true;
}

bool UPD_PROMOL2(const PromoL2Row& row, Connection* c, bool* stale) {
  const QString routine = QStringLiteral("UPD_PROMOL2");
  if (!Ready(c)) {
    LogError(routine);
    return false;
  }
  const long long n = c->exec(PromoL2UpdateSql(row));
  if (n < 0) {
    LogError(routine);
    return false;
  }
  // Zero rows means the RNo is gone or its update time no longer matches UpdStamp. When stale is
  // given, this is reported to the caller without LogError.
  if (n == 0 && stale) {
    *stale = true;
    return false;
  }
  // This is reached with zero rows when stale is null, or when more than one row was changed.
  if (n != 1) {
    SetErr(kDbErrorNumber, QStringLiteral("No promotion with record number ") + Num(row.RNo));
    LogError(routine);
    return false;
  }
  return true;
}
