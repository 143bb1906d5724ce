// The report preview window: paging, closing, zoom, printing and the saved outputs.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QApplication>
#include <QMouseEvent>

#include "common/flexgrid.h"
#include "report/frm_vsp_blank.h"
#include "report/kptype_check.h"
#include "report/report_layout.h"
#include "support/scripted_prompts.h"

namespace {

// Tests drive frmVSPBlank through its click handlers and through synthetic key and mouse events.
// ComposeLongReport supplies a table long enough for three or more pages plus a two-row file grid.
// ScriptedPrompts records each dialog or message the window raises and supplies the answers, so
// printer, save and error paths run unattended. PaperChoice also changes the printer's paper when
// the printer dialog is asked. Printing is sent to PDF files in temporary folders, so results can
// be checked by file existence and size.
void PressKey(QWidget* w, int key) {
  // sendEvent delivers the event synchronously, so the window has handled the key before the call
  // returns.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

void ClickAt(QWidget* w, const QPoint& at) {
  // Only a press is sent, with the local point and its global position.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// A document of several pages: one table with enough rows for three A4 pages.
void ComposeLongReport(frmVSPBlank& w) {
  w.ResetPage(3);
  w.document().paragraph(QStringLiteral("品項部門檢查"));
  QString body;
  // 150 table lines of the form "1|i|品項i;", enough for at least three A4 pages.
  for (int i = 1; i <= 150; ++i) body += QStringLiteral("1|%1|品項%1;").arg(i);
  w.document().table(QStringLiteral(">600|>600|<2600;"), QStringLiteral("類別|項次|名稱;"), body);
  // The file grid is filled separately from the printed table: these two lines are its only rows.
  w.AddFGLine(QStringLiteral("類別|項次|名稱;"));
  w.AddFGLine(QStringLiteral("1|2|Joe's bowl;"));
  // EndDoc lays the document out and shows page 1.
  w.EndDoc();
}

}  // namespace

TEST(FrmVspBlank, StartsOnPageOneAtEightyPercentWithSaveButtonsOnlyForFileGridColumns) {
  frmVSPBlank w;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("報表預覽畫面"));
  EXPECT_EQ(w.pageCount(), 0);
  EXPECT_EQ(w.currentPage(), 0);
  // Before any document the window has no pages, no fit-to-page zoom, hidden save buttons and a
  // 100-column file grid.
  EXPECT_FALSE(w.pageFitZoom());
  EXPECT_FALSE(w.saveCsvButton()->isVisibleTo(&w));
  EXPECT_FALSE(w.saveXlsButton()->isVisibleTo(&w));
  EXPECT_EQ(w.fileGrid().cols(), 100);

  ComposeLongReport(w);
  EXPECT_GE(w.pageCount(), 3);
  EXPECT_EQ(w.currentPage(), 1);
  EXPECT_TRUE(w.saveCsvButton()->isVisibleTo(&w));
  EXPECT_TRUE(w.saveXlsButton()->isVisibleTo(&w));
  EXPECT_EQ(w.fileGrid().cols(), 3);
  EXPECT_EQ(w.fileGrid().rows(), 2);
  // The caption reads current page / page count, e.g. "1 / 3".
  EXPECT_EQ(w.pageCaption(), QStringLiteral("1 / %1").arg(w.pageCount()));

  // Without an argument, ResetPage clears the pages and the grid rows and hides the save buttons
  // again.
  w.ResetPage();  // the next report starts empty, without the save buttons
  EXPECT_EQ(w.pageCount(), 0);
  EXPECT_EQ(w.fileGrid().rows(), 0);
  EXPECT_FALSE(w.saveCsvButton()->isVisibleTo(&w));
}

TEST(FrmVspBlank, PageButtonsStopAtTheFirstAndLastPage) {
  frmVSPBlank w;
  ComposeLongReport(w);
  const int last = w.pageCount();
  ASSERT_GE(last, 3);
  enum Button { First, Previous, Next, Last };
  struct Case { int from; Button button; int expected; };
  // Each case gives the start page, the button and the page expected; Previous on page 1 and Next
  // on the last page leave the page unchanged.
  const Case cases[] = {
      {1, Previous, 1},           {1, Next, 2},        {2, Previous, 1},
      {last, Next, last},         {last, Previous, last - 1},
      {2, First, 1},              {1, Last, last},     {last, First, 1},
      {last, Last, last},         {1, First, 1},
  };
  for (const Case& c : cases) {
    // Reaches the start page from page 1 with Next, so it relies on Next moving one page at a
    // time.
    w.cmdFirst_Click();
    while (w.currentPage() < c.from) w.cmdNext_Click();
    ASSERT_EQ(w.currentPage(), c.from);
    switch (c.button) {
      case First: w.cmdFirst_Click(); break;
      case Previous: w.cmdPrevious_Click(); break;
      case Next: w.cmdNext_Click(); break;
      case Last: w.cmdLast_Click(); break;
    }
    EXPECT_EQ(w.currentPage(), c.expected) << "from page " << c.from << ", button " << c.button;
  }
}

TEST(FrmVspBlank, PageButtonsWithoutPagesDoNothing) {
  frmVSPBlank w;
  // With no document every paging button leaves the current page at 0.
  w.cmdFirst_Click();
  w.cmdNext_Click();
  w.cmdLast_Click();
  w.cmdPrevious_Click();
  EXPECT_EQ(w.currentPage(), 0);
}

TEST(FrmVspBlank, EscapeAndExitHideTheWindowKeepingTheDocument) {
  frmVSPBlank w;
  ComposeLongReport(w);
  w.show();
  ASSERT_TRUE(w.isVisible());
  // Escape only hides the window; the composed pages survive, as checked next.
  PressKey(&w, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_GE(w.pageCount(), 3);

  w.show();
  w.cmdExit_Click();
  EXPECT_FALSE(w.isVisible());
}

TEST(FrmVspBlank, ClickOnTheToolbarBackgroundTogglesTheZoom) {
  frmVSPBlank w;
  ComposeLongReport(w);
  w.show();
  // Clicks 5 px in from the toolbar's top-right corner, a point taken to be background rather than
  // a button.
  ClickAt(w.toolbar(), QPoint(w.toolbar()->width() - 5, 5));
  EXPECT_TRUE(w.pageFitZoom());
  // grab() forces a paint in the current zoom mode.
  w.grab();
  ClickAt(w.toolbar(), QPoint(w.toolbar()->width() - 5, 5));
  EXPECT_FALSE(w.pageFitZoom());
  w.grab();  // both zoom modes paint without trouble
}

TEST(FrmVspBlank, PrintsAllPagesOrThePageShownAndEnablesThePrintButtonAgain) {
  QTemporaryDir dir;
  frmVSPBlank w;
  // PDF output makes printing write a file that can be checked.
  w.printer().setOutputFormat(QPrinter::PdfFormat);
  ComposeLongReport(w);

  const QString all = dir.filePath(QStringLiteral("all.pdf"));
  w.printer().setOutputFileName(all);
  w.cmdPrint_Click();
  // After printing, the print button is enabled again and no override cursor is left behind.
  EXPECT_TRUE(w.printButton()->isEnabled());
  EXPECT_FALSE(QApplication::overrideCursor());

  const QString one = dir.filePath(QStringLiteral("one.pdf"));
  w.printer().setOutputFileName(one);
  // Page 2 alone must give a smaller PDF than the whole document.
  w.cmdNext_Click();
  w.cmdPrintPage_Click();
  ASSERT_TRUE(QFileInfo::exists(all));
  ASSERT_TRUE(QFileInfo::exists(one));
  EXPECT_LT(QFileInfo(one).size(), QFileInfo(all).size());
}

TEST(FrmVspBlank, PrinterChoicePrintsTheWholeDocumentOnlyWhenConfirmed) {
  QTemporaryDir dir;
  frmVSPBlank w;
  {
    // With no pages the printer dialog is never asked.
    ScriptedPrompts sp;  // no pages: no dialog
    w.cmdSetupPrinter_Click();
    EXPECT_TRUE(sp.asked.isEmpty());
  }
  w.printer().setOutputFormat(QPrinter::PdfFormat);
  ComposeLongReport(w);
  // Runs the cancelled case first, then the confirmed one, each to its own file.
  for (const bool confirmed : {false, true}) {
    const QString path = dir.filePath(confirmed ? QStringLiteral("yes.pdf") : QStringLiteral("no.pdf"));
    w.printer().setOutputFileName(path);
    ScriptedPrompts sp;
    sp.answer(confirmed);
    w.cmdSetupPrinter_Click();
    ASSERT_EQ(sp.asked.size(), 1);
    EXPECT_EQ(sp.asked[0].kind, PromptKind::Printer);
    // The prompt carries the window's own printer as a void* under the key "printer".
    EXPECT_EQ(sp.asked[0].extra.value(QStringLiteral("printer")).value<void*>(),
              static_cast<void*>(&w.printer()));
    // The document is printed only when the dialog is confirmed.
    EXPECT_EQ(QFileInfo::exists(path), confirmed);
  }
}

// The printer dialog, confirmed with another paper chosen in it.
class PaperChoice : public ScriptedPrompts {
 public:
  // Preset to confirm, so the window goes on as if the dialog's OK was pressed.
  explicit PaperChoice(const QPageSize& paper) : paper_(paper) { answer(true); }
  PromptAnswer ask(const PromptRequest& request) override {
    // Recovers the QPrinter from the request and sets the new paper before returning the scripted
    // answer.
    if (request.kind == PromptKind::Printer)
      static_cast<QPrinter*>(request.extra.value(QStringLiteral("printer")).value<void*>())
          ->setPageSize(paper_);
    return ScriptedPrompts::ask(request);
  }

 private:
  QPageSize paper_;
};

TEST(FrmVspBlank, AnotherPaperChosenForPrintingLaysThePreviewOutAgain) {
  QTemporaryDir dir;
  frmVSPBlank w;
  w.printer().setOutputFormat(QPrinter::PdfFormat);
  w.printer().setOutputFileName(dir.filePath(QStringLiteral("a6.pdf")));
  w.printer().setPageSize(QPageSize(QPageSize::A4));
  ComposeLongReport(w);
  const int a4Pages = w.pageCount();
  w.cmdNext_Click();
  PaperChoice choice{QPageSize(QPageSize::A6)};
  w.cmdSetupPrinter_Click();
  // Points times 20 gives twips, the unit of shownPageTwips.
  const QSizeF a6 = QPageSize(QPageSize::A6).sizePoints() * 20.0;
  EXPECT_NEAR(w.shownPageTwips().width(), a6.width(), 1);
  // The page count must equal a fresh layout at the size now shown.
  EXPECT_EQ(size_t(w.pageCount()), LayoutReport(w.document(), w.shownPageTwips()).size());
  EXPECT_GT(w.pageCount(), a4Pages);
  // The page shown before the change, page 2, stays shown after the relayout.
  EXPECT_EQ(w.currentPage(), 2);  // the page shown stays
  EXPECT_EQ(w.pageCaption(), QStringLiteral("2 / %1").arg(w.pageCount()));
  EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("a6.pdf"))));
}

