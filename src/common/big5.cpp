#include "common/big5.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <QStringDecoder>
#include <memory>

namespace {

// The stores' Windows systems read and write code page 950 as Microsoft defines it, the
// user-defined areas included (mapped to the private-use area from U+E000 upward); ICU's
// converter of that name follows the same table, without best-fit guesses.
constexpr const char* kCodePage950 = "windows-950-2000";

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter OpenConverter() {
  UErrorCode status = U_ZERO_ERROR;
  Converter c(ucnv_open(kCodePage950, &status));
  if (U_FAILURE(status)) return nullptr;
  ucnv_setFallback(c.get(), false);
  return c;
}

// Encodes in one go; false when a character has no code page 950 bytes.
bool Encode(UConverter* c, const QString& text, QByteArray& out) {
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setFromUCallBack(c, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  const auto* src = reinterpret_cast<const UChar*>(text.utf16());
  const int32_t length = int32_t(text.size());
  out.resize(qsizetype(UCNV_GET_MAX_BYTES_FOR_STRING(length, ucnv_getMaxCharSize(c))));
  status = U_ZERO_ERROR;
  const int32_t n = ucnv_fromUChars(c, out.data(), int32_t(out.size()), src, length, &status);
  if (U_FAILURE(status)) {
    out.clear();
    return false;
  }
  out.resize(n);
  return true;
}

}  // namespace

bool ToBig5(const QString& text, QByteArray& out, QString* bad) {
  Converter c = OpenConverter();
  if (!c) return false;
  if (Encode(c.get(), text, out)) return true;
  if (bad) {
    // The first character (a whole surrogate pair outside the basic plane) that cannot be held.
    bad->clear();
    QByteArray one;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const qsizetype width = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      const QString ch = text.mid(i, width);
      ucnv_reset(c.get());
      if (!Encode(c.get(), ch, one)) {
        *bad = ch;
        break;
      }
      i += width - 1;
    }
  }
  return false;
}

QString CodePointText(const QString& ch) {
  const char32_t u = ch.isEmpty() ? 0 : ch.toUcs4().value(0);
  return QStringLiteral("U+%1").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper();
}

QString FromBig5(const QByteArray& bytes) {
  // One pass with one converter: a byte that does not start a valid sequence (or a sequence
  // cut off at the end) becomes U+FFFD and the conversion goes on after it.
  if (bytes.isEmpty()) return {};
  Converter c = OpenConverter();
  if (!c) return {};
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setToUCallBack(c.get(), UCNV_TO_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr, &status);
  QString out(bytes.size() + 1, Qt::Uninitialized);  // never more units than bytes
  status = U_ZERO_ERROR;
  const int32_t n = ucnv_toUChars(c.get(), reinterpret_cast<UChar*>(out.data()),
                                  int32_t(out.size()), bytes.constData(), int32_t(bytes.size()),
                                  &status);
  if (U_FAILURE(status)) return {};
  out.resize(n);
  return out;
}

bool IsValidUtf8(const QByteArray& bytes) {
  QStringDecoder dec(QStringDecoder::Utf8);
  (void)QString(dec(bytes));
  return !dec.hasError();
}
