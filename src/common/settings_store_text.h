#pragma once
// The text of the per-user settings store's file: an INI text with one section per
// application and one line per entry, "section\key=value" (or "section/key=value"):
//
//   [QJVCNT]
//   ADOCntStr\ZRX=Provider=PostgreSQL;Data Source=dbhost;Port=5432;Initial Catalog=ZRXHQ
//
// A value is read whole: everything after the first "=" up to the end of the line, without the
// blanks around it (";", ",", "=" and "\" are part of it). A value written between double
// quotes is the quoted form: the quotes are removed and "\\", "\"", "\n", "\r", "\t" and
// "\xHH" stand for a backslash, a double quote, a line break, a carriage return, a tab and the
// character with that hexadecimal code; any other backslash stays as it is. The program writes
// the quoted form only for values that need it (blanks at either end, control characters, or a
// value starting with a double quote). Names of applications, sections and keys compare
// without letter case; characters outside letters, digits, "_", "-" and "." are written as
// "%XX" (or "%UXXXX") and read back from that form. Lines starting with ";" or "#" are
// comments.
#include <QString>

// The value of the entry; "" (and found false) when it is missing.
QString StoreTextValue(const QString& text, const QString& app, const QString& section,
                       const QString& key, bool* found = nullptr);

// The text with the entry set to value: the entry's line is replaced where it stands (other
// lines, comments and line ends are kept), or added at the end of its application's section,
// or a new section is added at the end.
QString StoreTextWithValue(const QString& text, const QString& app, const QString& section,
                           const QString& key, const QString& value);

// A value as the file holds it, and back.
QString EncodeStoreValue(const QString& value);
QString DecodeStoreValue(const QString& raw);
