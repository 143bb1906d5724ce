// The number rules of the override windows' cells.
#include <gtest/gtest.h>

#include "db/recordset.h"
#include "store/store_override_grid.h"

namespace {

// Each pair is a cell's text and the number text LeadingNumberText should give: the longest number
// at its start after blanks, with a plus sign dropped, and "0" when no number starts the text.
TEST(OverrideGridNumbers, SaveTakesTheLeadingNumberOfACell) {
  const std::pair<const char*, const char*> cases[] = {
      {"120", "120"},   {"12abc", "12"}, {" 3.5kg", "3.5"}, {"-4", "-4"},   {"+7", "7"},
      {".5", "0.5"},    {"5.", "5"},     {"1e3", "1000"},   {"12e", "12"},  {"1.2.3", "1.2"},
      {"", "0"},        {"abc", "0"},    {"-", "0"},        {".", "0"},     {"&HFF", "0"},
  };
  for (const auto& [text, number] : cases)
    EXPECT_EQ(LeadingNumberText(text).toStdString(), number) << "'" << text << "'";
}

// IsPriceNumber takes surrounding blanks and exponents, but not empty text, trailing letters,
// thousands separators, or the words inf and nan.
TEST(OverrideGridNumbers, PriceCellsTakeNumbersOnly) {
  for (const char* text : {"0", "120", " 12.5 ", "-3", "1e2"})
    EXPECT_TRUE(OverrideGrid::IsPriceNumber(text)) << text;
  for (const char* text : {"", "  ", "12abc", "abc", "1,000", "inf", "nan"})
    EXPECT_FALSE(OverrideGrid::IsPriceNumber(text)) << text;
}

}  // namespace
