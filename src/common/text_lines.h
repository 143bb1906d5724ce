#pragma once
// The lines of a text or of its bytes: the parts between the line ends ("\n", a CR before it
// dropped); a line end at the very end leaves no empty last line.
#include <QList>

template <typename Text, typename Char>
QList<Text> SplitLines(const Text& text, Char lf, Char cr) {
  QList<Text> lines = text.split(lf);
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();  // the last line's end
  for (Text& line : lines) {
    if (line.endsWith(cr)) line.chop(1);
  }
  return lines;
}