TEST(FrmVspBlank, AReportComposedForThePageIsComposedAgainForTheNewPaper) {
  QTemporaryDir dir;
  frmVSPBlank w;
  w.printer().setOutputFormat(QPrinter::PdfFormat);
  w.printer().setOutputFileName(dir.filePath(QStringLiteral("narrow.pdf")));
  w.printer().setPageSize(QPageSize(QPageSize::A4));
  // Uses the department check's column count, so the grid matches ComposeKPTypeCheck.
  w.ResetPage(kKPTypeCheckColumns);
  std::vector<int> widths;
  // Compose keeps the composer and calls it with the page width; recording each width shows when
  // it is called again.
  w.Compose([&widths](ReportDocument& doc, FlexGrid& grid, int width) {
    widths.push_back(width);
    ComposeKPTypeCheck(doc, grid, QStringLiteral("K"), {{"1", "1", QStringLiteral("牛肉麵")}}, width);
  });
  ASSERT_EQ(widths.size(), 1u);
  // On A4 the department check opens with two text columns.
  EXPECT_EQ(w.document().blocks().front().twips, 2);  // two text columns on A4
  // An 80 mm receipt roll.
  PaperChoice choice{QPageSize(QSizeF(80, 200), QPageSize::Millimeter)};
  w.cmdSetupPrinter_Click();
  ASSERT_EQ(widths.size(), 2u);
  EXPECT_LT(widths[1], 5000);
  EXPECT_EQ(w.document().blocks().front().twips, 1);  // one text column, title centred
  // Three rows (title, header, one item). Composing on top of the old grid would give six.
  EXPECT_EQ(w.fileGrid().rows(), 3);  // the file grid composed afresh, not twice
  EXPECT_EQ(w.pageCount(), 1);
  EXPECT_NEAR(w.shownPageTwips().width(), widths[1], 1);

  // ResetPage drops the composer, so the next paper change must not call it; widths stays at two
  // entries.
  w.ResetPage();  // the next report is not composed by this one's composer
  PaperChoice again{QPageSize(QPageSize::A4)};
  w.cmdSetupPrinter_Click();
  EXPECT_EQ(widths.size(), 2u);
}

