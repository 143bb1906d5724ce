#pragma once
// How the item page reads typed numbers: a number is a decimal text (sign, digits, point,
// exponent) with blanks around it; it enters SQL as its numeric value only.
#include <QString>

// True when the trimmed text is a finite decimal number.
bool IsItemNumberText(const QString& text);
// True when the trimmed text is a whole number (category and item numbers).
bool IsItemWholeNumberText(const QString& text);
// The numeric value of the text in the plain form SQL takes ("12.5", "60"); non-numbers give 0.
QString ItemNumberSql(const QString& text);
