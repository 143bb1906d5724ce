// Event handlers of the tab "轉出分店SS檔" that belong to the SS file export: the export
// button, the FTP root chooser and the effective-date picker.
#include <QApplication>
#include <QEvent>
#include <QLineEdit>

#include "common/page_kit.h"
#include "common/busy_guard.h"
#include "common/choosers.h"
#include "common/dates.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/settings_store.h"
#include "common/status_line.h"
#include "distribution/export_checks.h"
#include "distribution/ss_export_page.h"

// The event filter makes double clicks on the date box open the date picker.
void SSExportPage::ConnectEvents() {
  EnableButton(cmdExportSSMenu, this, &SSExportPage::cmdExportSSMenu_Click);
  EnableButton(cmdSelectFTPDir, this, &SSExportPage::cmdSelectFTPDir_Click);
  EnableButton(cmdAddMenu, this, &SSExportPage::cmdAddMenu_Click);
  txtUseDate->installEventFilter(this);
  ConnectStoreEvents();
}

bool SSExportPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtUseDate && event->type() == QEvent::MouseButtonDblClick) {
    txtUseDate_DblClick();
    // Returning true consumes the double click, so the line edit does not handle it as well.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void SSExportPage::ShowStatus(const QString& text) {
  elaMsg->setText(text);
  // The repaint and event processing make each text appear at once during the long run inside the
  // busy scope.
  elaMsg->repaint();
  QApplication::processEvents();
}

void SSExportPage::txtUseDate_DblClick() {
  PromptRequest r;
  r.kind = PromptKind::PickDate;
  r.defaultText = txtUseDate->text();
  const PromptAnswer a = prompts().ask(r);
  // A cancelled or empty answer leaves the box as it was.
  if (a.ok && !a.text.isEmpty()) txtUseDate->setText(a.text);
}

void SSExportPage::cmdSelectFTPDir_Click() {
  SelectDir(this, txtFTPRoot);
  // A blank FTP root is never written to the settings.
  if (!txtFTPRoot->text().isEmpty() &&
      !WriteSetting(QStringLiteral("ZRX"), QStringLiteral("ZRX"), QStringLiteral("FTPRoot"),
                    txtFTPRoot->text()))
    LogError(QStringLiteral("fmZRX0103_cmdSelectFTPDir_Click"));
}

bool SSExportPage::CheckRunInputs(QDate& useDate) {
  // The count is of all data rows, not the selected ones.
  const QString noStores = CheckStoreCount(fgStore->rows() - fgStore->fixedRows());
  if (!noStores.isEmpty()) {
    DispElaMsg(elaMsg, noStores);
    return false;
  }
  useDate = UseDateFromText(txtUseDate->text());
  QString message = CheckUseDate(useDate, QDate::currentDate());
  // The FTP root is checked only when the date passes, so at most one message box appears.
  if (message.isEmpty()) message = CheckFTPRoot(txtFTPRoot->text());
  if (!message.isEmpty()) {
    SureMsg(message, QStringLiteral("N"));
    return false;
  }
  return true;
}

void SSExportPage::cmdExportSSMenu_Click() {
  // ShowStatus processes events during the run, so a click could come back in here; the flag makes
  // that click do nothing.
  if (exporting_) return;
  QDate useDate;
  if (!CheckRunInputs(useDate)) return;

  exporting_ = true;
  SSExportResult result;
  {
    BusyGuard busy(window());
    result = RunSSExport(txtFTPRoot->text(), useDate, SelectedStores(), ExportOptions(),
                         [this](const QString& text) { ShowStatus(text); });
    // The folder error is logged while the busy scope still holds the window.
    if (!result.error.isEmpty()) LogError(QStringLiteral("fmZRX0103_cmdExportSSMenu_Click"));
  }
  exporting_ = false;
  // A run stopped by a lost connection, or that could not make its folder, has told so.
  if (!result.error.isEmpty() || result.stopped) return;
  // Incomplete runs leave the status line saying so and get a warning box; complete runs get an
  // information box.
  const bool complete = result.failed.isEmpty() && result.skipped.isEmpty();
  if (!complete) ShowStatus(QStringLiteral("轉檔作業未全部完成"));
  MsgBox(SSExportSummary(result), complete ? MsgIcon::Information : MsgIcon::Warning);
}
