#include <gtest/gtest.h>

#include "common/quote.h"

namespace {

struct TextCase {
  const char* input;
  const char* expected;
};

class QuoteStrCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(QuoteStrCases, GivesTheSqlLiteral) {
  const TextCase& c = GetParam();
  EXPECT_EQ(QuoteStr(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuoteStrCases,
    ::testing::Values(TextCase{"O'Brien", "'O''Brien'"},        //
                      TextCase{"   lead", "'lead'"},            // leading blanks gone
                      TextCase{"trail  ", "'trail'"},           //
                      TextCase{"", "''"},                       //
                      TextCase{"    ", "''"},                   // only blanks
                      TextCase{"'", "''''"},                    //
                      TextCase{"a''b", "'a''''b'"},             // every quote doubled
                      TextCase{"x'); DROP TABLE MenuItem;--", "'x''); DROP TABLE MenuItem;--'"},
                      TextCase{"牛肉麵", "'牛肉麵'"},           //
                      TextCase{"\u3000套餐", "'\u3000套餐'"},   // a full-width space is text
                      TextCase{"a\tb\t", "'a\tb\t'"},           // tabs are kept
                      TextCase{" in side ", "'in side'"}));     // inner blanks stay

class StripQuotesCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(StripQuotesCases, RemovesOneQuoteEachSide) {
  const TextCase& c = GetParam();
  EXPECT_EQ(StripQuotes(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StripQuotesCases,
    ::testing::Values(TextCase{"'", "'"},              // too short: unchanged
                      TextCase{"\"", "\""},            //
                      TextCase{"", ""},                //
                      TextCase{"x", "x"},              //
                      TextCase{"''", ""},              // two single quotes: empty text
                      TextCase{"\"\"", "\"\""},        // nothing would remain: unchanged
                      TextCase{"\"'", "\"'"},          //
                      TextCase{"\"x", "x"},            // each side on its own
                      TextCase{"x'", "x"},             //
                      TextCase{"'abc'", "abc"},        //
                      TextCase{"\"abc\"", "abc"},      //
                      TextCase{"'abc\"", "abc"},       // mixed quote kinds
                      TextCase{"'''", "'"},            // only one quote each side
                      TextCase{"'O''Brien'", "O''Brien"},  // doubled quotes are not undone
                      TextCase{"ab", "ab"},            //
                      TextCase{"'中文'", "中文"}));

}  // namespace
