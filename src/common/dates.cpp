/*
 * Reads dates from variants or text and writes them as display text or SQL literals, driven by the
 * shared settings Calendar, DateSep and DateQuote. ParseDateTime is the one reader behind
 * ParseDate, DBDateDisp and QuotDate. A value it rejects therefore gives an invalid date, an empty
 * display text or NULL. DBDateDisp writes the common calendar forms itself and hands any other
 * pattern to formatPattern. UseDateFromText reads back a date typed in the display format.
 */
#include "common/dates.h"

#include <QLocale>
#include <QRegularExpression>

#include "common/app_settings.h"

namespace {

// The year of the Republic of China, written with at least two digits.
QString rocYear(const QDate& d) {
  // Example: 2024 gives 113, written "113"; 1915 gives 4, written "04"; 1910 gives -1, written
  // "-01".
  const int y = d.year() - 1911;
  const QString digits = QString::number(qAbs(y)).rightJustified(2, QLatin1Char('0'));
  return y < 0 ? QLatin1Char('-') + digits : digits;
}

QString two(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

// Length of the run of the character c (any case) at position i.
int runLength(const QString& s, int i) {
  // Case is ignored, so "Yy" counts as one run of two.
  const QChar c = s.at(i).toLower();
  int n = 0;
  while (i + n < s.size() && s.at(i + n).toLower() == c) ++n;
  return n;
}

// Formats a date with a user pattern in the tokens of the classic Format function:
// d dd ddd dddd ddddd dddddd, w ww, m mm mmm mmmm (minutes after h), q, y yy yyyy,
// h hh n nn s ss (always midnight: the time is not shown), AM/PM, A/P, "literal" and \x.
// "/" is the date separator and ":" the time separator of the system ("/" and ":").
QString formatPattern(const QDate& d, const QString& pattern) {
  const QLocale loc;
  QString out;
  // Set after an "h" run and kept across non-letters, so in "hh:mm" the "mm" means minutes and
  // prints "00". Any other letter clears it, so in "hh:mm dd/mm" the second "mm" is the month
  // again.
  bool afterHour = false;
  int i = 0;
  while (i < pattern.size()) {
    const QChar ch = pattern.at(i);
    const QChar lc = ch.toLower();
    if (ch == QLatin1Char('"')) {
      // A quote with no closing quote takes the rest of the pattern as literal text.
      const int end = pattern.indexOf(QLatin1Char('"'), i + 1);
      out += end < 0 ? pattern.mid(i + 1) : pattern.mid(i + 1, end - i - 1);
      i = end < 0 ? int(pattern.size()) : end + 1;
      continue;
    }
    if (ch == QLatin1Char('\\')) {
      if (i + 1 < pattern.size()) out += pattern.at(i + 1);
      i += 2;
      continue;
    }
    // Checked before the letter runs so the slash inside AM/PM is not copied as text. The case of
    // the first letter picks the output's case: "am/pm" gives "am".
    if (pattern.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
      out += ch.isUpper() ? QStringLiteral("AM") : QStringLiteral("am");
      i += 5;
      continue;
    }
    if (pattern.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
      out += ch.isUpper() ? QStringLiteral("A") : QStringLiteral("a");
      i += 3;
      continue;
    }
    const int n = runLength(pattern, i);
    if (lc == QLatin1Char('y')) {
      // For 5 March 2024, "yyyy" (or "yyy") gives 2024, "yy" gives 24, and a lone "y" gives 65,
      // the day of the year (31 + 29 + 5).
      if (n >= 3) out += QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
      else if (n == 2) out += two(d.year() % 100);
      else out += QString::number(d.dayOfYear());
    } else if (lc == QLatin1Char('m') && afterHour) {
      out += n >= 2 ? QStringLiteral("00") : QStringLiteral("0");
    } else if (lc == QLatin1Char('m')) {
      if (n == 1) out += QString::number(d.month());
      else if (n == 2) out += two(d.month());
      else if (n == 3) out += loc.monthName(d.month(), QLocale::ShortFormat);
      else out += loc.monthName(d.month(), QLocale::LongFormat);
    } else if (lc == QLatin1Char('d')) {
      if (n == 1) out += QString::number(d.day());
      else if (n == 2) out += two(d.day());
      else if (n == 3) out += loc.dayName(d.dayOfWeek(), QLocale::ShortFormat);
      else if (n == 4) out += loc.dayName(d.dayOfWeek(), QLocale::LongFormat);
      else if (n == 5) out += d.toString(QStringLiteral("yyyy/MM/dd"));
      else out += loc.toString(d, QLocale::LongFormat);
    } else if (lc == QLatin1Char('w')) {
      // dayOfWeek runs from Monday 1 to Sunday 7. %7+1 makes Sunday 1 and Monday 2. "ww" and
      // longer give the ISO week number.
      out += n >= 2 ? QString::number(d.weekNumber()) : QString::number(d.dayOfWeek() % 7 + 1);
    } else if (lc == QLatin1Char('q')) {
      out += QString::number((d.month() - 1) / 3 + 1);
    } else if (lc == QLatin1Char('h') || lc == QLatin1Char('n') || lc == QLatin1Char('s')) {
      out += n >= 2 ? QStringLiteral("00") : QStringLiteral("0");
    } else if (lc == QLatin1Char('c')) {
      out += d.toString(QStringLiteral("yyyy/MM/dd"));
    } else {
      // Any other run, separators included, is copied as it stands.
      out += pattern.mid(i, n);
    }
    if (lc == QLatin1Char('h')) afterHour = true;
    else if (lc.isLetter()) afterHour = false;
    i += n;
  }
  return out;
}

}  // namespace

QDateTime ParseDateTime(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  if (value.typeId() == QMetaType::QDateTime) return value.toDateTime();
  if (value.typeId() == QMetaType::QDate) {
    const QDate d = value.toDate();
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
  }
  // Numbers are not dates; only texts are read.
  if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray) return {};
  const QString text = value.toString().trimmed();
  // The backreference \2 makes both separators the same, so "2024/03-05" is rejected. The time
  // part is optional, seconds are optional and a fraction is dropped. For example,
  // "2024-03-05T10:07" reads as 10:07:00.
  static const QRegularExpression separated(QStringLiteral(
      R"(^(\d{4})([/-])(\d{1,2})\2(\d{1,2})(?:[ T](\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.\d+)?)?)?$)"));
  static const QRegularExpression compact(QStringLiteral(R"(^(\d{4})(\d{2})(\d{2})$)"));
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (const auto m = separated.match(text); m.hasMatch()) {
    y = m.captured(1).toInt();
    mo = m.captured(3).toInt();
    d = m.captured(4).toInt();
    h = m.captured(5).toInt();
    mi = m.captured(6).toInt();
    s = m.captured(7).toInt();
  } else if (const auto c = compact.match(text); c.hasMatch()) {
    y = c.captured(1).toInt();
    mo = c.captured(2).toInt();
    d = c.captured(3).toInt();
  } else {
    return {};
  }
  // Missing time groups read as 0, giving midnight. Out-of-range parts such as month 13 or hour 25
  // give an invalid date or time and so a null result, never a rolled-over date.
  const QDate date(y, mo, d);
  const QTime time(h, mi, s);
  if (!date.isValid() || !time.isValid()) return {};
  return QDateTime(date, time);
}

