#pragma once
// The text of a PDF file as it reads back (copied, searched, extracted): the text maps of its
// fonts made to name the characters the report wrote.
#include <QString>

// Rewrites, in the PDF file at path, every font text map (ToUnicode) that names a Kangxi or CJK
// radical for a glyph the font shares with an ideograph, so that the glyph reads as the
// ideograph (門, not ⾨). Qt's PDF writer builds these maps by looking each glyph up in the
// font's character map in reverse, where the radical's lower code point wins. A file without
// such a map is left untouched. False (reason in *error) when the file cannot be read or
// written.
bool FixPdfTextMaps(const QString& path, QString* error);
