#include "db/conn_string.h"

namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Reads a quoted value from s[pos] (the opening quote) to its closing quote; returns the
// position after the closing quote, or s.size() when it is missing.
int readQuoted(const QString& s, int pos, QChar close, bool keepDelimiters, QString& out) {
  const QChar open = s.at(pos);
  if (keepDelimiters) out += open;
  int i = pos + 1;
  while (i < s.size()) {
    const QChar c = s.at(i);
    if (c == close) {
      if (i + 1 < s.size() && s.at(i + 1) == close) {  // doubled: one literal character
        out += c;
        if (keepDelimiters) out += c;
        i += 2;
        continue;
      }
      if (keepDelimiters) out += c;
      return i + 1;
    }
    out += c;
    ++i;
  }
  return i;
}

}  // namespace

QList<ConnSetting> ParseConnStr(const QString& connStr) {
  QList<ConnSetting> out;
  const QString& s = connStr;
  int i = 0;
  while (i < s.size()) {
    const int partStart = i;
    const int eq = [&] {
      for (int j = i; j < s.size(); ++j) {
        if (s.at(j) == QLatin1Char(';')) return -1 - j;  // a part without "="
        if (s.at(j) == QLatin1Char('=')) return j;
      }
      return -1 - int(s.size());
    }();
    if (eq < 0) {  // skip the part up to its ";"
      i = -1 - eq + 1;
      continue;
    }
    ConnSetting set;
    set.name = s.mid(partStart, eq - partStart).trimmed();
    int v = eq + 1;
    while (v < s.size() && isBlank(s.at(v))) ++v;
    set.valueStart = v;
    int end = v;
    const QChar first = v < s.size() ? s.at(v) : QChar();
    if (first == QLatin1Char('"') || first == QLatin1Char('\'')) {
      end = readQuoted(s, v, first, false, set.value);
    } else if (first == QLatin1Char('{')) {
      end = readQuoted(s, v, QLatin1Char('}'), true, set.value);
    }
    // The rest up to the next ";" (all of a plain value; blanks after a quoted one).
    int semi = s.indexOf(QLatin1Char(';'), end);
    if (semi < 0) semi = int(s.size());
    if (end == v) {
      set.value = s.mid(v, semi - v).trimmed();
      set.valueLength = int(set.value.size());
    } else {
      set.value += s.mid(end, semi - end).trimmed();
      int last = semi;
      while (last > end && isBlank(s.at(last - 1))) --last;
      set.valueLength = last - v;
    }
    out.append(set);
    i = semi + 1;
  }
  return out;
}

QString QuoteConnValue(const QString& value) {
  const bool plain = !value.contains(QLatin1Char(';')) && !value.startsWith(QLatin1Char('"')) &&
                     !value.startsWith(QLatin1Char('\'')) && !value.startsWith(QLatin1Char('{')) &&
                     value == value.trimmed();
  if (plain) return value;
  QString v = value;
  v.replace(QLatin1String("\""), QLatin1String("\"\""));
  return QLatin1Char('"') + v + QLatin1Char('"');
}
