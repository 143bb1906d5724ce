// Val: the number a text holds, 0 for a text that is not one.
#include <gtest/gtest.h>

#include <cmath>

#include "db/recordset.h"

namespace {

TEST(Val, ReadsTheNumberOfATextAndZeroOtherwise) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"0", 0},
      {"7", 7},
      {"007", 7},
      {"+5", 5},
      {"-12", -12},
      {"123456789012345", 123456789012345.0},     // fifteen digits
      {"1234567890123456", 1234567890123456.0},   // sixteen: the general reading
      {"12345678901234567890", 12345678901234567890.0},
      {" 42 ", 42},
      {"\t8", 8},
      {"1.5", 1.5},
      {"-0.25", -0.25},
      {"1e3", 1000},
      {"", 0},
      {"-", 0},
      {"+", 0},
      {"12a", 0},
      {"a12", 0},
      {"1 2", 0},
      {"１２", 0},  // full-width digits are not a number
      {"--1", 0},
      {"inf", 0},
      {"nan", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.value);
  }
}

TEST(Val, MinusZeroKeepsItsSign) {
  EXPECT_TRUE(std::signbit(Val(QStringLiteral("-0"))));
  EXPECT_FALSE(std::signbit(Val(QStringLiteral("0"))));
}

}  // namespace
