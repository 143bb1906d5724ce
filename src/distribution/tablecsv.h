#pragma once
// The TABLECSV section format: the comma-separated text in which the SS files, StoreMenu.txt
// and the category update files are written. A section is a line "TABLECSV_" + table name, a
// column line and one value line per row; each value line is a valid value list of an SQL
// insert into the table. Files are code page 950 (Big5) with CR LF after every line.
#include <QString>
#include <QStringList>
#include <QVariant>

#include "db/recordset.h"

// A text value: blanks trimmed at both ends, every apostrophe doubled, enclosed in
// apostrophes (Joe's -> 'Joe''s'); an empty text is ''.
QString CsvText(const QString& text);
// A number value from its text: plain decimal, "." as decimal mark, empty or not a number
// gives 0 (12.50 -> 12.5).
QString CsvNumber(const QString& text);
// A date-time value: NULL (or an empty text) is the bare word NULL, otherwise
// 'yyyy/MM/dd HH:mm:ss'.
QString CsvDateTime(const QVariant& value);
// The value a literal written by the functions above stands for: a quoted text without its
// apostrophes and with doubled apostrophes made single ('Joe''s' -> Joe's), NULL as "", any
// other literal (a number) as it stands.
QString CsvLiteralText(const QString& literal);
// One field encoded by the kind of its column: Text by CsvText, Number by CsvNumber (NULL
// gives 0), DateTime by CsvDateTime, any other kind as its plain text (empty when NULL).
QString CsvValue(const QVariant& value, FieldKind kind);
// The current row's field i of rs, encoded by its column kind.
QString CsvField(const RecordSet& rs, int i);

// The column line of rs: its column names joined by "," without blanks, leaving out a first
// column named RNO (any case).
QString CsvColumnLine(const RecordSet& rs);
// True when the first column of rs is named RNO (any case); that column is then left out of
// the column line and the value lines.
bool CsvSkipsFirstColumn(const RecordSet& rs);
// The value line of rs's current row; the first column is left out when skipFirst.
QString CsvValueLine(const RecordSet& rs, bool skipFirst);

// Appends to out the section line (section as given, e.g. "TABLECSV_SHIFT"; written also when
// rs has no rows), then, when rs has rows, the column line and one value line per row (RNO
// rule above). True when at least one row was written. rs is read to its end.
bool SaveDDTable(const QString& section, RecordSet& rs, QStringList& out);

// The column line and value lines of rs (no section line) appended to out; false and nothing
// appended when rs has no rows.
bool RST2CSVLines(RecordSet& rs, QStringList& out);
// The value lines only (every column, a first RNo column included) appended to out; false and
// nothing appended when rs has no rows.
bool RST2CSVValueLines(RecordSet& rs, QStringList& out);

// Writes the column line and value lines of rs to path: the file is replaced, or appended to
// when append. When rs has no rows nothing is written, the file is not touched and the
// result is false. Failures are logged as "SaveRST2CSV".
bool SaveRST2CSV(RecordSet& rs, const QString& path, bool append = false);
// The same with the value lines only (every column, a first RNo column included).
bool SaveRST2CSVValues(RecordSet& rs, const QString& path, bool append = false);
