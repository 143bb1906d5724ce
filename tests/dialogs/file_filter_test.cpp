// File-dialog filters and colour texts as the callers write them.
#include <gtest/gtest.h>

#include "dialogs/colour_text.h"
#include "dialogs/file_filter.h"

namespace {

struct FilterCase {
  const char* name;
  QString vb;
  QStringList qt;
};

class FileFilter : public ::testing::TestWithParam<FilterCase> {};

// Whole lists are compared, so an extra entry or a change of order fails as well as a wrong text.
TEST_P(FileFilter, QtForm) { EXPECT_EQ(QtFileFilters(GetParam().vb), GetParam().qt); }

// The cases show the rules: each description gets its patterns appended in parentheses even when
// it already names them, "*.*" becomes "*", semicolons become spaces, an empty description leaves
// the bare pattern, and a description without a pattern yields nothing.
INSTANTIATE_TEST_SUITE_P(
    Filters, FileFilter,
    ::testing::Values(
        FilterCase{"TextAndAll", "描述(*.txt)|*.txt|All Files (*.*)|*.*|",
                   {"描述(*.txt) (*.txt)", "All Files (*.*) (*)"}},
        FilterCase{"NoTrailingBar", "CSV (*.csv)|*.csv", {"CSV (*.csv) (*.csv)"}},
        FilterCase{"SeveralPatterns", "表格|*.xls;*.csv|", {"表格 (*.xls *.csv)"}},
        FilterCase{"EmptyDescription", "|*.txt|", {"*.txt"}},
        FilterCase{"PairWithoutPattern", "文字|", {}},
        FilterCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileFilter, JoinedForTheDialog) {
  // The same entries joined with ";;", the separator Qt file dialogs take in a single filter
  // string.
  EXPECT_EQ(QtFileFilter(QStringLiteral("A|*.a|B|*.b|")), QStringLiteral("A (*.a);;B (*.b)"));
}

struct ColourCase {
  const char* name;
  QString text;
  // Expected number, with -1 for any text that is refused.
  long value;
};

class ColourTextValueOf : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourTextValueOf, Value) {
  EXPECT_EQ(ColourTextValue(GetParam().text), GetParam().value);
}

// The "&H" prefix is optional and any case, leading zeros and a trailing "&" are accepted; text
// that is not hex, is empty, or exceeds 0xFFFFFF gives -1.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColourTextValueOf,
    ::testing::Values(ColourCase{"Plain", "&HC0FFFF", 0xC0FFFF},
                      ColourCase{"LeadingZerosAndAmpersand", "&H00C00000&", 0xC00000},
                      ColourCase{"LowerCase", "&hff", 0xFF},
                      ColourCase{"WithoutPrefix", "C0", 0xC0},
                      ColourCase{"Empty", "", -1},
                      ColourCase{"NotHex", "&HXYZ", -1},
                      ColourCase{"TooLarge", "&H1000000", -1},
                      ColourCase{"Name", "紅色", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColourText, RoundTrip) {
  EXPECT_EQ(ColourText(0xC0FFFF), QStringLiteral("&HC0FFFF"));
  // Zero is written without padding, yet still parses back to 0 in the loop below.
  EXPECT_EQ(ColourText(0), QStringLiteral("&H0"));
  for (long v : {0L, 0xFFL, 0xC00000L, 0xFFFFFFL}) EXPECT_EQ(ColourTextValue(ColourText(v)), v);
}

}  // namespace
