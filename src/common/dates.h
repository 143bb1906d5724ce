#pragma once
// Display and SQL dates. The display format is the local setting Calendar (Western or
// Republic-of-China year) with the separator DateSep; SQL date literals follow DateQuote.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// The date of value (time ignored) in the display format (default App().Calendar);
// "" when value is not a date. value: QDate, QDateTime or text such as "2024/03/05" or
// "2024-03-05 10:00:00".
QString DBDateDisp(const QVariant& value, const QString& format = QString());
// The date and time as an SQL literal in the dialect's DateQuote ("'", "#" or TO_DATE), or
// in the TO_DATE form when kind is "MSDAORA"; "NULL" when value is not a date.
QString QuotDate(const QVariant& value, const QString& kind = QString());
// "130305" -> "13/03/05", "20240305" -> "2024/03/05" with DateSep; text that already holds
// DateSep comes back unchanged; any other text gives "".
QString dateAddSep(const QString& text);
// The date of value; an invalid QDate when it is not a date. Accepts QDate, QDateTime and
// the texts "yyyy/MM/dd", "yyyy-MM-dd" (each with an optional time) and "yyyyMMdd".
QDate ParseDate(const QVariant& value);
// As ParseDate, keeping the time (midnight when the value has none).
QDateTime ParseDateTime(const QVariant& value);
// The date a date box shows, in the display date format (App().Calendar and DateSep:
// Western or Republic-of-China year, with or without separators); an invalid QDate when the
// text is empty or not a date.
QDate UseDateFromText(const QString& text);
