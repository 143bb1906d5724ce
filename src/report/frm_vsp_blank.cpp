/*
 * Implements the report preview dialog. A report either composes through Compose, which keeps the
 * composer, or writes to document() and calls EndDoc. Both paths lay the document out into pages_
 * on the printer's paper and show page 1. ShowPage is the one place that sets current_, the view
 * and the page label. The toolbar pages through pages_, prints doc_, or saves the hidden file grid
 * or the document. ResetPage comes before a new report, since it clears document, composer, pages
 * and file grid together.
 */
#include "report/frm_vsp_blank.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "common/app_settings.h"
#include "common/choosers.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_modal.h"
#include "report/report_file_grid.h"
#include "report/report_page_view.h"
#include "report/report_painter.h"

namespace {

// Qt gives page sizes in points and the reports work in twips, at 20 twips per point: an A4 width
// of 595 points becomes 11900 twips.
constexpr double kTwipsPerPoint = 20;
constexpr int kPreviewZoom = 80;

QPushButton* AddButton(QHBoxLayout* bar, const QString& caption, const QString& tip = QString()) {
  auto* b = new QPushButton(caption);
  if (!tip.isEmpty()) b->setToolTip(tip);
  b->setFocusPolicy(Qt::NoFocus);
  bar->addWidget(b);
  return b;
}

// The message for an output file that cannot be written: a plain box, OK only, no title.
void CannotOpenOutput(const QString& path) {
  SureMsg(QStringLiteral("無法開啟輸出檔:") + QDir::toNativeSeparators(path), QStringLiteral("N"),
          QString());
}

// Page turns and printing: an unexpected error is told in the box of the error logger that
// asks whether to go on.
template <typename Fn>
void RunAsking(const QString& routine, Fn&& body) {
  // The lambda always returns true, so the only outcome left to RunLoggedBy is an error raised
  // inside body, which goes to LogErrorAnswer.
  RunLoggedBy(routine, false, LogErrorAnswer, [&] {
    body();
    return true;
  });
}

}  // namespace