QDate ParseDate(const QVariant& value) { return ParseDateTime(value).date(); }

QString DBDateDisp(const QVariant& value, const QString& format) {
  const QDate d = ParseDate(value);
  if (!d.isValid()) return {};
  QString fmt = format.isEmpty() ? App().Calendar : format;
  // Also covers a Calendar setting that is itself empty.
  if (fmt.isEmpty()) fmt = QStringLiteral("YYYY/MM/DD");
  const QString sep = App().DateSep;
  // The forms are compared in upper case, so "yyyy/mm/dd" takes the same branch. For example,
  // "CC/MM/DD" with "/" on 5 March 2024 gives "113/03/05".
  const QString key = fmt.toUpper();
  if (key == QLatin1String("YYYY/MM/DD"))
    return QString::number(d.year()) + sep + two(d.month()) + sep + two(d.day());
  if (key == QLatin1String("YY/MM/DD"))
    return two(d.year() % 100) + sep + two(d.month()) + sep + two(d.day());
  if (key == QLatin1String("CC/MM/DD"))
    return rocYear(d) + sep + two(d.month()) + sep + two(d.day());
  if (key == QLatin1String("CCMMDD")) return rocYear(d) + two(d.month()) + two(d.day());
  if (key == QLatin1String("YYMMDD")) return two(d.year() % 100) + two(d.month()) + two(d.day());
  // The month form takes the system date separator.
  if (key == QLatin1String("YYYY/MM")) return QString::number(d.year()) + QLatin1Char('/') + two(d.month());
  return formatPattern(d, fmt);
}

QString QuotDate(const QVariant& value, const QString& kind) {
  const QDateTime dt = ParseDateTime(value);
  if (!dt.isValid()) return QStringLiteral("NULL");
  const QString text = dt.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
  const QString quote = App().DateQuote;
  // Example: DateQuote "#" gives #2024/03/05 10:00:00#. Either the TO_DATE setting or the kind
  // MSDAORA switches to the function form.
  if (quote.compare(QLatin1String("TO_DATE"), Qt::CaseInsensitive) == 0 ||
      kind.compare(QLatin1String("MSDAORA"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("TO_DATE('") + text + QStringLiteral("','YYYY/MM/DD HH24:MI:SS')");
  return quote + text + quote;
}

QString dateAddSep(const QString& text) {
  const QString sep = App().DateSep;
  if (text.contains(sep)) return text;
  // Only the length is checked: any six characters split 2-2-2 and any eight split 4-2-2, digits
  // or not.
  if (text.size() == 6) return text.left(2) + sep + text.mid(2, 2) + sep + text.right(2);
  if (text.size() == 8) return text.left(4) + sep + text.mid(4, 2) + sep + text.right(2);
  return {};
}

QDate UseDateFromText(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  const QString calendar = App().Calendar.toUpper();
  // A Calendar starting "CC" means a Republic-of-China year, so 1911 is added. One starting "YY"
  // but not "YYYY" means a two-digit Western year.
  const bool roc = calendar.startsWith(QLatin1String("CC"));
  const bool shortYear = calendar.startsWith(QLatin1String("YY")) &&
                         !calendar.startsWith(QLatin1String("YYYY"));
  int y = 0, m = 0, d = 0;
  static const QRegularExpression separated(QStringLiteral("^(-?\\d{1,4})\\D(\\d{1,2})\\D(\\d{1,2})$"));
  static const QRegularExpression compact(QStringLiteral("^(-?\\d{2,4})(\\d{2})(\\d{2})$"));
  if (const auto s = separated.match(t); s.hasMatch()) {
    y = s.captured(1).toInt();
    m = s.captured(2).toInt();
    d = s.captured(3).toInt();
  } else if (const auto c = compact.match(t); c.hasMatch()) {
    y = c.captured(1).toInt();
    m = c.captured(2).toInt();
    d = c.captured(3).toInt();
  } else {
    return {};
  }
  if (roc) {
    y += 1911;
  } else if (shortYear && y < 100) {
    y += 2000;
  }
  return QDate(y, m, d);
}
