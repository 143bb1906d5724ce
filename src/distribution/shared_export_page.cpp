/*
 * Builds the page that exports shared data. Six check boxes choose which kinds of data go out. A
 * read-only folder box has a chooser button beside it, and an export button starts the run. The
 * chooser stores any non-blank folder as the UpdateDir parameter. The export button copies the
 * ticks into SharedExportOptions and runs ExportSharedData on the folder box's text while a
 * BusyGuard holds the window. The result message then goes to the status line the constructor
 * received. When the result reports no folder, showTab is emitted first, so the main window
 * changes tab before the message appears.
 */
#include "distribution/shared_export_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/page_kit.h"
#include "common/busy_guard.h"
#include "common/choosers.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/status_line.h"
#include "db/adodb.h"
#include "distribution/shared_export.h"

namespace {
// The tab the user is sent to when no export folder is set.
constexpr int kItemTab = 1;
}  // namespace

SharedExportPage::SharedExportPage(StatusLine* msgLine, QWidget* parent)
    : QWidget(parent), elaMsg(msgLine) {
  setObjectName(QStringLiteral("vsElastic2"));
  chkAddMenu = PageCheckBox(this, QStringLiteral("chkAddMenu"), QStringLiteral("轉出MENU"));
  chkAddxxCode = PageCheckBox(this, QStringLiteral("chkAddxxCode"), QStringLiteral("轉出代碼檔"));
  chkAddShift = PageCheckBox(this, QStringLiteral("chkAddShift"), QStringLiteral("轉出班別檔"));
  chkAddRptTimeSet = PageCheckBox(this, QStringLiteral("chkAddRptTimeSet"), QStringLiteral("轉出時段檔"));
  chkAddMatList = PageCheckBox(this, QStringLiteral("chkAddMatList"), QStringLiteral("轉出物料檔"));
  chkAddMatUsage = PageCheckBox(this, QStringLiteral("chkAddMatUsage"), QStringLiteral("轉出用料設定檔"));
  cmdUpdateDir = PageButton(this, QStringLiteral("cmdUpdateDir"), QStringLiteral("轉出目錄"));
  txtUpdateDir = PageTextBox(this, QStringLiteral("txtUpdateDir"), true);
  cmdExportSharedData = PageButton(this, QStringLiteral("cmdExportSharedData"), QStringLiteral("轉出共用資料"));

  auto* kinds = PageFrame(this, QStringLiteral("fraSharedData"), QStringLiteral("轉出共用資料"));
  auto* kindLayout = new QVBoxLayout(kinds);
  // The boxes stack top to bottom in the frame in this order.
  for (QCheckBox* c : {chkAddMenu, chkAddxxCode, chkAddShift, chkAddRptTimeSet, chkAddMatList,
                       chkAddMatUsage})
    kindLayout->addWidget(c);

  auto* folder = new QHBoxLayout;
  folder->addWidget(cmdUpdateDir);
  // Stretch 1 gives the folder box all the spare width beside its button.
  folder->addWidget(txtUpdateDir, 1);

  auto* column = new QVBoxLayout;
  column->addWidget(kinds);
  column->addLayout(folder);
  column->addWidget(cmdExportSharedData, 0, Qt::AlignLeft);
  column->addStretch(1);

  auto* page = new QHBoxLayout(this);
  // With stretch factors 2 and 1, the column takes two parts of the spare width and the empty
  // stretch takes one.
  page->addLayout(column, 2);
  page->addStretch(1);

  EnableButton(cmdUpdateDir, this, &SharedExportPage::cmdUpdateDir_Click);
  EnableButton(cmdExportSharedData, this, &SharedExportPage::cmdExportSharedData_Click);
}

void SharedExportPage::cmdUpdateDir_Click() {
  // The box is read after the chooser returns, so whatever it then holds is stored; a blank box
  // stores nothing and clears no error.
  SelectDir(this, txtUpdateDir);
  const QString folder = txtUpdateDir->text().trimmed();
  if (folder.isEmpty()) return;
  // The error state is cleared just before the write, so anything logged below comes from this
  // write.
  ClearErr();
  // The parameter writer shows its own error box; the handler's record goes beside it.
  if (!SetParamValue(QStringLiteral("UpdateDir"), folder))
    LogErrorQuiet(QStringLiteral("fmZRX0103_cmdUpdateDir_Click"));
}

void SharedExportPage::cmdExportSharedData_Click() {
  SharedExportOptions options;
  options.menu = chkAddMenu->isChecked();
  options.xxCode = chkAddxxCode->isChecked();
  options.shift = chkAddShift->isChecked();
  options.rptTimeSet = chkAddRptTimeSet->isChecked();
  options.matList = chkAddMatList->isChecked();
  options.matUsage = chkAddMatUsage->isChecked();

  SharedExportResult result;
  {
    BusyGuard busy(window());
    result = ExportSharedData(txtUpdateDir->text(), options);
  }
  // Only a Failed status is logged; every other status shows just its message.
  if (result.status == SharedExportStatus::Failed) LogError(SharedExportErrorName());
  // The tab where the folder is set is shown first: a change of tab clears the status line.
  if (result.status == SharedExportStatus::NoFolder) emit showTab(kItemTab);
  // Every status, including success, ends with the result's message on the status line.
  DispElaMsg(elaMsg, result.message);
}
