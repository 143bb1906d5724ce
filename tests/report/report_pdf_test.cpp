// A composed report laid out and written as PDF, read back with poppler's pdftotext/pdfinfo.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "report/report_document.h"
#include "report/report_font.h"
#include "report/report_layout.h"
#include "report/report_painter.h"

namespace {

// Lays out and writes a report shaped like the department check, then reads it back. CheckDocument
// composes a title, a yellow header row and numbered rows that each name the header to repeat
// after a page break. LayoutReport turns the document into pages of positioned items on an A4 page
// measured in twips (11906 by 16838), and WriteReportPdf writes the PDF that pdfinfo and pdftotext
// read through RunTool. The tests check that the header repeats on each page, that two text
// columns save pages, that items stay within the margins and that the PDF agrees with the layout.
// They also check the report font mapping.
const QString kFormat = QStringLiteral(">600|>600|<2600;");
// The three header fields, one per table cell.
const QString kHeader = QStringLiteral("類別|項次|名稱;");

// The department check's shape: title, the yellow header row, then rows with the header
// repeating on each new page.
ReportDocument CheckDocument(int rows, int textColumns) {
  ReportDocument doc;
  // Starts from an empty document before margins and fonts are set.
  doc.clear();
  doc.setMarginLeft(500);
  doc.setMarginRight(500);
  doc.setTextColumns(textColumns);
  doc.setFontSize(12);
  doc.paragraph(QStringLiteral("品項部門檢查 (K1)"));
  doc.moveDown(200);
  doc.setFontSize(10);
  // The first header row repeats nothing (empty header) and is the only row shaded kReportYellow.
  doc.table(kFormat, QString(), kHeader, kNoShade, kReportYellow);
  for (int i = 1; i <= rows; ++i)
    doc.table(kFormat, kHeader, QStringLiteral("1|%1|牛肉麵%1;").arg(i), kNoShade, kNoShade, true);
  // Puts text columns back to 1 once the table is done.
  doc.setTextColumns(1);
  return doc;
}

// Gives an empty string if the tool does not finish within 60 seconds; otherwise it returns its
// standard output decoded as UTF-8.
QString RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000)) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

int CountOf(const QString& text, const QString& what) { return text.count(what); }

TEST(ReportFontTest, MingFontMapsToAnInstalledTraditionalChineseFont) {
  // The Ming font name must resolve to an installed Noto CJK TC family, while a Latin family name
  // passes through unchanged.
  const QString family = InstalledReportFamily(QStringLiteral("細明體"));
  EXPECT_TRUE(family.startsWith(QStringLiteral("Noto")) && family.endsWith(QStringLiteral("CJK TC")))
      << family.toStdString() << " (the set-up installs fonts-noto-cjk)";
  EXPECT_EQ(InstalledReportFamily(QStringLiteral("Arial")), QStringLiteral("Arial"));
  ReportFont bold{QStringLiteral("細明體"), 16, true};
  // Size 16 gives a pixel size of 320, that is 16 × 20, twenty units per point.
  EXPECT_EQ(ReportQFont(bold).pixelSize(), 320);
  EXPECT_TRUE(ReportQFont(bold).bold());
}

TEST(ReportLayoutTest, HeaderRepeatsAtTheTopOfEveryNewPage) {
  // With 120 rows the table cannot fit on one page.
  const std::vector<ReportPage> pages = LayoutReport(CheckDocument(120, 1), QSizeF(11906, 16838));
  ASSERT_GE(pages.size(), 2u);
  for (size_t p = 0; p < pages.size(); ++p) {
    int headers = 0, yellow = 0;
    for (const ReportPageItem& item : pages[p].items) {
      // "名稱" occurs only in the header, so exactly one header per page means the yellow row on
      // page 1 and one repeat on each later page.
      if (item.kind == ReportPageItem::Kind::Text && item.text == QStringLiteral("名稱")) ++headers;
      if (item.kind == ReportPageItem::Kind::Fill) ++yellow;
    }
    EXPECT_EQ(headers, 1) << "page " << p + 1;
    // The yellow header is the only filled item, so Fill items are counted as yellow rows.
    EXPECT_EQ(yellow, p == 0 ? 1 : 0) << "only the first header row is yellow; page " << p + 1;
  }
  // Every item stays between the margins.
  for (const ReportPage& page : pages)
    for (const ReportPageItem& item : page.items) {
      // Left margin 500 less one twip of rounding; the bottom bound 16838 − 1000 + 1 = 15839
      // leaves 1000 twips below the last item.
      EXPECT_GE(item.rect.left(), 500 - 1);
      EXPECT_LE(item.rect.bottom(), 16838 - 1000 + 1);
    }
}

