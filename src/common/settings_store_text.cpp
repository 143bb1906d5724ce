/*
 * Reads and edits the settings store's text: section lines name the application and entry lines
 * read section\key=value, a slash also separating the levels. Names are percent-encoded, and
 * values are quoted with C-style escapes when needed. StoreTextValue and StoreTextWithValue walk
 * the lines the same way, tracking whether the current section is the wanted application and
 * matching both name levels without regard to case.
 */
#include "common/settings_store_text.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

bool IsPlainNameChar(QChar c) {
  const ushort u = c.unicode();
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
         u == '-' || u == '.';
}

QString EncodeName(const QString& name) {
  QString out;
  for (QChar c : name) {
    if (IsPlainNameChar(c)) {
      out += c;
    } else if (c.unicode() <= 0xFF) {
      // Characters up to 0xFF become %HH and all others %UXXXX, in upper case; e.g. a space gives
      // %20 and 'é' gives %E9.
      out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    } else {
      out += QStringLiteral("%U") +
             QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }
  }
  return out;
}

// The value of `digits` hexadecimal characters at pos; -1 when they are not all hexadecimal.
int HexAt(const QString& s, qsizetype pos, int digits) {
  if (pos + digits > s.size()) return -1;
  bool ok = false;
  const int v = s.mid(pos, digits).toInt(&ok, 16);
  return ok ? v : -1;
}

