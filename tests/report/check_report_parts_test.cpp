// Pieces of the check reports: the material check list's table layout and the printer test.
#include <gtest/gtest.h>

#include "report/bom_table_layout.h"
#include "report/printer_names.h"
#include "report/table_format.h"

namespace {

// Parameterised cases check that MakeBomTableLayout turns the three price captions into a column
// format and a header row, and that BomMaterialCells builds material rows to match. Expected
// header and line texts are written as table lines and split with SplitTableLine before comparing.
// A further test checks that separators in captions and names stay inside one cell. The last test
// checks PrinterInList against a list of installed printer names and an unreadable list.
struct BomCase {
  const char* c1;
  const char* c2;
  const char* c3;
  const char* format;
  const char* header;
  const char* line;  // material 鹽, unit 克, quantities 1.5 / 2 / 3
};

class BomTableLayoutTest : public ::testing::TestWithParam<BomCase> {};

TEST_P(BomTableLayoutTest, ColumnsFollowThePriceCaptions) {
  const BomCase& c = GetParam();
  const BomTableLayout layout = MakeBomTableLayout(QString::fromUtf8(c.c1), QString::fromUtf8(c.c2),
                                                   QString::fromUtf8(c.c3));
  EXPECT_EQ(layout.format, QString::fromUtf8(c.format));
  // The header is compared as split cells, so an expected text like "品名||小;" means three cells,
  // the middle one empty.
  EXPECT_EQ(layout.header, SplitTableLine(QString::fromUtf8(c.header)));
  EXPECT_EQ(BomMaterialCells(layout, QStringLiteral("鹽"), QStringLiteral("克"),
                             QStringLiteral("1.5"), QStringLiteral("2"), QStringLiteral("3")),
            SplitTableLine(QString::fromUtf8(c.line)));
  // Header, format and rows have the same number of cells.
  EXPECT_EQ(ParseTableFormat(layout.format).size(), size_t(layout.header.size()));
}

TEST(BomTableLayoutTest, SeparatorsInTextsStayInTheirCells) {
  const BomTableLayout layout =
      MakeBomTableLayout(QStringLiteral("小|中"), QStringLiteral("大;"), QString());
  // Captions containing | or ; come back verbatim as single cells, and the empty third caption
  // adds no column.
  EXPECT_EQ(layout.header, (QStringList{"品名", "", "小|中", "大;"}));
  EXPECT_EQ(BomMaterialCells(layout, QStringLiteral("鹽|糖;"), QStringLiteral("g|kg"),
                             QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")),
            (QStringList{"  鹽|糖;", "g|kg", "1", "2"}));
  // An item row has as many cells as the header (four here), and only the first one is filled.
  EXPECT_EQ(BomItemCells(QStringLiteral("A|B;C")), (QStringList{"A|B;C", "", "", ""}));
}

INSTANTIATE_TEST_SUITE_P(
    Captions, BomTableLayoutTest,
    ::testing::Values(
        BomCase{"", "", "", "<2500|<350|>500;", "品名||用量;", "  鹽|克|1.5;"},
        BomCase{"小", "", "", "<2500|<350|>500;", "品名||小;", "  鹽|克|1.5;"},
        BomCase{"小", "中", "大", "<1900|<350|>500|>500|>500;", "品名||小|中|大;",
                "  鹽|克|1.5|2|3;"},
        BomCase{"小", "中", "", "<2200|<350|>500|>500;", "品名||小|中;", "  鹽|克|1.5|2;"},
        BomCase{"小", "", "大", "<2200|<350|>500|>500;", "品名||小|大;", "  鹽|克|1.5|3;"}));

TEST(PrinterNamesTest, ExactNameOnlyAndTrueWhenTheListCannotBeRead) {
  const QStringList installed = {QStringLiteral("EPSON TM-T88"), QStringLiteral("帳單印表機")};
  // Only an exact match counts: a different case, a trailing space or a prefix fails, and an empty
  // list gives false. std::nullopt, a list that could not be read, gives true.
  EXPECT_TRUE(PrinterInList(QStringLiteral("EPSON TM-T88"), installed));
  EXPECT_TRUE(PrinterInList(QStringLiteral("帳單印表機"), installed));
  EXPECT_FALSE(PrinterInList(QStringLiteral("epson tm-t88"), installed));
  EXPECT_FALSE(PrinterInList(QStringLiteral("EPSON TM-T88 "), installed));
  EXPECT_FALSE(PrinterInList(QStringLiteral("EPSON"), installed));
  EXPECT_FALSE(PrinterInList(QStringLiteral("EPSON TM-T88"), QStringList{}));
  EXPECT_TRUE(PrinterInList(QStringLiteral("anything"), std::nullopt));
}

}  // namespace
