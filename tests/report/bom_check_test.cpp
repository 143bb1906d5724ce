// The material check list composed for a page: title lines, table widths by the price captions,
// item and material rows, text columns and margins by the page width, file grid.
#include <gtest/gtest.h>

#include "common/flexgrid.h"
#include "report/bom_check.h"
#include "report/report_document.h"

namespace {

// Tests check that ComposeBomCheck fills a ReportDocument and a FlexGrid from one category and its
// items at a given page width in twips. Each test composes both outputs, then reads them back.
// Blocks filters the document's blocks by kind, in document order, and GridRow collects one
// file-grid row across every column. The cases are three price captions on an 11906-twip page,
// separators inside names and captions, and two empty captions on a 7000-twip page.
std::vector<BomCheckItem> Items() {
  // Two items: 牛肉麵 with two materials (name, unit, three quantities; 鹽 has no unit) and Joe's 麵
  // with none. This gives one file-grid row per item and one per material.
  return {{QStringLiteral("牛肉麵"),
           {{QStringLiteral("麵條"), QStringLiteral("份"), "1", "1.5", "2"},
            {QStringLiteral("鹽"), QString(), "0.01", "0", "0"}}},
          {QStringLiteral("Joe's 麵"), {}}};
}

QStringList GridRow(const FlexGrid& grid, int r) {
  QStringList cells;
  // Reads up to grid.cols(), so the list always has one entry per grid column, empty texts
  // included.
  for (int c = 0; c < grid.cols(); ++c) cells << grid.textMatrix(r, c);
  return cells;
}

std::vector<const ReportBlock*> Blocks(const ReportDocument& doc, ReportBlock::Kind kind) {
  std::vector<const ReportBlock*> found;
  // Holds pointers into doc.blocks(), so they are only usable while doc lives and is not changed.
  for (const ReportBlock& b : doc.blocks())
    if (b.kind == kind) found.push_back(&b);
  return found;
}

TEST(BomCheckTest, ThreeCaptionsGiveFiveColumnsAndEveryLineInTheFileGrid) {
  ReportDocument doc;
  FlexGrid grid;
  const BomCheckCategory category{"1", QStringLiteral("麵食"), QStringLiteral("小"),
                                  QStringLiteral("中"), QStringLiteral("大")};
  // 11906 twips is the A4 width: 210 mm / 25.4 × 1440 ≈ 11906.
  ComposeBomCheck(doc, grid, category, Items(), 11906);

  const auto paragraphs = Blocks(doc, ReportBlock::Kind::Paragraph);
  ASSERT_EQ(paragraphs.size(), 2u);
  EXPECT_EQ(paragraphs[0]->paragraph.text, QStringLiteral("類別物料檢查表"));
  EXPECT_EQ(paragraphs[0]->paragraph.font.points, 16);
  EXPECT_TRUE(paragraphs[0]->paragraph.font.bold);
  EXPECT_EQ(paragraphs[0]->paragraph.alignment, Qt::AlignHCenter);
  EXPECT_EQ(paragraphs[1]->paragraph.text, QStringLiteral("類別：麵食"));
  EXPECT_EQ(paragraphs[1]->paragraph.font.points, 12);
  EXPECT_EQ(paragraphs[1]->paragraph.alignment, Qt::AlignLeft);

  const auto tables = Blocks(doc, ReportBlock::Kind::Table);
  ASSERT_EQ(tables.size(), 5u);  // the yellow header, two items, two materials
  const ReportTable& head = tables[0]->table;
  ASSERT_EQ(head.columns.size(), 5u);
  // With three captions the name column gets 1900. The layout cases give 2500 for one caption and
  // 2200 for two, and each caption column is 500 wide.
  EXPECT_EQ(head.columns[0].widthTwips, 1900);
  EXPECT_EQ(head.columns[1].widthTwips, 350);
  EXPECT_EQ(head.bodyShade, kReportYellow);
  // The second header cell stays empty; it sits over the unit column.
  EXPECT_EQ(head.rows.at(0), (QStringList{"品名", "", "小", "中", "大"}));
  EXPECT_EQ(head.font.points, 8);
  EXPECT_FALSE(head.font.bold);
  for (size_t i = 1; i < tables.size(); ++i) {
    // Every later table carries the yellow header row as its own header, so the header can be
    // repeated when the table breaks onto a new page.
    EXPECT_EQ(tables[i]->table.header, head.rows.at(0)) << i;  // repeated on new pages
    EXPECT_EQ(tables[i]->table.bodyShade, kNoShade) << i;
  }
  // On the A4-wide page the document switches to two text columns first and back to one column at
  // the end.
  EXPECT_EQ(doc.margins().left, 720);
  EXPECT_EQ(Blocks(doc, ReportBlock::Kind::TextColumns).front()->twips, 2);
  EXPECT_EQ(Blocks(doc, ReportBlock::Kind::TextColumns).back()->twips, 1);

  ASSERT_EQ(grid.cols(), kBomCheckColumns);
  ASSERT_EQ(grid.rows(), 6);
  // The title fills only the first cell of the grid row.
  EXPECT_EQ(GridRow(grid, 0), (QStringList{"類別物料檢查表", "", "", "", ""}));
  EXPECT_EQ(GridRow(grid, 1), (QStringList{"品名", "", "小", "中", "大"}));
  EXPECT_EQ(GridRow(grid, 2), (QStringList{"牛肉麵", "", "", "", ""}));
  // In the grid, material names are indented by two spaces, and a material with no unit leaves the
  // unit cell empty.
  EXPECT_EQ(GridRow(grid, 3), (QStringList{"  麵條", "份", "1", "1.5", "2"}));
  EXPECT_EQ(GridRow(grid, 4), (QStringList{"  鹽", "", "0.01", "0", "0"}));
  EXPECT_EQ(GridRow(grid, 5), (QStringList{"Joe's 麵", "", "", "", ""}));
}

TEST(BomCheckTest, SeparatorsInNamesStayInTheirCells) {
  ReportDocument doc;
  FlexGrid grid;
  const std::vector<BomCheckItem> items = {
      {QStringLiteral("A|B;"), {{QStringLiteral("鹽;糖"), QStringLiteral("g|kg"), "1", "2", "3"}}}};
  // Only the first caption is set, and it contains separators; the grid still keeps
  // kBomCheckColumns columns.
  ComposeBomCheck(doc, grid, {"1", QStringLiteral("麵|食"), QStringLiteral("小;"), QString(), QString()},
                  items, 11906);
  // Four rows: title, header, one item, one material.
  ASSERT_EQ(grid.rows(), 4);
  EXPECT_EQ(GridRow(grid, 1), (QStringList{"品名", "", "小;", "", ""}));
  EXPECT_EQ(GridRow(grid, 2), (QStringList{"A|B;", "", "", "", ""}));
  EXPECT_EQ(GridRow(grid, 3), (QStringList{"  鹽;糖", "g|kg", "1", "", ""}));
  const auto tables = Blocks(doc, ReportBlock::Kind::Table);
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[1]->table.header, (QStringList{"品名", "", "小;"}));
  EXPECT_EQ(tables[1]->table.rows.at(0).value(0), QStringLiteral("A|B;"));
  EXPECT_EQ(tables[2]->table.rows.at(0), (QStringList{"  鹽;糖", "g|kg", "1"}));
}

