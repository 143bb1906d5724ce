/*
 * Rewrites a PDF ToUnicode CMap so that glyph codes mapped to CJK radicals map instead to the
 * ideographs those radicals decompose to. Tokenize splits the CMap into tokens that keep their
 * byte offsets. ReadSections turns each bfchar or bfrange block into an ordered code-to-text map
 * along with the block's span. MapRadicalsToIdeographs runs Unradical over every text; only blocks
 * whose text changed are rewritten by WriteSection as plain bfchar entries and spliced in between
 * the untouched bytes. Any read failure leaves the whole CMap as given.
 */
#include "report/to_unicode_cmap.h"

#include <map>
#include <vector>

namespace {

// One token of the CMap and where it stands in the text.
struct Token {
  // Hex, ArrayStart and ArrayEnd are the kinds ReadSections checks; dictionaries, names, numbers,
  // literal strings and keywords are all Other and are told apart only by their text.
  enum class Kind { Hex, ArrayStart, ArrayEnd, Other };
  Kind kind = Kind::Other;
  // Byte offsets in the CMap: begin is the token's first character and end is just past its last,
  // so a span can be copied or replaced with mid().
  qsizetype begin = 0, end = 0;
  QByteArray text;  // the bytes of a hex string; the token itself otherwise
};

// The PDF whitespace characters, NUL included.
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0'; }
bool IsDelimiter(char c) {
  return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' ||
         c == '}' || c == '/' || c == '%';
}

// Fails only on a hex string with no closing '>'; every other input yields tokens, and a literal
// string with no closing ')' runs to the end of the text.
bool Tokenize(const QByteArray& s, std::vector<Token>& tokens) {
  qsizetype i = 0;
  const qsizetype n = s.size();
  while (i < n) {
    const char c = s[i];
    if (IsWhite(c)) {
      ++i;
      continue;
    }
    if (c == '%') {
      while (i < n && s[i] != '\n' && s[i] != '\r') ++i;
      continue;
    }
    Token t;
    t.begin = i;
    if (c == '<' && i + 1 < n && s[i + 1] == '<') {
      i += 2;
      t.text = "<<";
    } else if (c == '>' && i + 1 < n && s[i + 1] == '>') {
      i += 2;
      t.text = ">>";
    } else if (c == '<') {
      // Whitespace inside the brackets is dropped and an odd digit count gets a trailing 0, so <4E
      // 0> becomes the bytes 4E 00.
      const qsizetype close = s.indexOf('>', i);
      if (close < 0) return false;
      QByteArray digits;
      for (qsizetype k = i + 1; k < close; ++k)
        if (!IsWhite(s[k])) digits += s[k];
      if (digits.size() % 2) digits += '0';
      t.kind = Token::Kind::Hex;
      t.text = QByteArray::fromHex(digits);
      i = close + 1;
    } else if (c == '[' || c == ']') {
      t.kind = c == '[' ? Token::Kind::ArrayStart : Token::Kind::ArrayEnd;
      t.text = QByteArray(1, c);
      ++i;
    } else if (c == '(') {
      // Nested parentheses are counted and a backslash skips the next character, so (a\)b) is one
      // token; the token text keeps its parentheses.
      int depth = 0;
      for (; i < n; ++i) {
        if (s[i] == '\\') {
          ++i;
        } else if (s[i] == '(') {
          ++depth;
        } else if (s[i] == ')' && --depth == 0) {
          ++i;
          break;
        }
      }
      t.text = s.mid(t.begin, i - t.begin);
    } else {
      // The first character is consumed before the scan, so a delimiter not handled above, such as
      // '{', still starts a token and the loop always advances.
      ++i;  // a name's "/" or any other character starts a token
      while (i < n && !IsWhite(s[i]) && !IsDelimiter(s[i])) ++i;
      t.text = s.mid(t.begin, i - t.begin);
    }
    t.end = i;
    tokens.push_back(t);
  }
  return true;
}

// Reads the bytes as one big-endian number: <0102> gives 0x0102, which is 258.
quint32 CodeOf(const QByteArray& bytes) {
  quint32 code = 0;
  for (const char b : bytes) code = (code << 8) | quint8(b);
  return code;
}

// Pairs the bytes into big-endian UTF-16 units, so <4E00> gives U+4E00; an odd last byte is
// dropped, and a surrogate pair stays as two units.
QString Utf16Of(const QByteArray& bytes) {
  QString text;
  for (qsizetype k = 0; k + 1 < bytes.size(); k += 2)
    text += QChar(char16_t((quint8(bytes[k]) << 8) | quint8(bytes[k + 1])));
  return text;
}

// Upper-case hex in angle brackets: the bytes 4E 00 give <4E00>.
QByteArray HexOf(const QByteArray& bytes) { return '<' + bytes.toHex().toUpper() + '>'; }

// Writes the low width bytes of code in big-endian order: code 0x41 at width 2 gives 00 41, and
// bytes above width are dropped.
QByteArray CodeBytes(quint32 code, int width) {
  QByteArray bytes(width, '\0');
  for (int k = width - 1; k >= 0; --k, code >>= 8) bytes[k] = char(code & 0xFF);
  return bytes;
}

// The inverse of Utf16Of: each UTF-16 unit becomes its high byte followed by its low byte.
QByteArray Utf16Bytes(const QString& text) {
  QByteArray bytes;
  for (const QChar ch : text) {
    bytes += char(ch.unicode() >> 8);
    bytes += char(ch.unicode() & 0xFF);
  }
  return bytes;
}

// The text with every radical replaced by its decomposition.
QString Unradical(const QString& text, bool* changed) {
  QString out;
  // toUcs4 joins surrogate pairs, so each step sees one whole code point.
  for (const char32_t cp : text.toUcs4()) {
    const QString one = QString::fromUcs4(&cp, 1);
    if (IsCjkRadical(cp)) {
      const QString decomposed = one.normalized(QString::NormalizationForm_KC);
      // NFKC turns a Kangxi radical into its ideograph, so U+2F00 becomes U+4E00. A radical that
      // NFKC leaves unchanged is kept and does not set *changed, which is only ever set here and
      // never cleared, so the caller must start it at false.
      if (decomposed != one) {
        out += decomposed;
        *changed = true;
        continue;
      }
    }
    out += one;
  }
  return out;
}

// A mapping section ("n beginbfchar … endbfchar" or "n beginbfrange … endbfrange") read as
// code → text, with where it stands.
struct Section {
  // begin includes the count token before the begin keyword when there is one, and end is just
  // past the end keyword, so [begin, end) is the text that WriteSection replaces.
  qsizetype begin = 0, end = 0;
  // The byte length of the source codes, taken from the last code read; WriteSection writes every
  // code at this width.
  int codeWidth = 2;
  // Ordered by code; a code listed twice keeps its last text.
  std::map<quint32, QString> map;
};

// Appends every bfchar and bfrange block in text order. Returns false, possibly with sections
// partly filled, when an entry is not of the expected shape or an end keyword is missing.
bool ReadSections(const QByteArray& cmap, std::vector<Section>& sections) {
  std::vector<Token> t;
  if (!Tokenize(cmap, t)) return false;
  for (size_t i = 0; i < t.size(); ++i) {
    const bool chars = t[i].text == "beginbfchar";
    const bool ranges = t[i].text == "beginbfrange";
    if (!chars && !ranges) continue;
    Section section;
    // The token before the keyword counts as the block's count only if it is non-empty and all
    // decimal digits, as in "2 beginbfchar".
    bool counted = i > 0 && !t[i - 1].text.isEmpty();
    for (const char d : i > 0 ? t[i - 1].text : QByteArray()) counted = counted && d >= '0' && d <= '9';
    section.begin = counted ? t[i - 1].begin : t[i].begin;  // with its count
    size_t k = i + 1;
    const QByteArray endWord = chars ? "endbfchar" : "endbfrange";
    // Any other keyword inside a block fails the read, since every entry must start with a hex
    // token.
    while (k < t.size() && t[k].text != endWord) {
      if (t[k].kind != Token::Kind::Hex) return false;
      const QByteArray& low = t[k].text;
      section.codeWidth = int(low.size());
      if (chars) {
        if (k + 1 >= t.size() || t[k + 1].kind != Token::Kind::Hex) return false;
        section.map[CodeOf(low)] = Utf16Of(t[k + 1].text);
        k += 2;
        continue;
      }
      if (k + 2 >= t.size() || t[k + 1].kind != Token::Kind::Hex) return false;
      const quint32 first = CodeOf(low), last = CodeOf(t[k + 1].text);
      // A range whose last code is below its first, or that spans more than 65536 codes, fails the
      // read.
      if (last < first || last - first > 0xFFFF) return false;
      if (t[k + 2].kind == Token::Kind::Hex) {
        // Consecutive codes: the last unit of the text counts up with the code.
        const QString start = Utf16Of(t[k + 2].text);
        // An empty destination has no unit to count up, so it fails the read.
        if (start.isEmpty()) return false;
        for (quint32 code = first; code <= last; ++code) {
          QString text = start;
          // For <0010> <0012> <4E00> this gives 0x10 → U+4E00, 0x11 → U+4E01 and 0x12 → U+4E02.
          text.back() = QChar(char16_t(text.back().unicode() + (code - first)));
          section.map[code] = text;
        }
        k += 3;
      } else if (t[k + 2].kind == Token::Kind::ArrayStart) {
        // An array gives one destination per code, in order, starting at first.
        size_t m = k + 3;
        for (quint32 code = first; m < t.size() && t[m].kind == Token::Kind::Hex; ++m, ++code)
          section.map[code] = Utf16Of(t[m].text);
        if (m >= t.size() || t[m].kind != Token::Kind::ArrayEnd) return false;
        k = m + 1;
      } else {
        return false;
      }
    }
    if (k >= t.size()) return false;
    section.end = t[k].end;
    sections.push_back(std::move(section));
    // Scanning resumes after the end keyword, so a keyword inside a block never opens another
    // block.
    i = k;
  }
  return true;
}

// The section written again as single codes, at most 100 to a block as CMaps allow.
QByteArray WriteSection(const Section& section) {
  QByteArray out;
  std::vector<std::pair<quint32, QString>> entries(section.map.begin(), section.map.end());
  // Entries come in ascending code order; 250 entries give blocks of 100, 100 and 50, joined by
  // newlines.
  for (size_t from = 0; from < entries.size(); from += 100) {
    const size_t to = std::min(entries.size(), from + 100);
    if (!out.isEmpty()) out += '\n';
    out += QByteArray::number(qulonglong(to - from)) + " beginbfchar\n";
    for (size_t e = from; e < to; ++e)
      out += HexOf(CodeBytes(entries[e].first, section.codeWidth)) + ' ' +
             HexOf(Utf16Bytes(entries[e].second)) + '\n';
    out += "endbfchar";
  }
  // An empty map still yields an empty block, so the replaced span is not left blank.
  return out.isEmpty() ? QByteArray("0 beginbfchar\nendbfchar") : out;
}

}  // namespace

