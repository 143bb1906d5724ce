// The button 預覽異動 of the tab "轉出分店SS檔": the preview of the SS export of the selected
// stores, with the export's checks.
#include <QLineEdit>

#include "common/page_kit.h"
#include "common/status_line.h"
#include "distribution/fm_ss_preview.h"
#include "distribution/ss_export_page.h"

void SSExportPage::ConnectPreviewEvents() {
  EnableButton(cmdPreviewSS, this, &SSExportPage::cmdPreviewSS_Click);
}

fmSSPreview* SSExportPage::previewWindow() const { return preview_.data(); }

void SSExportPage::cmdPreviewSS_Click() {
  if (exporting_ || preview_) return;
  QDate useDate;
  if (!CheckRunInputs(useDate)) return;
  const QStringList stores = SelectedStores();
  if (stores.isEmpty()) {
    DispElaMsg(elaMsg, QStringLiteral("請選取要預覽的分店"));
    return;
  }
  preview_ = ShowSSPreview(this, txtFTPRoot->text(), useDate, stores, ExportOptions());
}
