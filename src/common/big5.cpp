#include "common/big5.h"

#include <iconv.h>

#include <QStringDecoder>
#include <cerrno>

namespace {

// Converts in one go; returns false at the first unconvertible input (errIndex = its offset).
bool convert(const char* to, const char* from, const QByteArray& in, QByteArray& out,
             qsizetype* errIndex) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out.resize(in.size() * 4 + 16);
  char* inPtr = const_cast<char*>(in.constData());
  size_t inLeft = size_t(in.size());
  char* outPtr = out.data();
  size_t outLeft = size_t(out.size());
  bool ok = true;
  while (inLeft > 0) {
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1)) {
      if (errno == E2BIG) {
        const qsizetype used = outPtr - out.data();
        out.resize(out.size() * 2);
        outPtr = out.data() + used;
        outLeft = size_t(out.size() - used);
        continue;
      }
      ok = false;
      if (errIndex) *errIndex = inPtr - in.constData();
      break;
    }
  }
  out.resize(outPtr - out.data());
  iconv_close(cd);
  return ok;
}

}  // namespace

bool ToBig5(const QString& text, QByteArray& out, QString* bad) {
  const QByteArray utf8 = text.toUtf8();
  qsizetype at = -1;
  if (convert("CP950", "UTF-8", utf8, out, &at)) return true;
  if (bad) {
    // The whole character, also when it lies outside the basic plane (two UTF-16 units).
    const QString rest = at >= 0 ? QString::fromUtf8(utf8.mid(at)) : QString();
    *bad = rest.left(!rest.isEmpty() && rest.front().isHighSurrogate() ? 2 : 1);
  }
  return false;
}

QString FromBig5(const QByteArray& bytes) {
  QString result;
  qsizetype start = 0;
  while (start < bytes.size()) {
    QByteArray out;
    qsizetype at = -1;
    const QByteArray rest = bytes.mid(start);
    if (convert("UTF-8", "CP950", rest, out, &at)) {
      result += QString::fromUtf8(out);
      break;
    }
    result += QString::fromUtf8(out);
    if (at < 0) break;
    result += QChar(0xFFFD);
    start += at + 1;
  }
  return result;
}

bool IsValidUtf8(const QByteArray& bytes) {
  QStringDecoder dec(QStringDecoder::Utf8);
  (void)QString(dec(bytes));
  return !dec.hasError();
}
