#pragma once
// The text map (ToUnicode CMap) of a font in a PDF file: which characters each glyph code
// stands for, so that text copied or searched in the file reads as written.
#include <QByteArray>
#include <QString>

// True for the code points that CJK fonts draw with the glyph of an ideograph: the Kangxi
// radicals (U+2F00–U+2FDF) and the CJK radicals supplement (U+2E80–U+2EFF).
bool IsCjkRadical(char32_t codePoint);

// The CMap with every radical named as a glyph's text replaced by the ideograph it stands for
// (its compatibility decomposition; a radical without one is kept). The mappings of a changed
// section are written again one code at a time; everything else stays as it was. Returns the
// CMap unchanged, and *changed false, when it names no such radical or cannot be read.
QByteArray MapRadicalsToIdeographs(const QByteArray& cmap, bool* changed = nullptr);
