// UsagePage: adding a usage row for the item shown and deleting the current one.
#include <QLineEdit>

#include "common/app_settings.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/logs.h"
#include "common/page_kit.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "db/adodb.h"
#include "db/grid_loaders.h"
#include "db/hq_sql.h"
#include "db/record_writers.h"
#include "menu/menu_queries.h"
#include "menu/usage/usage_page.h"

// New rows start with quantities 1 for levels 1 to 3 and 0 for levels 4 and 5, and no material;
// the grid row is fetched back by usage.RNo as ADD_MATUSAGE left it.
void UsagePage::cmdAdd2_Click() {
  MatUsageRow usage;
  usage.ItemName = txtItemName->text();
  usage.UQty1 = usage.UQty2 = usage.UQty3 = QStringLiteral("1");
  usage.UQty4 = usage.UQty5 = QStringLiteral("0");
  if (ADD_MATUSAGE(usage)) {
    // The empty row is appended and made current before FGLoadRow fills it.
    fg2->addRow(QStringList());
    fg2->setRow(fg2->rows() - 1);
    FGLoadRow(fg2, UsageQuery() + QStringLiteral(" Where u.RNo = ") + SqlNumber(usage.RNo));
  }
  // Runs even when the insert failed, scrolling to whichever row is current.
  const int r = CurrentDataRow(fg2);
  if (r >= 0) fg2->setTopRow(r);
  fg2->setFocus();
}

void UsagePage::cmdDel2_Click() {
  const int r = CurrentDataRow(fg2);
  if (r < 0) return;
  if (!AskYesNo(QStringLiteral("確定要刪除?"))) return;
  if (ExecHQ(QStringLiteral("DELETE FROM MatUsage ") + QStringLiteral(" WHERE RNo = ") +
             SqlNumber(fg2->textMatrix(r, 0))) < 0) {
    LogError(QStringLiteral("cmdDel2_Click"));
    return;
  }
  // Item and material are read from the row before ReloadUsage replaces the grid's contents.
  const QString text = QStringLiteral("刪除用料設定, 品項:") + fg2->textMatrix(r, 1) +
                       QStringLiteral(", 用料:") + fg2->textMatrix(r, 2);
  WriteAPLog(App().ProgName, QStringLiteral("用料設定"), text);
  WriteLog(text);
  // The whole item is reloaded rather than the row removed, so the grid matches what MatUsage
  // holds.
  ReloadUsage();
}

void UsagePage::ReloadUsage() {
  FGLoad(fg2, UsageQuery() + QStringLiteral(" Where ItemName = ") + QuoteStr(txtItemName->text()) +
                  QStringLiteral(" order by StkNo "));
}
