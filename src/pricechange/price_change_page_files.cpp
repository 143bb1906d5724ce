/*
 * Handles the two file buttons of the tab. FileTarget checks the begin date and folder that both
 * buttons need. cmdGenFile_Click passes every data row's item number, type and name as the batch
 * to GenPCFile: once for the begin date, and again with current prices for the end date when one
 * is set. cmdUpdateMenuType_Click lets the user pick categories and writes the TC file of the
 * begin date into the same folder.
 */
#include "pricechange/price_change_page.h"

#include <QDir>
#include <QLineEdit>

#include "common/busy_guard.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/files.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/status_line.h"
#include "db/adodb.h"
#include "db/hq_sql.h"
#include "dialogs/pickers.h"
#include "pricechange/pc_file_writer.h"
#include "pricechange/price_change_checks.h"
#include "pricechange/price_change_grid.h"
#include "pricechange/tc_file_writer.h"

bool PriceChangePage::FileTarget(QDate& begin, QString& folder) {
  // An empty box is reported by CheckDateB. Text that is not a date passes that check and is
  // caught below.
  if (!CheckDateB()) return false;
  begin = BoxDate(txtDateB);
  if (!begin.isValid()) {
    DispElaMsg(elaMsg, QStringLiteral("請先指定變價日期"));
    return false;
  }
  folder = txtDir->text().trimmed();
  const QString folderMsg = CheckPriceChangeFolder(folder);
  if (!folderMsg.isEmpty()) {
    DispElaMsg(elaMsg, folderMsg);
    // Nothing was written: told in the box as well, with the folder that was meant.
    SureMsg(folder.isEmpty() ? folderMsg : folderMsg + QStringLiteral("\r\n") + QDir::toNativeSeparators(folder),
            QStringLiteral("N"));
    return false;
  }
  return true;
}

void PriceChangePage::cmdGenFile_Click() {
  // A grid with only fixed rows has no batch, so nothing is written and no message is shown.
  if (fg3->rows() <= fg3->fixedRows()) return;
  elaMsg->clear();
  QDate begin;
  QString folder;
  if (!FileTarget(begin, folder)) return;
  QList<PCBatchItem> batch;
  for (int r = fg3->fixedRows(); r < fg3->rows(); ++r)
    batch << PCBatchItem{fg3->textMatrix(r, Fg3ItemNo), fg3->textMatrix(r, Fg3ItemType),
                         fg3->textMatrix(r, Fg3ItemName)};
  QStringList names;
  {
    // The inner scope ends the busy state before the result message is shown.
    BusyGuard busy(window());
    names << GenPCFile(folder, begin, true, batch);
    const QDate end = BoxDate(txtDateE);
    if (end.isValid()) names << GenPCFile(folder, end, false, batch);
  }
  // A failed GenPCFile returns "". Such names are removed, so when both files fail the message
  // shows only its prefix.
  names.removeAll(QString());
  DispElaMsg(elaMsg, QStringLiteral("產生變價檔:") + names.join(QLatin1Char(',')));
}

void PriceChangePage::cmdUpdateMenuType_Click() {
  elaMsg->clear();
  QDate begin;
  QString folder;
  if (!FileTarget(begin, folder)) return;
  BusyGuard busy(window());
  const QString categories = TCCategoryListSql();
  RecordSet rs = QueryHQ(categories);
  if (!rs.isOpen()) {
    LogError(QStringLiteral("fmZRX0103_cmdUpdateMenuType_Click"));
    return;
  }
  // With no categories at all, the picker is never opened.
  if (rs.eof()) {
    SureMsg(QStringLiteral("沒有設定任何類別"), QStringLiteral("N"));
    return;
  }
  QList<QStringList> rows;
  if (!SelectRows(categories, rows, QStringLiteral("編號|類別名稱"), QStringLiteral("選擇要更新的類別")))
    return;
  QList<TCCategory> chosen;
  for (const QStringList& row : rows)
    if (!row.value(0).trimmed().isEmpty()) chosen << TCCategory{row.value(0), row.value(1)};
  if (chosen.isEmpty()) return;

  const QString path = QDir(folder).filePath(TCFileName(begin));
  // The new file replaces the old one only once it is complete.
  if (FileExists(path) && !SureMsg(QStringLiteral("已有類別更新檔，是否要刪除原檔案?"))) return;
  QString error;
  if (!WriteTCFile(path, chosen, &error)) {
    LogError(QStringLiteral("fmZRX0103_cmdUpdateMenuType_Click"));
    return;
  }
  DispElaMsg(elaMsg, QStringLiteral("產生類別更新檔:") + QDir::toNativeSeparators(path));
}