frmVSPBlank::frmVSPBlank(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmVSPBlank"));
  setWindowTitle(QStringLiteral("報表預覽畫面"));
  setWindowState(windowState() | Qt::WindowMaximized);

  toolbar_ = new QFrame;
  toolbar_->setObjectName(QStringLiteral("Toolbar"));
  toolbar_->setFrameShape(QFrame::StyledPanel);
  // The dialog watches the toolbar frame's events, so a press on its bare background reaches
  // eventFilter and toggles the fit.
  toolbar_->installEventFilter(this);
  auto* bar = new QHBoxLayout(toolbar_);
  auto* cmdSetupPrinter = AddButton(bar, QStringLiteral("指定印表機"));
  auto* cmdFirst = AddButton(bar, QStringLiteral("|<"), QStringLiteral("第一頁"));
  auto* cmdPrevious = AddButton(bar, QStringLiteral("<"), QStringLiteral("上一頁"));
  pageLabel_ = new QLabel;
  pageLabel_->setObjectName(QStringLiteral("lblPage"));
  pageLabel_->setMinimumWidth(80);
  pageLabel_->setAlignment(Qt::AlignCenter);
  // The label lets mouse presses fall through to the toolbar behind it, so clicking the page
  // number also toggles the fit.
  pageLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
  bar->addWidget(pageLabel_);
  auto* cmdNext = AddButton(bar, QStringLiteral(">"), QStringLiteral("下一頁"));
  auto* cmdLast = AddButton(bar, QStringLiteral(">|"), QStringLiteral("最後一頁"));
  bar->addSpacing(20);
  cmdSaveXLS_ = AddButton(bar, QStringLiteral("存檔XLS"));
  cmdSaveDoc_ = AddButton(bar, QStringLiteral("存檔CSV"));
  auto* cmdSavePDF = AddButton(bar, QStringLiteral("存檔PDF"));
  auto* cmdPrintPage = AddButton(bar, QStringLiteral("列印本頁"));
  cmdPrint_ = AddButton(bar, QStringLiteral("&P 列印"));
  auto* cmdExit = AddButton(bar, QStringLiteral("離開"));
  bar->addStretch(1);

  connect(cmdSetupPrinter, &QPushButton::clicked, this, [this] { cmdSetupPrinter_Click(); });
  connect(cmdFirst, &QPushButton::clicked, this, [this] { cmdFirst_Click(); });
  connect(cmdPrevious, &QPushButton::clicked, this, [this] { cmdPrevious_Click(); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
  connect(cmdLast, &QPushButton::clicked, this, [this] { cmdLast_Click(); });
  connect(cmdSaveXLS_, &QPushButton::clicked, this, [this] { cmdSaveXLS_Click(); });
  connect(cmdSaveDoc_, &QPushButton::clicked, this, [this] { cmdSaveDoc_Click(); });
  connect(cmdSavePDF, &QPushButton::clicked, this, [this] { cmdSavePDF_Click(); });
  connect(cmdPrintPage, &QPushButton::clicked, this, [this] { cmdPrintPage_Click(); });
  connect(cmdPrint_, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

  view_ = new ReportPageView;
  scroll_ = new QScrollArea;
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setWidget(view_);

  // The file grid is a hidden child; it only collects rows for the CSV and spreadsheet files.
  fileGrid_ = new FlexGrid(this);
  fileGrid_->setObjectName(QStringLiteral("fgFile"));
  fileGrid_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(toolbar_);
  layout->addWidget(scroll_, 1);

  // Sets up the empty state every member relies on before a report arrives: no pages, zoom 80 %
  // and an empty file grid.
  ResetPage();
}

frmVSPBlank::~frmVSPBlank() = default;

void frmVSPBlank::ResetPage(int pvFGCols) {
  RunLoggedBy(QStringLiteral("frmVSPBlank_ResetPage"), false, LogErrorQuiet, [&] {
    doc_.clear();
    // The composer is dropped so that a later printer change does not compose the previous report
    // again onto the new document.
    composer_ = nullptr;
    pages_.clear();
    current_ = 0;
    view_->setZoomPercent(kPreviewZoom);
    view_->setFitToArea(false);
    ResetFileGrid(*fileGrid_, pvFGCols);
    // With pvFGCols 0 both file-grid save buttons are hidden, because such a report fills no file
    // grid.
    cmdSaveDoc_->setVisible(pvFGCols > 0);
    cmdSaveXLS_->setVisible(pvFGCols > 0);
    ShowPage(0);
    return true;
  });
}

void frmVSPBlank::AddFGLine(const QString& pvLine) { AddFileGridLine(*fileGrid_, pvLine); }

QSizeF frmVSPBlank::PrinterPageTwips() const {
  const QSizeF page = printer_.pageLayout().fullRectPoints().size() * kTwipsPerPoint;
  // When the printer reports no paper size, the PDF page size stands in.
  return page.isEmpty() ? QSizeF(kReportPdfPageWidth, kReportPdfPageHeight) : page;
}

void frmVSPBlank::EndDoc() {
  pageTwips_ = PrinterPageTwips();
  // The page size is stored with the pages so the view draws them on the paper they were laid out
  // for.
  pages_ = LayoutReport(doc_, pageTwips_);
  ShowPage(pages_.empty() ? 0 : 1);
}

void frmVSPBlank::Compose(ReportComposer composer) {
  composer_ = std::move(composer);
  // The composer gets the page width before layout, so its narrow or wide choices, such as
  // ComposeBomCheck's 8000-twip threshold, match the paper.
  if (composer_) composer_(doc_, *fileGrid_, pageWidthTwips());
  EndDoc();
}

void frmVSPBlank::LayOutAgain() {
  // doc_ is not cleared here; the composer starts it afresh itself, as ComposeBomCheck does with
  // doc.clear() and ResetFileGrid.
  if (composer_) composer_(doc_, *fileGrid_, pageWidthTwips());
  pageTwips_ = PrinterPageTwips();
  pages_ = LayoutReport(doc_, pageTwips_);
  // Worked: when showing page 5 of 5 on new paper that yields 3 pages, the view clamps to page 3;
  // with no pages it shows page 0.
  ShowPage(pages_.empty() ? 0 : std::clamp(current_, 1, pageCount()));
}

void frmVSPBlank::ShowReport() {
  setWindowState(windowState() | Qt::WindowMaximized);
  RunPickerModal(this);
}

bool frmVSPBlank::pageFitZoom() const { return view_->fitToArea(); }

QString frmVSPBlank::pageCaption() const {
  return QStringLiteral("%1 / %2").arg(current_).arg(pageCount());
}

void frmVSPBlank::ShowPage(int page) {
  current_ = page;
  // Page numbers index pages_ from 1; 0 means no page and passes a null page to the view.
  view_->setPage(page > 0 ? &pages_[size_t(page - 1)] : nullptr, pageTwips_);
  // In fit mode the scroll area sizes the view to itself; otherwise the view keeps its size hint
  // and scrolls.
  scroll_->setWidgetResizable(view_->fitToArea());
  if (!view_->fitToArea()) view_->resize(view_->sizeHint());
  pageLabel_->setText(pageCaption());
}

void frmVSPBlank::cmdFirst_Click() {
  RunAsking(QStringLiteral("frmVSPBlank_cmdFirst_Click"), [&] {
    if (!pages_.empty()) ShowPage(1);
  });
}

void frmVSPBlank::cmdPrevious_Click() {
  RunAsking(QStringLiteral("frmVSPBlank_cmdPrevious_Click"), [&] {
    if (current_ > 1) ShowPage(current_ - 1);
  });
}

void frmVSPBlank::cmdNext_Click() {
  RunAsking(QStringLiteral("frmVSPBlank_cmdNext_Click"), [&] {
    if (current_ < pageCount()) ShowPage(current_ + 1);
  });
}

void frmVSPBlank::cmdLast_Click() {
  RunAsking(QStringLiteral("frmVSPBlank_cmdLast_Click"), [&] {
    if (!pages_.empty()) ShowPage(pageCount());
  });
}

bool frmVSPBlank::Print(int fromPage, int toPage) {
  // Without pages nothing is printed and no message appears; a PrintReport failure is shown with
  // its reason in a plain box.
  if (pages_.empty()) return false;
  QString error;
  if (PrintReport(doc_, printer_, fromPage, toPage, &error)) return true;
  SureMsg(QStringLiteral("列印失敗: ") + error, QStringLiteral("N"), QString());
  return false;
}

void frmVSPBlank::cmdSetupPrinter_Click() {
  RunAsking(QStringLiteral("frmVSPBlank_cmdSetupPrinter_Click"), [&] {
    if (pages_.empty()) return;
    PromptRequest r;
    r.kind = PromptKind::Printer;
    // The printer is passed by address, so the prompt can set up printer_ directly.
    r.extra.insert(QStringLiteral("printer"), QVariant::fromValue(static_cast<void*>(&printer_)));
    if (!prompts().ask(r).ok) return;
    LayOutAgain();  // the paper may have changed
    // Choosing a printer also prints the whole report right away.
    Print(0, 0);
  });
}

void frmVSPBlank::cmdPrintPage_Click() {
  RunAsking(QStringLiteral("frmVSPBlank_cmdPrintPage_Click"), [&] { Print(current_, current_); });
}

void frmVSPBlank::cmdPrint_Click() {
  // The button stays disabled under a wait cursor while printing, so clicks on it are ignored.
  // Both are restored after RunAsking returns, also after an error it caught.
  cmdPrint_->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RunAsking(QStringLiteral("frmVSPBlank_cmdPrint_Click"), [&] { Print(0, 0); });
  QApplication::restoreOverrideCursor();
  cmdPrint_->setEnabled(true);
}

QString frmVSPBlank::SuggestedPath() const {
  QString name = fvHeader;
  // Worked: for a program file Pos.exe with no fvHeader, the name becomes "Pos報表輸出".
  if (name.isEmpty()) {
    name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
           QStringLiteral("報表輸出");
  }
  return WorkPath(name);
}

QString frmVSPBlank::AskSavePath(const QString& filter) const {
  return ShowSaveFile(const_cast<frmVSPBlank*>(this), filter, QString(), SuggestedPath());
}

void frmVSPBlank::cmdSaveDoc_Click() {
  RunLoggedVoid(QStringLiteral("frmVSPBlank_cmdSaveDoc_Click"), [&] {
    const QString path = AskSavePath(QStringLiteral("csv檔案(*.csv)|*.csv|所有檔案|*.*|"));
    if (path.isEmpty()) return;
    QString error;
    // The error text is not shown; every failure gives the same cannot-open message.
    if (!SaveFileGridCsv(*fileGrid_, path, &error)) CannotOpenOutput(path);
  });
}

// With the template "Report.xlsx" in the program's work folder (its folder, unless the data
// home lies elsewhere) the rows go into a copy of it, otherwise into a new spreadsheet.
void frmVSPBlank::cmdSaveXLS_Click() {
  RunLoggedVoid(QStringLiteral("frmVSPBlank_cmdSaveXLS_Click"), [&] {
    const QString path = AskSavePath(QStringLiteral("xlsx檔案(*.xlsx)|*.xlsx|所有檔案|*.*|"));
    if (path.isEmpty()) return;
    QCoreApplication::processEvents();  // let the screen settle once before the writing starts
    QString error;
    if (!SaveFileGridSpreadsheet(*fileGrid_, WorkFolder(), path, &error))
      CannotOpenOutput(path);
  });
}

void frmVSPBlank::cmdSavePDF_Click() {
  RunLoggedVoid(QStringLiteral("frmVSPBlank_cmdSavePDF_Click"), [&] {
    // The PDF is written from doc_, but it is only offered once the document has been laid out
    // into pages.
    if (pages_.empty()) return;
    const QString path = AskSavePath(QStringLiteral("pdf檔案(*.pdf)|*.pdf|所有檔案|*.*|"));
    if (path.isEmpty()) return;
    QString error;
    if (!WriteReportPdf(doc_, path, &error)) CannotOpenOutput(path);
  });
}

// Exit and Escape only hide the dialog, so its document and file grid stay available to the
// caller.
void frmVSPBlank::cmdExit_Click() { hide(); }

void frmVSPBlank::ToolbarBackground_Click() {
  view_->setFitToArea(!view_->fitToArea());
  // ShowPage runs again so the scroll area and the view size follow the new mode.
  ShowPage(current_);
}

bool frmVSPBlank::eventFilter(QObject* watched, QEvent* event) {
  if (watched == toolbar_ && event->type() == QEvent::MouseButtonPress) {
    ToolbarBackground_Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmVSPBlank::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    cmdExit_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}