TEST(FrmVspBlank, SavesAskForTheFileAndWriteNothingWhenCancelled) {
  QTemporaryDir dir;
  frmVSPBlank w;
  // fvHeader supplies the default file name in the save dialog.
  w.fvHeader = QStringLiteral("部門檢查");
  ComposeLongReport(w);
  struct Case { void (frmVSPBlank::*click)(); QString filter; QString file; };
  const Case cases[] = {
      {&frmVSPBlank::cmdSaveDoc_Click, QStringLiteral("csv檔案(*.csv)|*.csv|所有檔案|*.*|"),
       QStringLiteral("r.csv")},
      {&frmVSPBlank::cmdSaveXLS_Click, QStringLiteral("xlsx檔案(*.xlsx)|*.xlsx|所有檔案|*.*|"),
       QStringLiteral("r.xlsx")},
      {&frmVSPBlank::cmdSavePDF_Click, QStringLiteral("pdf檔案(*.pdf)|*.pdf|所有檔案|*.*|"),
       QStringLiteral("r.pdf")},
  };
  for (const Case& c : cases) {
    const QString path = dir.filePath(c.file);
    {
      ScriptedPrompts sp;
      // no() cancels the dialog, so no file may appear.
      sp.no();  // cancelled
      (w.*c.click)();
      ASSERT_EQ(sp.asked.size(), 1) << c.file.toStdString();
      EXPECT_EQ(sp.asked[0].kind, PromptKind::SaveFile);
      EXPECT_EQ(sp.asked[0].filter, c.filter);
      EXPECT_EQ(QFileInfo(sp.asked[0].defaultText).fileName(), QStringLiteral("部門檢查"));
      EXPECT_FALSE(QFileInfo::exists(path));
    }
    {
      ScriptedPrompts sp;
      sp.answer(true, path);
      (w.*c.click)();
      // A successful save raises no message after the file dialog.
      EXPECT_EQ(sp.asked.size(), 1) << c.file.toStdString();  // no message
      EXPECT_TRUE(QFileInfo::exists(path)) << c.file.toStdString();
    }
  }
  QFile csv(dir.filePath(QStringLiteral("r.csv")));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  // "Joe's bowl" exists only in a file-grid line, so the CSV is written from the file grid, not
  // from the printed table.
  EXPECT_TRUE(csv.readAll().contains("Joe's bowl"));
}

