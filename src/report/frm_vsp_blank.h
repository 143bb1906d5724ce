#pragma once
// frmVSPBlank, the report preview (報表預覽畫面): the reports compose a document on it and copy
// their lines into the file grid; the window pages through the document, prints it and saves
// the file grid as comma-separated text or a spreadsheet, or the document as PDF.
#include <QDialog>
#include <QPrinter>
#include <QSizeF>
#include <functional>
#include <vector>

#include "report/report_document.h"
#include "report/report_layout.h"

class FlexGrid;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class ReportPageView;

// Composes a report on a document and its file grid for a page of the given width.
using ReportComposer = std::function<void(ReportDocument& doc, FlexGrid& fileGrid, int pageWidthTwips)>;

class frmVSPBlank : public QDialog {
 public:
  explicit frmVSPBlank(QWidget* parent = nullptr);
  ~frmVSPBlank() override;

  // Starts afresh: empty document on page 1 with the fresh page settings, zoom 80 %, file grid
  // of pvFGCols columns (100 when not given, i.e. < 1) and no rows. The save buttons for the
  // file grid are shown only when pvFGCols is given.
  void ResetPage(int pvFGCols = 0);
  // One row of the file grid from a table line or plain text.
  void AddFGLine(const QString& pvLine);
  // Ends the document: lays it out on the printer's page and shows page 1.
  void EndDoc();
  // Composes the report with composer for the printer's page and ends the document. When the
  // printer's paper changes (指定印表機) the report is composed again for the new page; a
  // report composed on document() directly is laid out again as it stands.
  void Compose(ReportComposer composer);
  // Shows the window over the whole screen, modally.
  void ShowReport();
  // The width of the printer's page, which the reports lay their text columns out by.
  int pageWidthTwips() const { return int(PrinterPageTwips().width()); }
  // The paper the pages shown are laid out on, in twips.
  QSizeF shownPageTwips() const { return pageTwips_; }

  ReportDocument& document() { return doc_; }
  FlexGrid& fileGrid() { return *fileGrid_; }
  // The printer the window prints on (the system's default until a report sets another).
  QPrinter& printer() { return printer_; }

  // The suggested output file name; when empty, the program's name followed by "報表輸出".
  QString fvHeader;

  int pageCount() const { return int(pages_.size()); }
  int currentPage() const { return current_; }  // 1-based; 0 without pages
  // Page fitted to the area; false at the plain 80 % zoom that ResetPage sets.
  bool pageFitZoom() const;
  QString pageCaption() const;

  // The toolbar.
  void cmdSetupPrinter_Click();
  void cmdFirst_Click();
  void cmdPrevious_Click();
  void cmdNext_Click();
  void cmdLast_Click();
  void cmdPrintPage_Click();
  void cmdPrint_Click();
  void cmdSaveDoc_Click();
  void cmdSaveXLS_Click();
  void cmdSavePDF_Click();
  void cmdExit_Click();
  void ToolbarBackground_Click();

  QPushButton* saveCsvButton() const { return cmdSaveDoc_; }
  QPushButton* saveXlsButton() const { return cmdSaveXLS_; }
  QPushButton* printButton() const { return cmdPrint_; }
  QFrame* toolbar() const { return toolbar_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowPage(int page);
  // The document on the printer's page as it is now, the page shown kept where it can be.
  void LayOutAgain();
  QSizeF PrinterPageTwips() const;
  QString SuggestedPath() const;
  QString AskSavePath(const QString& filter) const;
  bool Print(int fromPage, int toPage);

  ReportDocument doc_;
  ReportComposer composer_;
  std::vector<ReportPage> pages_;
  QSizeF pageTwips_;
  int current_ = 0;
  QPrinter printer_;
  FlexGrid* fileGrid_ = nullptr;
  QFrame* toolbar_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  ReportPageView* view_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QPushButton* cmdSaveDoc_ = nullptr;
  QPushButton* cmdSaveXLS_ = nullptr;
  QPushButton* cmdPrint_ = nullptr;
};
