// The department check composed for a page: title, yellow header, rows, text columns, file grid.
#include <gtest/gtest.h>

#include "common/flexgrid.h"
#include "report/kptype_check.h"
#include "report/report_document.h"
#include "report/report_layout.h"

namespace {

// Tests call ComposeKPTypeCheck with generated items and check the title, margins, text-column
// blocks, tables and file grid. The last test lays the document out on an A4 page with
// LayoutReport and counts header cells per page. Items(n) makes rows of category, item number and
// name. Title returns the first paragraph block, or a static empty paragraph when there is none.
std::vector<QStringList> Items(int n) {
  std::vector<QStringList> items;
  for (int i = 1; i <= n; ++i)
    items.push_back({QStringLiteral("%1").arg(1 + i / 50), QStringLiteral("%1").arg(i),
                     QStringLiteral("品項%1").arg(i)});
  return items;
}

const ReportParagraph& Title(const ReportDocument& doc) {
  for (const ReportBlock& b : doc.blocks())
    if (b.kind == ReportBlock::Kind::Paragraph) return b.paragraph;
  // Static, so the reference returned stays valid after the call.
  static ReportParagraph none;
  return none;
}

TEST(KPTypeCheckTest, WidePageHasTwoColumnsAndALeftTitle) {
  ReportDocument doc;
  FlexGrid grid;
  ComposeKPTypeCheck(doc, grid, QStringLiteral("K1"), Items(3), 11906);
  EXPECT_EQ(Title(doc).text, QStringLiteral("品項部門檢查 (K1)"));
  EXPECT_EQ(Title(doc).font.points, 12);
  EXPECT_EQ(Title(doc).alignment, Qt::AlignLeft);
  // At 11906 twips both margins are 500.
  EXPECT_EQ(doc.margins().left, 500);
  EXPECT_EQ(doc.margins().right, 500);
  ASSERT_FALSE(doc.blocks().empty());
  // The document opens with a two-column block and closes with a block back to one column.
  EXPECT_EQ(doc.blocks().front().kind, ReportBlock::Kind::TextColumns);
  EXPECT_EQ(doc.blocks().front().twips, 2);
  EXPECT_EQ(doc.blocks().back().kind, ReportBlock::Kind::TextColumns);
  EXPECT_EQ(doc.blocks().back().twips, 1);

  // Five rows: title, header and three items, over four columns.
  ASSERT_EQ(grid.rows(), 5);
  EXPECT_EQ(grid.cols(), 4);
  EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("品項部門檢查 (K1)"));
  EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("項次"));
  EXPECT_EQ(grid.textMatrix(4, 2), QStringLiteral("品項3"));
}

TEST(KPTypeCheckTest, NarrowPageHasOneColumnAndACentredTitle) {
  ReportDocument doc;
  FlexGrid grid;
  // At 5000 twips the page is narrow enough for one column and a centred title.
  ComposeKPTypeCheck(doc, grid, QStringLiteral("K2"), Items(1), 5000);
  EXPECT_EQ(Title(doc).alignment, Qt::AlignHCenter);
  EXPECT_EQ(doc.blocks().front().twips, 1);
}

TEST(KPTypeCheckTest, ComposedAgainStartsAfresh) {
  ReportDocument doc;
  FlexGrid grid;
  ComposeKPTypeCheck(doc, grid, QStringLiteral("K1"), Items(10), 11906);
  // A second compose replaces the first: four rows are the title, the header and two items.
  ComposeKPTypeCheck(doc, grid, QStringLiteral("K2"), Items(2), 11906);
  EXPECT_EQ(grid.rows(), 4);
  EXPECT_EQ(Title(doc).text, QStringLiteral("品項部門檢查 (K2)"));
}

TEST(KPTypeCheckTest, SeparatorsInTheCodeAndNamesStayInTheirCells) {
  ReportDocument doc;
  FlexGrid grid;
  ComposeKPTypeCheck(doc, grid, QStringLiteral("K|;"),
                     {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("牛|肉;麵")},
                      {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("湯;")}},
                     11906);
  ASSERT_EQ(grid.rows(), 4);
  EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("品項部門檢查 (K|;)"));
  // The title, separators and all, fills only the first cell.
  EXPECT_EQ(grid.textMatrix(0, 1), QString());
  EXPECT_EQ(grid.textMatrix(2, 2), QStringLiteral("牛|肉;麵"));
  EXPECT_EQ(grid.textMatrix(2, 3), QString());
  EXPECT_EQ(grid.textMatrix(3, 2), QStringLiteral("湯;"));
  std::vector<QStringList> rows;
  for (const ReportBlock& b : doc.blocks())
    if (b.kind == ReportBlock::Kind::Table) rows.insert(rows.end(), b.table.rows.begin(), b.table.rows.end());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], (QStringList{"1", "2", "牛|肉;麵"}));
  EXPECT_EQ(rows[2], (QStringList{"1", "3", "湯;"}));
}

TEST(KPTypeCheckTest, ManyItemsGiveHeaderOnEveryPageAndColumn) {
  ReportDocument doc;
  FlexGrid grid;
  ComposeKPTypeCheck(doc, grid, QStringLiteral("K1"), Items(300), 11906);
  // A4 portrait in twips: 11906 × 16838.
  const std::vector<ReportPage> pages = LayoutReport(doc, QSizeF(11906, 16838));
  ASSERT_GE(pages.size(), 2u);
  for (size_t p = 0; p < pages.size(); ++p) {
    int headers = 0;
    for (const ReportPageItem& item : pages[p].items)
      if (item.kind == ReportPageItem::Kind::Text && item.text == QStringLiteral("名稱")) ++headers;
    // Both text columns of a full page start with the header.
    if (p + 1 < pages.size()) EXPECT_EQ(headers, 2) << "page " << p + 1;
    else EXPECT_GE(headers, 1) << "page " << p + 1;
  }
}

}  // namespace