TEST(FrmVspBlank, AFolderThatCannotBeWrittenGivesThePlainMessage) {
  QTemporaryDir dir;
  frmVSPBlank w;
  ComposeLongReport(w);
  // A path below a plain file: the folder cannot exist, whoever runs the test.
  QFile blocker(dir.filePath(QStringLiteral("blocker")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  for (auto click : {&frmVSPBlank::cmdSaveDoc_Click, &frmVSPBlank::cmdSaveXLS_Click,
                     &frmVSPBlank::cmdSavePDF_Click}) {
    // This path cannot be created because blocker is a file, not a folder.
    const QString path = dir.filePath(QStringLiteral("blocker/r.out"));
    ScriptedPrompts sp;
    sp.answer(true, path);
    (w.*click)();
    // The second prompt is the failure message after the file dialog.
    ASSERT_EQ(sp.asked.size(), 2);
    EXPECT_EQ(sp.asked[1].kind, PromptKind::Sure);
    EXPECT_EQ(sp.asked[1].text, QStringLiteral("無法開啟輸出檔:") + path);
    EXPECT_TRUE(sp.asked[1].title.isEmpty());
    // A plain message: exact text, no title and no Cancel button.
    EXPECT_FALSE(sp.asked[1].askCancel);
    EXPECT_FALSE(QFileInfo::exists(path));
  }
}

TEST(FrmVspBlank, WithoutAPrinterPrintingSaysSoAndTheWindowStaysUsable) {
  // Only where no printer is installed: elsewhere this would really print.
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
  frmVSPBlank w;
  ComposeLongReport(w);
  ScriptedPrompts sp;
  w.cmdPrint_Click();
  w.cmdPrintPage_Click();
  // One failure message per print attempt.
  ASSERT_EQ(sp.asked.size(), 2);
  for (const PromptRequest& r : sp.asked) {
    EXPECT_EQ(r.kind, PromptKind::Sure);
    EXPECT_TRUE(r.text.startsWith(QStringLiteral("列印失敗"))) << r.text.toStdString();
  }
  // After a failed print the button is enabled, the cursor restored and paging still works.
  EXPECT_TRUE(w.printButton()->isEnabled());
  EXPECT_FALSE(QApplication::overrideCursor());
  w.cmdNext_Click();
  EXPECT_EQ(w.currentPage(), 2);
}
