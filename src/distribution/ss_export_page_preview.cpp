// The button 預覽異動 of the tab "轉出分店SS檔": the preview of the SS export of the selected
// stores, with the export's checks.
#include <QLineEdit>

#include "common/dates.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/prompts.h"
#include "common/status_line.h"
#include "distribution/export_checks.h"
#include "distribution/fm_ss_preview.h"
#include "distribution/ss_export_page.h"

void SSExportPage::ConnectPreviewEvents() {
  EnableButton(cmdPreviewSS, this, &SSExportPage::cmdPreviewSS_Click);
}

fmSSPreview* SSExportPage::previewWindow() const { return preview_.data(); }

void SSExportPage::cmdPreviewSS_Click() {
  if (exporting_ || preview_) return;
  const QString noStores = CheckStoreCount(fgStore->rows() - fgStore->fixedRows());
  if (!noStores.isEmpty()) {
    DispElaMsg(elaMsg, noStores);
    return;
  }
  const QDate useDate = UseDateFromText(txtUseDate->text());
  QString message = CheckUseDate(useDate, QDate::currentDate());
  if (message.isEmpty()) message = CheckFTPRoot(txtFTPRoot->text());
  if (!message.isEmpty()) {
    SureMsg(message, QStringLiteral("N"));
    return;
  }
  const QStringList stores = SelectedStores();
  if (stores.isEmpty()) {
    DispElaMsg(elaMsg, QStringLiteral("請選取要預覽的分店"));
    return;
  }
  preview_ = ShowSSPreview(this, txtFTPRoot->text(), useDate, stores, ExportOptions());
}
