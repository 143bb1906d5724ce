/*
 * Builds a preview of what an SS export would send to each chosen store, comparing it with the
 * file that store was last sent, and writes nothing. The constructor builds the window, and Run
 * then reads the head-office menu once through preview_ and asks it for one SSStorePreview per
 * store. Each preview is appended to previews_ and gets a row of fgPreview whose row data is its
 * index there. ShowDetail later composes one store again to list its changes. running_, cancelled_
 * and closeWanted_ are shared by Run and the close, cancel and exit handlers. While Run is going,
 * those handlers only ask it to stop rather than closing the window.
 */
#include "distribution/fm_ss_preview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/busy_guard.h"
#include "common/dates.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/status_line.h"
#include "common/window_helpers.h"
#include "db/connection_limits.h"

namespace {

// The routine name under which a failed reading of the head-office menu is logged.
const QString kErrorName = QStringLiteral("fmSSPreview_Run");

// One caption per column of fgPreview, joined with '|': the store, the state, added / removed /
// changed for each of the five parts, then other lines, prices and last sent time. That gives 2 +
// 15 + 3 = 20 captions.
QString PreviewCaptions() {
  QStringList captions{QStringLiteral("分店別"), QStringLiteral("狀態")};
  for (SSChangePart part : {SSChangePart::Category, SSChangePart::Item, SSChangePart::SideItem,
                            SSChangePart::Note, SSChangePart::Material}) {
    const QString name = SSChangePartName(part);
    captions << QStringLiteral(">") + name + QStringLiteral("新增")
             << QStringLiteral(">") + name + QStringLiteral("刪除")
             << QStringLiteral(">") + name + QStringLiteral("修改");
  }
  captions << QStringLiteral(">其他異動") << QStringLiteral(">價格異動")
           << QStringLiteral("上次轉出時間");
  return captions.join(QLatin1Char('|'));
}

// The cells of a store's row after its state.
QStringList CountCells(const SSStorePreview& p) {
  // Counts mean something only when the store's earlier file was compared. For NoEarlierFile or
  // Failed every count cell stays blank, so a blank is never read as zero.
  const bool compared =
      p.status == SSPreviewStatus::Changed || p.status == SSPreviewStatus::Unchanged;
  QStringList cells;
  for (SSChangePart part : {SSChangePart::Category, SSChangePart::Item, SSChangePart::SideItem,
                            SSChangePart::Note, SSChangePart::Material}) {
    const SSChangeCount& c = p.counts[part];
    // Each part adds three cells in caption order (added, removed, changed). The five parts and
    // the three trailing cells make 18 cells, which SetRow writes from colFirstCount (2) to column
    // 19.
    for (int n : {c.added, c.removed, c.changed})
      cells << (compared ? QString::number(n) : QString());
  }
  cells << (compared ? QString::number(p.counts[SSChangePart::Other].total()) : QString())
        << (compared ? QString::number(p.counts.prices) : QString())
        << (p.sent.exists() ? SSSentTimeText(p.sent) : QString());
  return cells;
}

}  // namespace

