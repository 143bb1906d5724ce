// Saved PDF files read back with poppler: the characters written (not the radicals a CJK font
// shares glyphs with), and every cell's whole text inside its cell, for the longest names and
// numbers the menu's columns hold.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/flexgrid.h"
#include "report/bom_check.h"
#include "report/kptype_check.h"
#include "report/pdf_text_map.h"
#include "report/report_document.h"
#include "report/report_layout.h"
#include "report/report_painter.h"
#include "report/to_unicode_cmap.h"

namespace {

// Writes report PDFs and reads their text back with pdftotext. PdfText reads a whole page, or only
// an area given in twips by rendering at 1440 pixels per inch, so pixel and twip coordinates
// match. The fixture requires pdftotext and writes every document to r.pdf in its temporary
// folder. The last two tests compose real reports with the longest values their columns hold,
// check that each laid-out text line fits its width, and read each table cell back from the frame
// that CellRows finds for it. FixPdfTextMaps must leave a file without radicals byte for byte as
// it was and must fail on a file that is no PDF or is missing.
const QSizeF kA4(kReportPdfPageWidth, kReportPdfPageHeight);

// The text of one page, or of the part of it within area (twips from the top-left corner).
QString PdfText(const QString& path, int page, const QRectF& area = QRectF()) {
  QStringList args{QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                   QString::number(page)};
  // A null rectangle means the whole page, read with -layout; an area is cropped with -x, -y, -W
  // and -H instead.
  if (!area.isNull()) {
    // At 1440 pixels to the inch a pixel is a twip.
    args << QStringLiteral("-r") << QStringLiteral("1440") << QStringLiteral("-x")
         << QString::number(qRound(area.left())) << QStringLiteral("-y")
         << QString::number(qRound(area.top())) << QStringLiteral("-W")
         << QString::number(qRound(area.width())) << QStringLiteral("-H")
         << QString::number(qRound(area.height()));
  } else {
    args << QStringLiteral("-layout");
  }
  args << path << QStringLiteral("-");
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), args);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString WithoutBlanks(QString text) {
  // Removes every whitespace character, so a cell wrapped over two lines compares equal to its
  // unwrapped text.
  return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

bool HasRadical(const QString& text) {
  // Walks code points rather than UTF-16 units, so a character outside the basic plane is checked
  // whole.
  for (const char32_t cp : text.toUcs4())
    if (IsCjkRadical(cp)) return true;
  return false;
}

class ReportPdfTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "poppler-utils missing (scripts/install-deps.sh)";
  }
  // Every call overwrites the same r.pdf; EXPECT rather than ASSERT lets the path come back even
  // after a failed write, so the later checks still report.
  QString write(const ReportDocument& doc) {
    const QString path = dir.filePath(QStringLiteral("r.pdf"));
    QString error;
    EXPECT_TRUE(WriteReportPdf(doc, path, &error)) << error.toStdString();
    return path;
  }
  QTemporaryDir dir;
};

