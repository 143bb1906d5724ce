/*
 * Turns the SQL-style literals of loaded files into FileLiteral values without building statement
 * text from them. SplitValueLine cuts a line at the commas that lie outside quotes.
 * ParseFileLiteral classifies each piece as NULL, quoted text, #date# or bare number.
 * ParseValueLine chains the two and stops at the first bad piece, and plain and bindValue then
 * give the text form and the parameter.
 */
#include "db/file_literal.h"

#include <QRegularExpression>

#include "common/dates.h"

namespace {

bool Fail(QString* error, const QString& text) {
  // error may be null; the caller then only gets false.
  if (error) *error = text;
  return false;
}

// The text between the quotes q of a quoted value; doubled apostrophes (and doubled quotes q)
// read as one. False when a lone quote q stands inside.
bool Unquote(const QString& value, QChar q, QString& out) {
  out.clear();
  // The caller has already checked that value starts and ends with q and has at least two
  // characters, so mid drops just those two quotes.
  const QString inner = value.mid(1, value.size() - 2);
  for (int i = 0; i < inner.size(); ++i) {
    const QChar c = inner[i];
    // Apostrophe pairs collapse inside either kind of quote: "it''s" and 'it''s' both give it's.
    // Inside double quotes a lone apostrophe is kept; only a lone q fails, so 'a'b' is refused.
    if (c == QLatin1Char('\'') || c == q) {
      if (i + 1 < inner.size() && inner[i + 1] == c) {
        out += c;
        ++i;
        continue;
      }
      if (c == q) return false;
    }
    out += c;
  }
  return true;
}

}  // namespace

QString FileLiteral::plain() const {
  switch (kind) {
    case LiteralKind::Null: return {};
    // The time is always written, so a bare date gives "2024/05/01 00:00:00".
    case LiteralKind::Date: return date.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    case LiteralKind::Text:
    case LiteralKind::Number: break;
  }
  return text;
}

QVariant FileLiteral::bindValue() const {
  if (kind == LiteralKind::Null) return QVariant();
  return plain();
}

bool ParseFileLiteral(const QString& value, FileLiteral& out, QString* error) {
  // out is reset first, so it is a NULL literal after any failure, and blank input returns true
  // with NULL.
  out = FileLiteral();
  const QString v = value.trimmed();
  if (v.isEmpty() || v.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return true;
  const QChar first = v.front();
  if (first == QLatin1Char('\'') || first == QLatin1Char('"')) {
    // The size check catches a lone quote character, whose front and back are the same character.
    if (v.size() < 2 || v.back() != first)
      return Fail(error, QStringLiteral("引號未結束: ") + v);
    if (!Unquote(v, first, out.text))
      return Fail(error, QStringLiteral("引號內有未重複的引號: ") + v);
    out.kind = LiteralKind::Text;
    return true;
  }
  if (first == QLatin1Char('#')) {
    if (v.size() < 2 || v.back() != QLatin1Char('#'))
      return Fail(error, QStringLiteral("日期未結束: ") + v);
    out.date = ParseDateTime(v.mid(1, v.size() - 2).trimmed());
    if (!out.date.isValid()) return Fail(error, QStringLiteral("日期錯誤: ") + v);
    out.kind = LiteralKind::Date;
    return true;
  }
  // Accepts 12, -3., .5 and +007, with no exponent and no grouping; the text is kept exactly as
  // written.
  static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+(\.\d*)?|\.\d+)$)"));
  if (number.match(v).hasMatch()) {
    out.kind = LiteralKind::Number;
    out.text = v;
    return true;
  }
  return Fail(error, QStringLiteral("無法辨識的值: ") + v);
}

QStringList SplitValueLine(const QString& line) {
  QStringList parts;
  QString current;
  QChar quote;  // the quote of the text being read, null outside
  for (int i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (!quote.isNull()) {
      current += c;
      if (c == quote) {
        // A doubled quote is copied whole and the quote stays open, so "a"",b" stays one piece.
        if (i + 1 < line.size() && line[i + 1] == quote) {
          current += line[++i];
        } else {
          quote = QChar();
        }
      }
      continue;
    }
    if (c == QLatin1Char(',')) {
      parts << current;
      current.clear();
      continue;
    }
    // A quote opens only outside quoted text, and the quotes stay in the piece for
    // ParseFileLiteral to check.
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) quote = c;
    current += c;
  }
  // The last piece is always pushed: an empty line gives one empty piece, which reads as NULL, and
  // "1," gives two pieces.
  parts << current;
  return parts;
}

bool ParseValueLine(const QString& line, QList<FileLiteral>& out, QString* error) {
  out.clear();
  const QStringList parts = SplitValueLine(line);
  for (int i = 0; i < parts.size(); ++i) {
    FileLiteral lit;
    QString why;
    if (!ParseFileLiteral(parts[i], lit, &why))
      return Fail(error, QStringLiteral("第%1個值").arg(i + 1) + QStringLiteral(": ") + why);
    out << lit;
  }
  return true;
}
