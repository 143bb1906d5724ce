#pragma once
// Code page 950 (Big5), the encoding of every file sent to the stores or read from them.
#include <QByteArray>
#include <QString>

// Encodes text in code page 950. False when a character cannot be held; `bad` then names
// the first such character. Nothing is silently replaced.
bool ToBig5(const QString& text, QByteArray& out, QString* bad = nullptr);
// A character as its code point, "U+00E9" (for naming the one ToBig5 could not hold).
QString CodePointText(const QString& ch);
// Decodes code page 950 bytes; bytes that are not valid Big5 become U+FFFD.
QString FromBig5(const QByteArray& bytes);
// True when the bytes are valid UTF-8 (used to tell a UTF-8 file from a Big5 one).
bool IsValidUtf8(const QByteArray& bytes);
