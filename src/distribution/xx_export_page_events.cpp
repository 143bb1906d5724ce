// Event handlers of the tab "轉出分店XX檔": the row buttons and keys of the two grids, the
// date and folder choosers and the export button.
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/page_kit.h"
#include "common/busy_guard.h"
#include "common/choosers.h"
#include "common/dates.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/status_line.h"
#include "distribution/export_checks.h"
#include "distribution/xx_export_page.h"

namespace {

// A new empty row at the end of the grid becomes the current row.
void AddEmptyRow(FlexGrid* fg) {
  fg->addRow(QStringList(fg->cols(), QString()));
  fg->setCurrent(fg->rows() - 1, 0);
  fg->setFocus();
}

void RemoveCurrentRow(FlexGrid* fg) {
  const int r = CurrentDataRow(fg);
  if (r >= 0) fg->removeItem(r);
  fg->setFocus();
}

// Enter moves on as Tab does; F1 marks or unmarks the current row as Ctrl+Space does.
void RowGridKeyDown(FlexGrid* fg, int key) {
  if (key == Qt::Key_F1) {
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::ControlModifier, QStringLiteral(" "));
    QApplication::sendEvent(fg, &space);
    fg->cancelDefault();
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    fg->moveToNextCell();
    fg->cancelDefault();
  }
}

// A status text shown at once, without beeps, while the window is busy.
void ShowStatus(StatusLine* line, const QString& text) {
  line->setText(text);
  line->repaint();
  QApplication::processEvents();
}

// frmMsg, the message window that closes by itself.
void ShowMsg(const QString& text) {
  PromptRequest r;
  r.kind = PromptKind::SelfClosing;
  r.text = text;
  prompts().ask(r);
}

}  // namespace

void XXExportPage::ConnectEvents() {
  EnableButton(cmdAddXXParam, this, &XXExportPage::cmdAddXXParam_Click);
  EnableButton(cmdDelXXParam, this, &XXExportPage::cmdDelXXParam_Click);
  EnableButton(cmdAddXXCode, this, &XXExportPage::cmdAddXXCode_Click);
  EnableButton(cmdDelXXCode, this, &XXExportPage::cmdDelXXCode_Click);
  EnableButton(cmdSelectFTPDirXX, this, &XXExportPage::cmdSelectFTPDirXX_Click);
  EnableButton(cmdExportXXFile, this, &XXExportPage::cmdExportXXFile_Click);
  connect(fgXXParam, &FlexGrid::keyDown, this, &XXExportPage::fgXXParam_KeyDown);
  connect(fgXXCode, &FlexGrid::keyDown, this, &XXExportPage::fgXXCode_KeyDown);
  txtUseDateXX->installEventFilter(this);
}

bool XXExportPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtUseDateXX && event->type() == QEvent::MouseButtonDblClick) {
    txtUseDateXX_DblClick();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void XXExportPage::cmdAddXXParam_Click() { AddEmptyRow(fgXXParam); }
void XXExportPage::cmdDelXXParam_Click() { RemoveCurrentRow(fgXXParam); }
void XXExportPage::cmdAddXXCode_Click() { AddEmptyRow(fgXXCode); }
void XXExportPage::cmdDelXXCode_Click() { RemoveCurrentRow(fgXXCode); }

void XXExportPage::fgXXParam_KeyDown(int key, Qt::KeyboardModifiers) { RowGridKeyDown(fgXXParam, key); }
void XXExportPage::fgXXCode_KeyDown(int key, Qt::KeyboardModifiers) { RowGridKeyDown(fgXXCode, key); }

// The folder chosen here is not remembered; the FTPRoot setting belongs to the SS tab.
void XXExportPage::cmdSelectFTPDirXX_Click() { SelectDir(this, txtFTPRootXX); }

void XXExportPage::txtUseDateXX_DblClick() {
  PromptRequest r;
  r.kind = PromptKind::PickDate;
  r.defaultText = txtUseDateXX->text();
  const PromptAnswer a = prompts().ask(r);
  if (a.ok && !a.text.isEmpty()) txtUseDateXX->setText(a.text);
}

void XXExportPage::cmdExportXXFile_Click() {
  const QString noStores = CheckStoreCount(fgStoreXX->rows() - fgStoreXX->fixedRows());
  if (!noStores.isEmpty()) {
    DispElaMsg(elaMsg, noStores);
    return;
  }
  const QDate useDate = UseDateFromText(txtUseDateXX->text());
  QString message = CheckUseDate(useDate, QDate::currentDate());
  if (message.isEmpty()) message = CheckFTPRoot(txtFTPRootXX->text());
  if (!message.isEmpty()) {
    SureMsg(message, QStringLiteral("N"));
    return;
  }
  const XXData data = GridData();
  message = CheckXXData(data);
  if (!message.isEmpty()) {
    ShowMsg(message);
    return;
  }
  BusyGuard busy(window());
  RunXXExport(txtFTPRootXX->text(), useDate, ChosenStores(), data,
              [this](const QString& text) { ShowStatus(elaMsg, text); });
}
