/*
 * Reads the current row of a forward-only record set and turns its values into text and numbers.
 * Connection fills the columns, rows and open flag, and readers step through rows_ with pos_. Past
 * the end, or for an index out of range, each accessor returns an empty or NULL-like result. eof()
 * and rowCount() report a failed set that is read before anyone asks isOpen() or failed(), once
 * per set, to a handler that can be replaced. The free functions convert between text and plain
 * decimal numbers.
 */
#include "db/recordset.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>

namespace {
bool IsDigitChar(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

void WarnUnchecked(const QString& error) {
  qWarning("A failed statement's record set was read as if it were empty: %s", qUtf8Printable(error));
}

RecordSet::UncheckedFailureHandler uncheckedHandler = &WarnUnchecked;

// Dates and times as the record sets show them ("yyyy/MM/dd", "HH:mm:ss"), written digit by
// digit: Qt's formatter goes through the locale and the calendar for each value, which made a
// fifth of the time of reading a set of rows. Years outside 0 to 9999 take Qt's way.
void PutDigits(QChar*& out, int value, int width) {
  // Fills from the rightmost place leftward, padding with zeros: value 7 at width 2 writes "07".
  // Only the lowest width digits are written.
  for (int i = width - 1; i >= 0; --i, value /= 10) out[i] = QChar(char16_t(u'0' + value % 10));
  out += width;
}

void PutDate(QChar*& out, QDate d) {
  PutDigits(out, d.year(), 4);
  *out++ = QLatin1Char('/');
  PutDigits(out, d.month(), 2);
  *out++ = QLatin1Char('/');
  PutDigits(out, d.day(), 2);
}

void PutTime(QChar*& out, QTime t) {
  PutDigits(out, t.hour(), 2);
  *out++ = QLatin1Char(':');
  PutDigits(out, t.minute(), 2);
  *out++ = QLatin1Char(':');
  PutDigits(out, t.second(), 2);
}

bool FourDigitYear(QDate d) { return d.year() >= 0 && d.year() <= 9999; }

QString DateText(QDate d) {
  if (!d.isValid()) return {};
  // PutDigits writes exactly four year digits, so years outside 0 to 9999 are left to Qt.
  if (!FourDigitYear(d)) return d.toString(QStringLiteral("yyyy/MM/dd"));
  // PutDate writes every one of the 10 places, so the buffer need not be initialized.
  QString text(10, Qt::Uninitialized);
  QChar* out = text.data();
  PutDate(out, d);
  return text;
}

QString TimeText(QTime t) {
  if (!t.isValid()) return {};
  QString text(8, Qt::Uninitialized);
  QChar* out = text.data();
  PutTime(out, t);
  return text;
}

QString DateTimeText(const QDateTime& dt) {
  if (!dt.isValid()) return {};
  const QDate d = dt.date();
  if (!FourDigitYear(d)) return dt.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
  // The 19 places are 10 for the date, 1 for the blank and 8 for the time.
  QString text(19, Qt::Uninitialized);
  QChar* out = text.data();
  PutDate(out, d);
  *out++ = QLatin1Char(' ');
  PutTime(out, dt.time());
  return text;
}
}  // namespace

void RecordSet::setUncheckedFailureHandler(UncheckedFailureHandler handler) {
  // A null handler restores the warning, so uncheckedHandler is never null.
  uncheckedHandler = handler ? handler : &WarnUnchecked;
}

void RecordSet::noteUncheckedRead() const {
  // Only a set that failed or never ran reports. checked_ is set before the call, so an eof() loop
  // reports once.
  if (open_ || closed_ || checked_) return;
  checked_ = true;  // once per set
  uncheckedHandler(error_.isEmpty() ? QStringLiteral("no statement ran") : error_);
}

int RecordSet::fieldIndex(const QString& name) const {
  for (int i = 0; i < names_.size(); ++i)
    if (names_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void RecordSet::setColumns(const QStringList& names, const std::vector<FieldKind>& kinds) {
  names_ = names;
  kinds_ = kinds;
}

bool RecordSet::isNull(int i) const {
  // Past the end or out of range counts as NULL, like a NULL column.
  if (eof() || i < 0 || i >= fieldCount()) return true;
  return rows_[pos_][i].isNull();
}

QVariant RecordSet::value(int i) const {
  if (eof() || i < 0 || i >= fieldCount()) return {};
  return rows_[pos_][i];
}

QString RecordSet::text(int i) const {
  if (eof() || i < 0 || i >= fieldCount()) return {};
  return valueText(rows_[pos_][i], fieldKind(i));
}

bool RecordSet::repeatsRowBefore(int i) const {
  if (eof() || pos_ == 0 || i < 0 || i >= fieldCount()) return false;
  const QVariant& v = rows_[pos_][size_t(i)];
  const QVariant& before = rows_[pos_ - 1][size_t(i)];
  if (v.isNull() || before.isNull()) return false;  // a NULL's text is no text at all
  // Text is built anew for non-string values and for string values of Number columns, which pass
  // through TrimDecimal. Both rows must hold the same type: Double 12.5 after Double 12.5 repeats.
  const bool made = v.typeId() != QMetaType::QString || fieldKind(i) == FieldKind::Number;
  return made && v.typeId() == before.typeId() && v == before;
}

double RecordSet::number(int i) const { return Val(text(i)); }

QString RecordSet::valueText(const QVariant& v, FieldKind kind) {
  if (v.isNull() || !v.isValid()) return {};
  switch (v.typeId()) {
    case QMetaType::QDateTime:
      return DateTimeText(v.toDateTime());
    case QMetaType::QDate:
      return DateText(v.toDate());
    case QMetaType::QTime:
      return TimeText(v.toTime());
    case QMetaType::Double:
    case QMetaType::Float:
      return NumText(v.toDouble());
    case QMetaType::Bool:
      return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
      break;
  }
  // The kind matters only here: a Number column holding the string "120.0000" reads "120".
  if (kind == FieldKind::Number) return TrimDecimal(v.toString());
  return v.toString();
}

double Val(const QString& text) {
  // Most texts are whole numbers as the database writes them: read at once. Fifteen digits
  // hold exactly in a double, so the value is the one the general reading gives.
  const qsizetype n = text.size();
  // A lone "+" or "-" leaves no digits, takes the general path and gives 0.
  const qsizetype from = n > 0 && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) ? 1 : 0;
  if (n > from && n - from <= 15) {
    long long whole = 0;
    qsizetype i = from;
    for (; i < n; ++i) {
      const char16_t c = text[i].unicode();
      if (c < u'0' || c > u'9') break;
      whole = whole * 10 + (c - u'0');
    }
    if (i == n) return text[0] == QLatin1Char('-') ? -double(whole) : double(whole);
  }
  bool ok = false;
  const double d = text.trimmed().toDouble(&ok);
  // Infinities and NaN also give 0. " 7 " is trimmed and gives 7.
  return ok && std::isfinite(d) ? d : 0.0;
}

QString LeadingNumberText(const QString& text) {
  const QString t = text.trimmed();
  int end = 0;
  if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+'))) ++end;
  const int digitsFrom = end;
  while (end < t.size() && IsDigitChar(t[end])) ++end;
  int digits = end - digitsFrom;
  // ".5" counts through its fraction. "5." keeps the dot and reads 5. A lone "." gives "0".
  if (end < t.size() && t[end] == QLatin1Char('.')) {
    const int fraction = end + 1;
    int e = fraction;
    while (e < t.size() && IsDigitChar(t[e])) ++e;
    digits += e - fraction;
    if (digits > 0) end = e;
  }
  if (digits == 0) return QStringLiteral("0");
  // An exponent counts only with its digits ("1e3"; "12e" is 12).
  if (end < t.size() && (t[end] == QLatin1Char('e') || t[end] == QLatin1Char('E'))) {
    int e = end + 1;
    if (e < t.size() && (t[e] == QLatin1Char('-') || t[e] == QLatin1Char('+'))) ++e;
    const int expFrom = e;
    while (e < t.size() && IsDigitChar(t[e])) ++e;
    // Trace of " 3.5kg": end stops after "3.5", so the result is "3.5". "1e3" takes the exponent
    // and Val gives "1000".
    if (e > expFrom) end = e;
  }
  return NumText(Val(t.left(end)));
}

QString TrimDecimal(const QString& text) {
  QString s = text.trimmed();
  // Only decimals without an exponent are trimmed, since chopping zeros from "1.0e10" would change
  // its value.
  if (s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
  }
  // "-0.000" trims to "-0", which reads as "0".
  if (s == QLatin1String("-0")) s = QStringLiteral("0");
  return s;
}

QString NumText(double value) {
  if (!std::isfinite(value)) return QStringLiteral("0");
  // Whole values below 1e15 fit the long long cast and print without decimals. Others print with
  // six decimals and are trimmed: 2.5 gives "2.500000", then "2.5".
  if (value == std::floor(value) && std::fabs(value) < 1e15)
    return QString::number(static_cast<long long>(value));
  return TrimDecimal(QString::number(value, 'f', 6));
}
