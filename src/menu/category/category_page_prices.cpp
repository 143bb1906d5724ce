// CategoryPage: medium and large prices of a category's items derived from their first price,
// when the category's price captions read "中" (1.5 times) and "大" (2 times).
#include <QPushButton>
#include <cmath>

#include "common/page_kit.h"
#include "common/busy_guard.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/status_line.h"
#include "menu/category/category_page.h"
#include "db/hq_sql.h"

namespace {

double MediumFactor(const QString& price2Cap) {
  return price2Cap == QStringLiteral("中") ? 1.5 : 0;
}
double LargeFactor(const QString& price3Cap) {
  return price3Cap == QStringLiteral("大") ? 2 : 0;
}

// Items whose name ends in ")" carry their own prices (sizes or counts in the name).
bool KeepsItsPrices(const QString& itemName) { return itemName.endsWith(QLatin1Char(')')); }

// Price2 and Price3 of every item of the category from its Price1, rounded down to a whole
// amount (toward minus infinity); a factor of 0 gives 0. False after an error (in Err()).
bool DerivePrices(const QString& typeNo, double factor2, double factor3) {
  RecordSet items = QueryHQ(QStringLiteral(" SELECT RNo, ItemName, Price1 ") +
                            QStringLiteral(" FROM MENUITEM") + QStringLiteral(" WHERE TypeNo = ") +
                            typeNo);
  if (!items.isOpen()) return false;
  for (; !items.eof(); items.moveNext()) {
    if (KeepsItsPrices(items.text(1))) continue;
    const double price1 = items.number(2);
    const double p2 = std::floor(factor2 * price1);
    const double p3 = std::floor(factor3 * price1);
    if (ExecHQ(QStringLiteral("UPDATE MENUITEM SET Price2 = ") + NumText(p2) +
               QStringLiteral(" , Price3 = ") + NumText(p3) + QStringLiteral(" , UpdDate = ") +
               NowSql() + QStringLiteral(" WHERE RNo = ") + SqlNumber(items.text(0)) +
               QStringLiteral("   and TypeNo = ") + typeNo) < 0)
      return false;
  }
  return true;
}

}  // namespace

void CategoryPage::cmdAutoSetPrice23_Click() {
  const int r = CurrentDataRow(fg0);
  if (r < 0) return;
  const QString typeNo = SqlNumber(fg0->textMatrix(r, 1));
  const QString typeName = fg0->textMatrix(r, 2);
  const double factor2 = MediumFactor(fg0->textMatrix(r, 4));
  const double factor3 = LargeFactor(fg0->textMatrix(r, 5));
  {
    BusyGuard busy(cmdAutoSetPrice23);
    if ((factor2 != 0 || factor3 != 0) && !DerivePrices(typeNo, factor2, factor3)) {
      LogError(QStringLiteral("fmZRX0103_cmdAutoSetPrice23_Click"));
      return;
    }
  }
  DispElaMsg(elaMsg, typeName + QStringLiteral(": 中/大份價格設定完成, 項目名稱中有()符號的除外."));
}