TEST_F(ReportPdfTextTest, TextReadsBackAsTheCharactersWritten) {
  ReportDocument doc;
  doc.setFontSize(12);
  doc.paragraph(QStringLiteral("品項部門檢查 (K)"));
  doc.setFontSize(10);
  // The header names come as a list and the rows as lists of cells.
  doc.table(QStringLiteral(">600|>600|<2600;"), QStringList{"類別", "項次", "名稱"},
            {{"1", "2", QStringLiteral("小炒")},
             {"1", "3", QStringLiteral("魚丸湯")},
             {"1", "4", QStringLiteral("排骨")}});
  doc.setFontBold(true);
  doc.paragraph(QStringLiteral("門小魚骨"));  // a second font of the same family
  const QString text = PdfText(write(doc), 1);
  for (const QString& written : {QStringLiteral("品項部門檢查"), QStringLiteral("小炒"),
                                 QStringLiteral("魚丸湯"), QStringLiteral("排骨"),
                                 QStringLiteral("門小魚骨")})
    EXPECT_TRUE(text.contains(written)) << written.toStdString() << "\n" << text.toStdString();
  // No extracted character may be a CJK radical.
  EXPECT_FALSE(HasRadical(text)) << text.toStdString();
}

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASCII-only document gives the map fixer nothing to change, so the file's bytes must stay
// identical.
TEST_F(ReportPdfTextTest, AFileWithoutRadicalsIsLeftAsItIsAndOneThatIsNoPdfIsAFailure) {
  ReportDocument doc;
  doc.paragraph(QStringLiteral("Report 2024"));
  const QString path = write(doc);
  const QByteArray written = Bytes(path);
  QString error;
  EXPECT_TRUE(FixPdfTextMaps(path, &error)) << error.toStdString();
  EXPECT_EQ(Bytes(path), written);

  const QString text = dir.filePath(QStringLiteral("text.pdf"));
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no pdf at all");
  }
  // Text that is no PDF must fail with a reason and must stay unchanged.
  EXPECT_FALSE(FixPdfTextMaps(text, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(Bytes(text), QByteArray("no pdf at all"));
  // Cleared, so the missing-file check must set a reason of its own.
  error.clear();
  EXPECT_FALSE(FixPdfTextMaps(dir.filePath(QStringLiteral("missing.pdf")), &error));
  EXPECT_FALSE(error.isEmpty());
}

// The cells of the table rows of the first page, row by row, as laid out.
std::vector<std::vector<QRectF>> CellRows(const ReportPage& page) {
  std::vector<std::vector<QRectF>> rows;
  for (const ReportPageItem& item : page.items) {
    if (item.kind != ReportPageItem::Kind::Frame) continue;
    if (rows.empty() || !qFuzzyCompare(rows.back().front().top() + 1, item.rect.top() + 1) ||
        item.rect.left() < rows.back().back().left())
      rows.emplace_back();
    rows.back().push_back(item.rect);
  }
  return rows;
}

// Every text line of the layout fits the place it is drawn in.
void ExpectEveryLineFits(const std::vector<ReportPage>& pages) {
  for (const ReportPage& page : pages)
    for (const ReportPageItem& item : page.items)
      if (item.kind == ReportPageItem::Kind::Text)
        EXPECT_LE(QFontMetricsF(item.font).horizontalAdvance(item.text), item.rect.width() + 1)
            << item.text.toStdString();
}

// Each cell of the rows holds its whole text within its frame (blanks and line breaks aside).
void ExpectCellsRead(const QString& path, const std::vector<std::vector<QRectF>>& cells,
                     const std::vector<QStringList>& expected, size_t firstRow) {
  // firstRow is the frame row where the expected rows begin; an expected row may list fewer cells
  // than the row has frames.
  ASSERT_GE(cells.size(), firstRow + expected.size());
  for (size_t r = 0; r < expected.size(); ++r) {
    const std::vector<QRectF>& row = cells[firstRow + r];
    ASSERT_GE(row.size(), size_t(expected[r].size())) << "row " << r;
    for (int c = 0; c < expected[r].size(); ++c)
      EXPECT_EQ(WithoutBlanks(PdfText(path, 1, row[size_t(c)])), WithoutBlanks(expected[r][c]))
          << "row " << r << " column " << c;
  }
}

const QString kLongName = QStringLiteral("門小魚骨").repeated(10);  // 40, as ItemName and MatName

TEST_F(ReportPdfTextTest, DepartmentCheckPrintsTheLongestNamesAndNumbersWhole) {
  // The smallest int in the first two columns and the largest in the second row, with a
  // 40-character name.
  const std::vector<QStringList> items = {
      {QStringLiteral("-2147483648"), QStringLiteral("-2147483648"), kLongName},
      {QStringLiteral("10001"), QStringLiteral("2147483647"), QStringLiteral("Joe's 牛肉麵 (大碗)")}};
  for (const int width : {kReportPdfPageWidth, 4000}) {  // two text columns, and one
    SCOPED_TRACE(width);
    ReportDocument doc;
    FlexGrid grid;
    // "KKKK" is the department shown in the title.
    ComposeKPTypeCheck(doc, grid, QStringLiteral("KKKK"), items, width);
    const std::vector<ReportPage> pages = LayoutReport(doc, kA4);
    // One page, so every cell can be read from page 1.
    ASSERT_EQ(pages.size(), 1u);
    ExpectEveryLineFits(pages);
    const QString path = write(doc);
    EXPECT_TRUE(PdfText(path, 1).contains(QStringLiteral("品項部門檢查 (KKKK)")));
    // Frame rows are the header, then the two items, from frame row 0.
    ExpectCellsRead(path, CellRows(pages.front()),
                    {{QStringLiteral("類別"), QStringLiteral("項次"), QStringLiteral("名稱")},
                     items[0], items[1]},
                    0);
  }
}

TEST_F(ReportPdfTextTest, MaterialListPrintsTheLongestNamesUnitsAndQuantitiesWhole) {
  const QString caption = QStringLiteral("特大碗特大碗特大碗特");  // Price1Cap holds 10
  const QString unit = QStringLiteral("公克公克公克公克公克");  // MatUnit holds 10
  const QString qty = QStringLiteral("-99999999999.9999");  // numeric(15,4)
  // One item holding two material lines: a short one and one with every field at its longest.
  const std::vector<BomCheckItem> items = {
      {kLongName, {{QStringLiteral("公克"), QStringLiteral("公克"), "12345", "1.5", "2"},
                   {kLongName, unit, qty, qty, qty}}}};
  for (const int width : {kReportPdfPageWidth, 7000}) {  // two text columns, and one
    SCOPED_TRACE(width);
    ReportDocument doc;
    FlexGrid grid;
    // The heading values: "1", the long name, and the three price captions.
    ComposeBomCheck(doc, grid, {"1", kLongName, caption, caption, caption}, items, width);
    const std::vector<ReportPage> pages = LayoutReport(doc, kA4);
    ASSERT_EQ(pages.size(), 1u);
    ExpectEveryLineFits(pages);
    const QString path = write(doc);
    // Blanks are removed so the category label and the name still match when the name wraps.
    EXPECT_TRUE(WithoutBlanks(PdfText(path, 1)).contains(QStringLiteral("類別：") + kLongName));
    // Frame rows: the heading (its second cell empty), the item's name, then the two material
    // lines.
    ExpectCellsRead(path, CellRows(pages.front()),
                    {{QStringLiteral("品名"), QString(), caption, caption, caption},
                     {kLongName},
                     {QStringLiteral("公克"), QStringLiteral("公克"), "12345", "1.5", "2"},
                     {kLongName, unit, qty, qty, qty}},
                    0);
  }
}

}  // namespace
