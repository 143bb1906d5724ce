/*
 * Turns one edit of an fg3 cell into an Fg3EditResult: either a refusal message, or the cell's new
 * text plus an UPDATE on the PriceChange row with that rno. Number columns go through SqlNumber
 * for both the cell text and the statement. Text columns are quoted with QuoteStr. The statement
 * ends on the rno condition, so the caller can append further conditions.
 */
#include "pricechange/price_change_edit_rules.h"

#include "common/quote.h"
#include "db/recordset.h"
#include "db/hq_sql.h"
#include "pricechange/price_change_grid.h"

namespace {

QString UpdateSql(const QString& columnAndValue, const QString& rno) {
  return QStringLiteral("Update priceChange set ") + columnAndValue +
         QStringLiteral(" Where rno =  ") + SqlNumber(rno);
}

// Empty sql and column, so the caller writes nothing.
Fg3EditResult Refused(const QString& message) { return {message, {}, {}, {}}; }

Fg3EditResult Number(const QString& column, const QString& text, const QString& rno) {
  const QString value = SqlNumber(text);
  // The cell shows SqlNumber's text, not the typed text, so both the cell and the row hold the
  // same value.
  return {{}, value, UpdateSql(column + QStringLiteral(" = ") + value, rno), column, true};
}

Fg3EditResult Text(const QString& column, const QString& text, const QString& rno) {
  return {{}, text, UpdateSql(column + QStringLiteral(" = ") + QuoteStr(text), rno), column, false};
}

}  // namespace

bool IsFg3ReadOnlyCol(int col) {
  return col == Fg3Key || col == Fg3TypeNo || col == Fg3ItemName || col == Fg3RNo;
}

Fg3EditResult Fg3Edit(int col, const QString& text, const QString& rno) {
  switch (col) {
    case Fg3ItemNo:
      // The item number column holds whole numbers: a fraction would be stored rounded.
      if (!IsWholeNumberText(text)) return Refused(QStringLiteral("請輸入數字.."));
      return Number(QStringLiteral("ItemNo"), text, rno);
    case Fg3Price1:
    case Fg3Price2:
    case Fg3Price3:
    case Fg3NewPrice1:
    case Fg3NewPrice2:
    case Fg3NewPrice3: {
      if (!IsNumericText(text)) return Refused(QStringLiteral("請輸入正確數字.."));
      static const char* const kColumns[] = {"price1",    "price2",    "price3",
                                             "newprice1", "newprice2", "newprice3"};
      // This relies on Fg3Price1 to Fg3NewPrice3 being consecutive in Fg3Col, e.g. Fg3NewPrice2 -
      // Fg3Price1 = 4 gives "newprice2".
      return Number(QLatin1String(kColumns[col - Fg3Price1]), text, rno);
    }
    // Upper-cased but not otherwise checked.
    case Fg3KPtype: return Text(QStringLiteral("KPType"), text.toUpper(), rno);
    case Fg3OpenCode: {
      const QString code = text.toUpper();
      // Checked after upper-casing, so "y" is stored as "Y"; an empty text is accepted.
      if (!code.isEmpty() && code != QLatin1String("Y") && code != QLatin1String("N"))
        return Refused(QStringLiteral("請輸入Y或N"));
      return Text(QStringLiteral("OpenCode"), code, rno);
    }
    case Fg3ItemType: {
      const QString type = text.toUpper();
      // Length is counted after upper-casing: "abc" is refused, "s1" is stored as "S1".
      if (type.size() > 2) return Refused(QStringLiteral("不能超過2碼"));
      return Text(QStringLiteral("ItemType"), type, rno);
    }
    case Fg3Remark: return Text(QStringLiteral("Remark"), text, rno);
    case Fg3ItemCode: return Text(QStringLiteral("ItemCode"), text, rno);
    case Fg3CtrlFlag: return Text(QStringLiteral("CtrlFlag"), text, rno);
    case Fg3AvailTime: return Text(QStringLiteral("AvailTime"), text, rno);
    // ImgFile and any unlisted column land here: the text is accepted, and no statement or column
    // is set.
    default: return {{}, text, {}, {}};  // 顏色代碼: shown only
  }
}
