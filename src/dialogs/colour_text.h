#pragma once
// Colour text as the system stores it: "&H" followed by the hexadecimal &H00BBGGRR value.
#include <QString>

// "&H" + the value in upper-case hexadecimal without leading zeros ("&HC0FFFF").
QString ColourText(long bgr);
// The value of a colour text ("&HC0FFFF", "&H00C0FFFF&" or "C0FFFF"); -1 when it is none.
long ColourTextValue(const QString& text);