fmSSPreview::fmSSPreview(const QString& ftpRoot, const QDate& useDate, const QStringList& stores,
                         const SSExportOptions& options, QWidget* parent)
    : QDialog(parent), ftpRoot_(ftpRoot), useDate_(useDate), stores_(stores), options_(options) {
  setObjectName(QStringLiteral("fmSSPreview"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setWindowTitle(QStringLiteral("預覽異動"));
  resize(TwipsToPixels(16000), TwipsToPixels(10000));

  lblHead = PageLabel(this,
                      QStringLiteral("生效日期: ") + DBDateDisp(useDate) +
                          QStringLiteral("  分店數: ") + QString::number(stores.size()) +
                          QStringLiteral("  (與各店上次轉出的SS檔比較, 不寫入任何檔案)"),
                      QStringLiteral("lblHead"));
  // The bar counts stores, so its range is 0 to the number of stores and "%v / %m" reads, for
  // example, "3 / 10".
  prgPreview = new QProgressBar(this);
  prgPreview->setObjectName(QStringLiteral("prgPreview"));
  prgPreview->setRange(0, int(stores.size()));
  prgPreview->setValue(0);
  prgPreview->setFormat(QStringLiteral("%v / %m"));
  cmdCancel = new QPushButton(QStringLiteral("取消"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setAutoDefault(false);
  // Cancel is enabled only while Run is going; Run turns it on and finish turns it off.
  cmdCancel->setEnabled(false);

  fgPreview = PageGrid(this, QStringLiteral("fgPreview"));
  fgPreview->setFormatString(PreviewCaptions());
  fgPreview->setFixedCols(1);
  fgPreview->setSelectionMode(FlexGrid::SelectionMode::ByRow);
  fgPreview->setEditable(false);
  lblDetail = PageLabel(this, QStringLiteral("雙擊分店可看異動明細"), QStringLiteral("lblDetail"));
  fgDetail = PageGrid(this, QStringLiteral("fgDetail"));
  // The first caption of a change line is dropped here, just as ShowDetail drops the first cell of
  // each line. The two must be dropped together or the columns shift by one.
  fgDetail->setFormatString(SSChangeLineCaptions().mid(1).join(QLatin1Char('|')));
  fgDetail->setFixedCols(0);
  fgDetail->setSelectionMode(FlexGrid::SelectionMode::ByRow);
  fgDetail->setEditable(false);

  cmdExit = new QPushButton(QStringLiteral("&Z結束"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  cmdExit->setAutoDefault(false);
  elaMsg = new StatusLine(this);
  elaMsg->setObjectName(QStringLiteral("elaMsg"));

  auto* progress = new QHBoxLayout;
  progress->addWidget(prgPreview, 1);
  progress->addWidget(cmdCancel);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(elaMsg, 1);
  bottom->addWidget(cmdExit);
  auto* box = new QVBoxLayout(this);
  box->addWidget(lblHead);
  box->addLayout(progress);
  box->addWidget(fgPreview, 3);
  box->addWidget(lblDetail);
  box->addWidget(fgDetail, 2);
  box->addLayout(bottom);

  connect(cmdCancel, &QPushButton::clicked, this, &fmSSPreview::cmdCancel_Click);
  connect(cmdExit, &QPushButton::clicked, this, &fmSSPreview::cmdExit_Click);
  connect(fgPreview, &FlexGrid::cellDoubleClicked, this, &fmSSPreview::fgPreview_DblClick);
}

// A second call while one is still running is refused. The lambda below is the single way out of a
// run, so every exit re-enables the buttons and reports in the status line.
bool fmSSPreview::Run() {
  if (running_) return false;
  running_ = true;
  cancelled_ = false;
  closeWanted_ = false;
  cmdCancel->setEnabled(true);
  cmdExit->setEnabled(false);
  previews_.clear();
  fgPreview->clearData();
  fgDetail->clearData();
  const auto finish = [this](const QString& text) {
    running_ = false;
    cmdCancel->setEnabled(false);
    cmdExit->setEnabled(true);
    fgPreview->autoSizeAll();
    DispElaMsg(elaMsg, text, 0);
    // running_ is cleared before close(), so closeEvent lets the window go. This happens when the
    // user closed it during the run.
    if (closeWanted_) close();
  };
  elaMsg->setText(QStringLiteral("讀取總部MENU..."));
  // Lets the status text paint before the head-office menu is read, which can take a while.
  QApplication::processEvents();
  read_ = preview_.Read(ftpRoot_, useDate_, options_);
  if (!read_) {
    LogError(kErrorName);
    finish(QStringLiteral("總部MENU無法讀取, 未預覽"));
    return false;
  }
  int changed = 0, unchanged = 0, noEarlier = 0, failed = 0;
  bool lost = false;
  // cancelled_ is tested only between stores, so the store under way is always finished and
  // listed.
  for (int i = 0; i < stores_.size() && !cancelled_; ++i) {
    elaMsg->setText(QStringLiteral("預覽") + stores_[i] + QStringLiteral("的MENU"));
    const SSStorePreview p = preview_.Store(stores_[i]);
    previews_.push_back(p);
    fgPreview->addRow({});
    const int row = fgPreview->rows() - 1;
    // The row remembers its index in previews_, so ShowDetail finds its preview by that index
    // rather than by the row's position.
    fgPreview->setRowData(row, int(previews_.size() - 1));
    SetRow(row, p);
    switch (p.status) {
      case SSPreviewStatus::Changed: ++changed; break;
      case SSPreviewStatus::Unchanged: ++unchanged; break;
      case SSPreviewStatus::NoEarlierFile: ++noEarlier; break;
      case SSPreviewStatus::Failed: ++failed; break;
    }
    prgPreview->setValue(i + 1);
    emit storePreviewed(i + 1, int(stores_.size()));
    // Handles pending clicks and close events, which is the only way Cancel, Exit or closing the
    // window can set cancelled_ during the loop.
    QApplication::processEvents();
    // A failed store is only fatal when the head-office connection itself has gone. The store just
    // read is still listed and counted before the loop stops.
    if (p.status == SSPreviewStatus::Failed && HQConnectionLost()) {
      lost = true;
      break;
    }
  }
  const int done = int(previews_.size());
  const QString counts = QStringLiteral("有異動 %1, 未異動 %2, 無上次轉出檔案 %3, 失敗 %4")
                             .arg(changed)
                             .arg(unchanged)
                             .arg(noEarlier)
                             .arg(failed);
  // Cancelling after the last store started is reported as complete, because done then equals the
  // number of stores.
  if (lost)
    finish(QStringLiteral("總部資料庫連線中斷, 預覽停止: 完成 %1 / %2 家分店; ")
               .arg(done)
               .arg(stores_.size()) +
           counts);
  else if (cancelled_ && done < stores_.size())
    finish(QStringLiteral("預覽已取消: 完成 %1 / %2 家分店; ").arg(done).arg(stores_.size()) + counts);
  else
    finish(QStringLiteral("預覽完成: %1 家分店; ").arg(done) + counts);
  // A cancelled run still returns true; only a lost connection, or the earlier unreadable menu,
  // gives false.
  return !lost;
}

void fmSSPreview::SetRow(int row, const SSStorePreview& p) {
  fgPreview->setTextMatrix(row, colStore, p.storeID);
  fgPreview->setTextMatrix(row, colStatus, SSPreviewStatusText(p));
  const QStringList cells = CountCells(p);
  for (int i = 0; i < cells.size(); ++i) fgPreview->setTextMatrix(row, colFirstCount + i, cells[i]);
}

void fmSSPreview::ShowDetail(int row) {
  // Refused while a run is going or when the menu was never read. Clicks on the caption rows or
  // past the last row are also ignored.
  if (running_ || !read_ || row < fgPreview->fixedRows() || row >= fgPreview->rows()) return;
  const int index = fgPreview->rowData(row).toInt();
  if (index < 0 || index >= int(previews_.size())) return;
  fgDetail->clearData();
  const QString storeID = previews_[size_t(index)].storeID;
  std::vector<SSChangeLine> lines;
  {
    BusyGuard busy(this);
    // The store's file composed again, its changes listed; its counts follow what is listed.
    previews_[size_t(index)] = preview_.Store(storeID, &lines);
  }
  const SSStorePreview& p = previews_[size_t(index)];
  // The summary row is refreshed too, since the new composition may give counts that differ from
  // those of the run.
  SetRow(row, p);
  switch (p.status) {
    case SSPreviewStatus::Failed:
      lblDetail->setText(storeID + QStringLiteral(": ") + SSPreviewStatusText(p));
      return;
    case SSPreviewStatus::NoEarlierFile:
      lblDetail->setText(storeID + QStringLiteral(": 沒有上次轉出的SS檔, ") + p.fileName +
                         QStringLiteral(" 的內容全部為新增"));
      return;
    case SSPreviewStatus::Unchanged:
    case SSPreviewStatus::Changed:
      break;
  }
  lblDetail->setText(storeID + QStringLiteral(" 的異動: ") + QString::number(lines.size()) +
                     QStringLiteral(" 筆 (與上次轉出的SS檔比較, 轉出時間 ") + SSSentTimeText(p.sent) +
                     QStringLiteral(")"));
  // Redraw is off while the lines are added, so the grid repaints once.
  fgDetail->setRedraw(false);
  for (const SSChangeLine& line : lines) fgDetail->addRow(SSChangeLineCells(storeID, line).mid(1));
  fgDetail->setRedraw(true);
  fgDetail->autoSizeAll();
}

void fmSSPreview::cmdCancel_Click() {
  // Only raises the flag; Run notices it before starting the next store.
  if (running_) cancelled_ = true;
}

void fmSSPreview::cmdExit_Click() {
  // While running, Exit behaves like Cancel and leaves the window open.
  if (running_) {
    cancelled_ = true;
    return;
  }
  close();
}

void fmSSPreview::fgPreview_DblClick(int row, int) { ShowDetail(row); }

// When the window is closed during a run, the close is refused now and repeated by finish once Run
// has stopped.
void fmSSPreview::closeEvent(QCloseEvent* event) {
  if (running_) {
    // Closing while the preview runs stops it; the window closes once it has stopped.
    cancelled_ = true;
    closeWanted_ = true;
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Escape during a run cancels it but, unlike closing the window, does not close it afterwards.
void fmSSPreview::reject() {
  if (running_) {
    cancelled_ = true;
    return;
  }
  QDialog::reject();
}

fmSSPreview* ShowSSPreview(QWidget* parent, const QString& ftpRoot, const QDate& useDate,
                           const QStringList& stores, const SSExportOptions& options) {
  // The window deletes itself when closed, so the returned pointer is usable only until then.
  auto* window = new fmSSPreview(ftpRoot, useDate, stores, options, parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowFlag(Qt::Window);
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
  // Shown and centred before Run, so the progress is visible. Run returns only when the preview
  // has ended, stopped or been cancelled.
  CenterForm(window);
  window->Run();
  return window;
}