bool IsCjkRadical(char32_t codePoint) {
  // The two ranges meet, so together they cover U+2E80 to U+2FDF as one span.
  return (codePoint >= 0x2E80 && codePoint <= 0x2EFF) || (codePoint >= 0x2F00 && codePoint <= 0x2FDF);
}

QByteArray MapRadicalsToIdeographs(const QByteArray& cmap, bool* changed) {
  // *changed is reset first and set again only when the returned CMap differs from the input.
  if (changed) *changed = false;
  std::vector<Section> sections;
  if (!ReadSections(cmap, sections)) return cmap;
  QByteArray out;
  qsizetype done = 0;
  bool any = false;
  // Sections arrive in text order, so done only moves forward and each copy picks up the bytes
  // between two rewritten blocks.
  for (Section& section : sections) {
    bool sectionChanged = false;
    // sectionChanged collects across every text of the block, because Unradical never clears it.
    for (auto& [code, text] : section.map) text = Unradical(text, &sectionChanged);
    // An unchanged block is not rewritten; its bytes go out with the next copied gap or the tail.
    if (!sectionChanged) continue;
    out += cmap.mid(done, section.begin - done);
    out += WriteSection(section);
    done = section.end;
    any = true;
  }
  // With nothing changed, the input itself is returned byte for byte.
  if (!any) return cmap;
  // Copies the tail that follows the last rewritten block.
  out += cmap.mid(done);
  if (changed) *changed = true;
  return out;
}
