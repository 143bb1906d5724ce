// The table format line of the printed reports: columns, widths in twips and alignment.
#include <gtest/gtest.h>

#include "report/report_document.h"
#include "report/table_format.h"

namespace {

// One table format string with the width in twips and the alignment expected for each column, in
// column order; widths and alignments must have the same length.
struct FormatCase {
  const char* format;
  std::vector<int> widths;
  std::vector<Qt::Alignment> alignments;
};

class TableFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TableFormatTest, GivesColumnsWidthsAndAlignment) {
  const FormatCase& c = GetParam();
  const std::vector<ReportColumn> columns = ParseTableFormat(QString::fromUtf8(c.format));
  // The sizes are asserted first so that indexing c.widths[i] and c.alignments[i] in the loop
  // stays in range.
  ASSERT_EQ(columns.size(), c.widths.size()) << c.format;
  for (size_t i = 0; i < columns.size(); ++i) {
    EXPECT_EQ(columns[i].widthTwips, c.widths[i]) << c.format << " column " << i;
    EXPECT_EQ(columns[i].alignment, c.alignments[i]) << c.format << " column " << i;
  }
}

// Short names so that each expected alignment list fits on one line of the case table.
const Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight, C = Qt::AlignHCenter;

// '>' gives right, '<' left and '^' centre alignment; a column with no sign is left-aligned.
// Spaces around the sign and the number are ignored, a missing ";" at the end is accepted, and an
// empty format gives no columns.
INSTANTIATE_TEST_SUITE_P(
    Formats, TableFormatTest,
    ::testing::Values(
        FormatCase{">600|>600|<2600;", {600, 600, 2600}, {R, R, L}},
        FormatCase{"<2500|<350|>500;", {2500, 350, 500}, {L, L, R}},
        FormatCase{"<1900|<350|>500|>500|>500;", {1900, 350, 500, 500, 500}, {L, L, R, R, R}},
        FormatCase{"<2500|>500;", {2500, 500}, {L, R}},
        FormatCase{"^800;", {800}, {C}},
        FormatCase{"1000|>200", {1000, 200}, {L, R}},   // no sign, no closing ";"
        FormatCase{"<|>x;", {0, 0}, {L, R}},            // unreadable widths keep the column
        FormatCase{" > 700 |< 300 ;", {700, 300}, {R, L}},
        FormatCase{"", {}, {}}));

// ';' ends a row and '|' separates cells. Empty cells are kept, so "3||乙" gives three cells and
// "品名|||;" gives four. Text without separators is one row, and a null string gives no rows.
// SplitTableLine splits a single line into its cells.
TEST(TableLineTest, SplitsRowsAndCells) {
  const auto rows = SplitTableRows(QStringLiteral("1|2|甲;3||乙;"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (QStringList{"1", "2", "甲"}));
  EXPECT_EQ(rows[1], (QStringList{"3", "", "乙"}));
  EXPECT_EQ(SplitTableRows(QStringLiteral("品名|||;")).front(), (QStringList{"品名", "", "", ""}));
  EXPECT_EQ(SplitTableRows(QStringLiteral("no separator")).size(), 1u);
  EXPECT_TRUE(SplitTableRows(QString()).empty());
  EXPECT_EQ(SplitTableLine(QStringLiteral("a|b;")), (QStringList{"a", "b"}));
  EXPECT_EQ(SplitTableLine(QStringLiteral("title")), (QStringList{"title"}));
}

// The first table gets an empty header, and its fifth argument comes back as bodyShade. The second
// table gets a header and true as its append flag. Both take the font size of 8 set before them.
TEST(ReportDocumentTest, TableTakesHeaderShadingAppendAndCurrentFont) {
  ReportDocument doc;
  doc.clear();
  doc.setFontSize(8);
  doc.table(QStringLiteral(">600|>600|<2600;"), QString(), QStringLiteral("類別|項次|名稱;"),
            kNoShade, kReportYellow);
  doc.table(QStringLiteral(">600|>600|<2600;"), QStringLiteral("類別|項次|名稱;"),
            QStringLiteral("1|2|牛肉麵;"), kNoShade, kNoShade, true);
  ASSERT_EQ(doc.blocks().size(), 2u);
  const ReportTable& first = doc.blocks()[0].table;
  EXPECT_TRUE(first.header.isEmpty());
  EXPECT_EQ(first.bodyShade, kReportYellow);
  EXPECT_FALSE(first.append);
  EXPECT_EQ(first.font.points, 8);
  const ReportTable& second = doc.blocks()[1].table;
  EXPECT_EQ(second.header, (QStringList{"類別", "項次", "名稱"}));
  EXPECT_TRUE(second.append);
  ASSERT_EQ(second.rows.size(), 1u);
  EXPECT_EQ(second.rows[0][2], QStringLiteral("牛肉麵"));
}

// clear resets more than the blocks. Font, alignment and margins go back to their defaults too,
// including the left margin that was changed after the paragraph was added: the default ReportFont
// is 細明體, alignment is left, the top margin is 1200 and the bottom margin 1000.
TEST(ReportDocumentTest, ClearRestoresThePageSettings) {
  ReportDocument doc;
  doc.setFontName(QStringLiteral("Arial"));
  doc.setFontBold(true);
  doc.setAlignment(Qt::AlignHCenter);
  doc.paragraph(QStringLiteral("x"));
  doc.setMarginLeft(500);
  doc.clear();
  EXPECT_TRUE(doc.isEmpty());
  EXPECT_EQ(doc.font(), ReportFont{});
  EXPECT_EQ(doc.font().family, QStringLiteral("細明體"));
  EXPECT_EQ(doc.alignment(), Qt::AlignLeft);
  EXPECT_EQ(doc.margins().top, 1200);
  EXPECT_EQ(doc.margins().bottom, 1000);
}

}  // namespace