QString DecodeName(const QString& name) {
  QString out;
  for (qsizetype i = 0; i < name.size(); ++i) {
    if (name[i] == QLatin1Char('%')) {
      // %U is tried first; when four hex digits do not follow, the two-digit form is tried, and a
      // '%' starting neither is kept as it is.
      if (i + 1 < name.size() && name[i + 1] == QLatin1Char('U')) {
        const int v = HexAt(name, i + 2, 4);
        if (v >= 0) {
          out += QChar(v);
          i += 5;
          continue;
        }
      }
      const int v = HexAt(name, i + 1, 2);
      if (v >= 0) {
        out += QChar(v);
        i += 2;
        continue;
      }
    }
    out += name[i];
  }
  return out;
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The application of a section line ("[name]"); false for any other line.
bool SectionOf(const QString& line, QString& name) {
  const QString t = line.trimmed();
  if (!t.startsWith(QLatin1Char('['))) return false;
  const qsizetype end = t.indexOf(QLatin1Char(']'));
  if (end < 0) return false;
  // Text after the closing bracket is ignored, so "[App] ; note" still names App.
  name = DecodeName(t.mid(1, end - 1).trimmed());
  return true;
}

// Splits an entry line into its name levels and its raw value; false for a line that is no
// entry (blank, comment, no "=").
bool EntryOf(const QString& line, QStringList& levels, QString& raw) {
  const QString t = line.trimmed();
  if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'))) return false;
  const qsizetype eq = t.indexOf(QLatin1Char('='));
  if (eq <= 0) return false;
  levels.clear();
  // Both '\' and '/' separate levels, so Sec/Key and Sec\Key name the same entry; SameLevels then
  // needs exactly two levels.
  for (const QString& part : t.left(eq).trimmed().split(QRegularExpression(QStringLiteral("[\\\\/]"))))
    levels << DecodeName(part.trimmed());
  raw = t.mid(eq + 1).trimmed();
  return true;
}

bool SameLevels(const QStringList& levels, const QString& section, const QString& key) {
  return levels.size() == 2 && SameName(levels[0], section) && SameName(levels[1], key);
}

QString EntryLine(const QString& section, const QString& key, const QString& value) {
  return EncodeName(section) + QLatin1Char('\\') + EncodeName(key) + QLatin1Char('=') +
         EncodeStoreValue(value);
}

QStringList LinesOf(const QString& text, QString& eol) {
  eol = text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& l : lines)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  // A final line end leaves an empty last part, which is no line of its own.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

bool IsHexChar(QChar c) {
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
         (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
         (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool NeedsQuotes(const QString& value) {
  if (value.isEmpty()) return false;
  // Only leading or trailing white space, a leading double quote or a control character calls for
  // quotes, since these would be trimmed, read as quoting or break the line; a value such as
  // C:\dir=1 stays bare.
  if (value.front().isSpace() || value.back().isSpace()) return true;
  if (value.front() == QLatin1Char('"')) return true;
  for (QChar c : value)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
  return false;
}

}  // namespace

QString EncodeStoreValue(const QString& value) {
  if (!NeedsQuotes(value)) return value;
  QString out = QStringLiteral("\"");
  bool afterHex = false;  // a hexadecimal digit right after "\xHH" would be read as part of it
  for (QChar c : value) {
    const ushort u = c.unicode();
    // After an \x escape each following hex digit is escaped too, so character 0x01 followed by
    // '2' is written \x1\x32 rather than \x12.
    if (afterHex && IsHexChar(c)) {
      out += QStringLiteral("\\x%1").arg(u, 0, 16);
      continue;
    }
    afterHex = false;
    switch (u) {
      case '\\': out += QStringLiteral("\\\\"); break;
      case '"': out += QStringLiteral("\\\""); break;
      case '\n': out += QStringLiteral("\\n"); break;
      case '\r': out += QStringLiteral("\\r"); break;
      case '\t': out += QStringLiteral("\\t"); break;
      default:
        if (u < 0x20 || u == 0x7F) {
          out += QStringLiteral("\\x%1").arg(u, 0, 16);
          afterHex = true;
        } else {
          out += c;
        }
    }
  }
  return out + QLatin1Char('"');
}

QString DecodeStoreValue(const QString& raw) {
  const QString t = raw.trimmed();
  // Only a value both starting and ending with a double quote is unescaped; anything else is
  // returned trimmed as it stands.
  if (t.size() < 2 || !t.startsWith(QLatin1Char('"')) || !t.endsWith(QLatin1Char('"'))) return t;
  const QString inner = t.mid(1, t.size() - 2);
  QString out;
  for (qsizetype i = 0; i < inner.size(); ++i) {
    const QChar c = inner[i];
    if (c != QLatin1Char('\\') || i + 1 >= inner.size()) {
      out += c;
      continue;
    }
    const QChar n = inner[i + 1];
    switch (n.unicode()) {
      case '\\': out += QLatin1Char('\\'); ++i; break;
      case '"': out += QLatin1Char('"'); ++i; break;
      case 'n': out += QLatin1Char('\n'); ++i; break;
      case 'r': out += QLatin1Char('\r'); ++i; break;
      case 't': out += QLatin1Char('\t'); ++i; break;
      case 'x': {
        qsizetype j = i + 2;
        while (j < inner.size() && IsHexChar(inner[j])) ++j;
        if (j == i + 2) {  // "\x" without digits stays as it is
          out += c;
          break;
        }
        // Every hex digit that follows is taken, however many, which is why EncodeStoreValue
        // escapes hex digits after an \x escape.
        out += QChar(inner.mid(i + 2, j - i - 2).toUInt(nullptr, 16));
        i = j - 1;
        break;
      }
      default: out += c;  // a backslash of its own, as in a Windows path
    }
  }
  return out;
}

QString StoreTextValue(const QString& text, const QString& app, const QString& section,
                       const QString& key, bool* found) {
  if (found) *found = false;
  QString eol;
  bool inApp = false;
  QStringList levels;
  QString raw;
  for (const QString& line : LinesOf(text, eol)) {
    QString name;
    if (SectionOf(line, name)) {
      inApp = SameName(name, app);
      continue;
    }
    if (!inApp || !EntryOf(line, levels, raw) || !SameLevels(levels, section, key)) continue;
    if (found) *found = true;
    return DecodeStoreValue(raw);
  }
  return {};
}

QString StoreTextWithValue(const QString& text, const QString& app, const QString& section,
                           const QString& key, const QString& value) {
  QString eol;
  QStringList lines = LinesOf(text, eol);
  bool inApp = false;
  bool inFirstApp = false;  // within the first section of the application
  bool seenApp = false;
  qsizetype appEnd = -1;  // the line after the last non-blank line of that section
  QStringList levels;
  QString raw;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString name;
    if (SectionOf(lines[i], name)) {
      inApp = SameName(name, app);
      inFirstApp = inApp && !seenApp;
      // appEnd starts right after the header, so an entry added to an empty first section goes
      // directly under it.
      if (inFirstApp) appEnd = i + 1;
      seenApp = seenApp || inApp;
      continue;
    }
    if (!inApp) continue;
    if (EntryOf(lines[i], levels, raw) && SameLevels(levels, section, key)) {
      // The line keeps its own spelling of the name.
      const qsizetype eq = lines[i].indexOf(QLatin1Char('='));
      // Only the text after '=' is replaced, and only in the first match; a later duplicate of the
      // entry stays untouched.
      lines[i] = lines[i].left(eq + 1) + EncodeStoreValue(value);
      return lines.join(eol) + eol;
    }
    if (inFirstApp && !lines[i].trimmed().isEmpty()) appEnd = i + 1;
  }
  const QString entry = EntryLine(section, key, value);
  // A new entry goes after the last non-blank line of the application's first section, ahead of
  // blank lines before the next section; without such a section one is appended, after a blank
  // line when the text does not already end in one.
  if (appEnd >= 0) {
    lines.insert(appEnd, entry);
  } else {
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
    lines << QLatin1Char('[') + EncodeName(app) + QLatin1Char(']') << entry;
  }
  // The result ends with a line end; e.g. an empty text with application A, section S, key K and
  // value 1 gives "[A]\nS\K=1\n".
  return lines.join(eol) + eol;
}