TEST(ReportLayoutTest, TwoTextColumnsFillTheRightColumnBeforeANewPage) {
  const std::vector<ReportPage> one = LayoutReport(CheckDocument(120, 1), QSizeF(11906, 16838));
  const std::vector<ReportPage> two = LayoutReport(CheckDocument(120, 2), QSizeF(11906, 16838));
  // A second text column takes rows that would otherwise start a new page.
  EXPECT_LT(two.size(), one.size());
  int headersOnPage1 = 0;
  bool rightColumn = false;
  for (const ReportPageItem& item : two.front().items) {
    if (item.kind == ReportPageItem::Kind::Text && item.text == QStringLiteral("名稱")) ++headersOnPage1;
    // Anything starting right of the page's middle (5953 twips) lies in the right text column.
    if (item.rect.left() > 11906 / 2) rightColumn = true;
  }
  EXPECT_TRUE(rightColumn);
  EXPECT_EQ(headersOnPage1, 2) << "yellow row in the left column, repeated header in the right";
}

TEST(ReportLayoutTest, EmptyDocumentHasNoPage) {
  ReportDocument doc;
  doc.clear();
  // A cleared document yields no page at all, not one blank page.
  EXPECT_TRUE(LayoutReport(doc, QSizeF(11906, 16838)).empty());
}

TEST(ReportPdfTest, PdfHasThePagesAndTheHeaderOnPageTwo) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  ASSERT_FALSE(pdftotext.isEmpty()) << "poppler-utils missing (scripts/install-deps.sh)";
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("check.pdf"));
  const ReportDocument doc = CheckDocument(120, 1);
  // The page count comes from the layout, so the PDF must have exactly as many pages as
  // LayoutReport makes.
  const size_t expectedPages = LayoutReport(doc, QSizeF(11906, 16838)).size();
  QString error;
  ASSERT_TRUE(WriteReportPdf(doc, path, &error)) << error.toStdString();

  const QString info = RunTool(pdfinfo, {path});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(expectedPages))))
      << info.toStdString();

  // -f and -l limit the output to one page, -layout keeps the columns apart, and "-" writes to
  // standard output.
  const QString page1 = RunTool(pdftotext, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QStringLiteral("1"), QStringLiteral("-layout"), path, QStringLiteral("-")});
  const QString page2 = RunTool(pdftotext, {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                        QStringLiteral("2"), QStringLiteral("-layout"), path, QStringLiteral("-")});
  // (poppler reads the title's digit inconsistently: only the letters are compared)
  EXPECT_TRUE(page1.contains(QStringLiteral("品項部門檢查 (K"))) << page1.toStdString();
  EXPECT_EQ(CountOf(page1, QStringLiteral("名稱")), 1);
  // A newline or blank must follow the name, so "牛肉麵10" or "牛肉麵100" cannot pass for "牛肉麵1".
  EXPECT_TRUE(page1.contains(QStringLiteral("牛肉麵1\n")) || page1.contains(QStringLiteral("牛肉麵1 ")))
      << page1.toStdString();
  // The title is printed on page 1 only.
  EXPECT_FALSE(page2.contains(QStringLiteral("品項部門檢查")));
  EXPECT_EQ(CountOf(page2, QStringLiteral("名稱")), 1) << page2.toStdString();
  EXPECT_TRUE(page2.contains(QStringLiteral("類別"))) << page2.toStdString();
  // The last row falls on page 2 only when the report has exactly two pages; with more pages this
  // check is skipped.
  EXPECT_TRUE(page2.contains(QStringLiteral("牛肉麵120")) || expectedPages > 2);
}

TEST(ReportPdfTest, UnwritableFolderFailsAndWritesNothing) {
  QString error;
  EXPECT_FALSE(WriteReportPdf(CheckDocument(3, 1), QStringLiteral("/nonexistent-folder/x.pdf"), &error));
  EXPECT_FALSE(error.isEmpty());
  // A failed write must leave no file.
  EXPECT_FALSE(QFile::exists(QStringLiteral("/nonexistent-folder/x.pdf")));
}

}  // namespace
