/*
 * QuoteStr trims only spaces through TrimBlanks, then doubles each single quote, so "  O'Neil "
 * becomes 'O''Neil'.
 */
#include "common/quote.h"

QString TrimBlanks(const QString& text) {
  qsizetype from = 0;
  qsizetype to = text.size();
  while (from < to && text.at(from) == QLatin1Char(' ')) ++from;
  while (to > from && text.at(to - 1) == QLatin1Char(' ')) --to;
  return text.mid(from, to - from);
}

QString QuoteStr(const QString& text) {
  QString s = TrimBlanks(text);
  s.replace(QLatin1Char('\''), QStringLiteral("''"));
  return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString StripQuotes(const QString& text) {
  if (text.size() < 2) return text;
  if (text == QLatin1String("''")) return QString();
  const auto isQuote = [](QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\''); };
  QString s = text;
  if (isQuote(s.front())) s.remove(0, 1);
  if (!s.isEmpty() && isQuote(s.back())) s.chop(1);
  // A text made only of two double quotes comes back unchanged, not empty; only '' maps to empty.
  return s.isEmpty() ? text : s;
}
