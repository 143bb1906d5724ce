#include "common/big5.h"

#include <iconv.h>

#include <QStringDecoder>
#include <cerrno>
#include <cstring>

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
  // One pass over the input with one converter: a byte that does not start a valid sequence
  // (or a sequence cut off at the end) becomes U+FFFD and the conversion goes on after it.
  if (bytes.isEmpty()) return {};
  iconv_t cd = iconv_open("UTF-8", "CP950");
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  QByteArray out(bytes.size() * 3 + 16, Qt::Uninitialized);
  char* inPtr = const_cast<char*>(bytes.constData());
  size_t inLeft = size_t(bytes.size());
  char* outPtr = out.data();
  size_t outLeft = size_t(out.size());
  static const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
  while (inLeft > 0) {
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1)) break;
    if (errno != E2BIG && outLeft >= 3) {
      // EILSEQ or EINVAL: replace the offending byte and resume after it.
      std::memcpy(outPtr, kReplacement, 3);
      outPtr += 3;
      outLeft -= 3;
      ++inPtr;
      --inLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      continue;
    }
    const qsizetype used = outPtr - out.data();
    out.resize(out.size() * 2);
    outPtr = out.data() + used;
    outLeft = size_t(out.size() - used);
  }
  out.resize(outPtr - out.data());
  iconv_close(cd);
  return QString::fromUtf8(out);
}

bool IsValidUtf8(const QByteArray& bytes) {
  QStringDecoder dec(QStringDecoder::Utf8);
  (void)QString(dec(bytes));
  return !dec.hasError();
}