TEST(BomCheckTest, NoSecondAndThirdCaptionGiveThreeColumnsOnANarrowPage) {
  ReportDocument doc;
  FlexGrid grid;
  // 7000 twips stands for a narrow page; compare the margins and text columns with the A4 case.
  ComposeBomCheck(doc, grid, {"2", QStringLiteral("飲料"), QString(), QString(), QString()},
                  Items(), 7000);
  const auto tables = Blocks(doc, ReportBlock::Kind::Table);
  ASSERT_FALSE(tables.empty());
  const ReportTable& head = tables[0]->table;
  ASSERT_EQ(head.columns.size(), 3u);
  // With one quantity column the name column widens to 2500, so 2500 + 350 + 500 = 3350 twips in
  // all.
  EXPECT_EQ(head.columns[0].widthTwips, 2500);
  EXPECT_EQ(head.columns[2].widthTwips, 500);
  // When every caption is empty, 用量 heads the single quantity column.
  EXPECT_EQ(head.rows.at(0), (QStringList{"品名", "", "用量"}));
  // The narrow page gets 200-twip margins, where A4 gets 720.
  EXPECT_EQ(doc.margins().left, 200);
  EXPECT_EQ(doc.margins().right, 200);
  EXPECT_EQ(Blocks(doc, ReportBlock::Kind::TextColumns).front()->twips, 1);
  // Only the first quantity reaches the grid, and the two other grid cells stay empty.
  EXPECT_EQ(GridRow(grid, 3), (QStringList{"  麵條", "份", "1", "", ""}));
}

}  // namespace
