#include <gtest/gtest.h>

#include "common/big5.h"

namespace {

TEST(Big5, EncodesKnownBytesAndRoundTrips) {
  QByteArray out;
  ASSERT_TRUE(ToBig5(QStringLiteral("中文A,'1'"), out));
  EXPECT_EQ(out, QByteArray("\xA4\xA4\xA4\xE5" "A,'1'"));

  const QString text = QStringLiteral("餐飲MENU設定 總部單品檔案設定 碁銹裏墻恒粧嫺 € \u3000");
  ASSERT_TRUE(ToBig5(text, out));
  EXPECT_EQ(FromBig5(out), text);
}

TEST(Big5, RefusesCharactersItCannotHoldAndNamesThem) {
  struct Case {
    QString text;
    QString bad;
  };
  const Case cases[] = {
      {QStringLiteral("這是这个"), QStringLiteral("这")},  // simplified form
      {QStringLiteral("早餐😀"), QStringLiteral("😀")},     // outside the basic plane
      {QStringLiteral("\u00e9t\u00e9"), QStringLiteral("\u00e9")},
  };
  for (const Case& c : cases) {
    QByteArray out;
    QString bad;
    EXPECT_FALSE(ToBig5(c.text, out, &bad)) << c.text.toStdString();
    EXPECT_EQ(bad, c.bad) << c.text.toStdString();
  }
}

TEST(Big5, DecodesBrokenBytesAsReplacementAndGoesOn) {
  struct Case {
    QByteArray bytes;
    QString text;
  };
  // Every byte is a character or a lead byte in code page 950: what is broken is a lead byte
  // without a valid trail byte.
  const Case cases[] = {
      {QByteArray("\xA4\xA4" "\xA4\x7F" "ab\xA4\xE5"), QStringLiteral("中\uFFFD\x7F" "ab文")},
      {QByteArray("ab\xA4"), QStringLiteral("ab\uFFFD")},  // cut at the end
      {QByteArray("\xA4 \xA4 \xA4 "), QStringLiteral("\uFFFD \uFFFD \uFFFD ")},
      {QByteArray("\xC8\x0A" "a" "\xA4\xA4"), QStringLiteral("\uFFFD\na中")},
      {QByteArray("\xA4 b"), QStringLiteral("\uFFFD b")},  // a lead byte without its trail
      {QByteArray(), QString()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FromBig5(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

// The stores' Windows systems map the user-defined areas to the private-use area, in order
// from U+E000, and the two single bytes 0x80 and 0xFF to characters of their own.
TEST(Big5, MapsUserDefinedAreasAsWindowsDoesBothWays) {
  struct Case {
    QByteArray bytes;
    char16_t unit;
  };
  const Case cases[] = {
      {QByteArray("\xFA\x40"), 0xE000}, {QByteArray("\xFE\xFE"), 0xE310},  // FA40-FEFE
      {QByteArray("\x8E\x40"), 0xE311}, {QByteArray("\xA0\xFE"), 0xEEB7},  // 8E40-A0FE
      {QByteArray("\x81\x40"), 0xEEB8}, {QByteArray("\x8D\xFE"), 0xF6B0},  // 8140-8DFE
      {QByteArray("\xC6\xA1"), 0xF6B1}, {QByteArray("\xC8\xFE"), 0xF848},  // C6A1-C8FE
      {QByteArray("\x80"), 0x0080},      {QByteArray("\xFF"), 0xF8F8},
      {QByteArray("\xA3\xE1"), 0x20AC}, {QByteArray("\xF9\xF9"), 0x2550},
  };
  for (const Case& c : cases) {
    const QString text(QChar(c.unit));
    EXPECT_EQ(FromBig5(c.bytes), text) << c.bytes.toHex().toStdString();
    QByteArray out;
    EXPECT_TRUE(ToBig5(text, out)) << c.bytes.toHex().toStdString();
    EXPECT_EQ(out, c.bytes) << c.bytes.toHex().toStdString();
  }
  // A name holding one keeps it whole through a round trip.
  const QString name = QStringLiteral("港式\uE000燒臘");
  QByteArray out;
  ASSERT_TRUE(ToBig5(name, out));
  EXPECT_EQ(FromBig5(out), name);
}

// The input of the decoder's benchmark (bench/): megabytes where every fourth byte is invalid.
// Each invalid byte is replaced where it stands, everything around it decoded as before.
TEST(Big5, DecodesMegabytesOfBrokenBytesInPlace) {
  const int units = 1 << 18;  // 1 MB of input
  const QByteArray unit("\x81" " " "\xA4\xA4", 4);
  QString expected;
  expected.reserve(units * 3);
  for (int i = 0; i < units; ++i) expected += QStringLiteral("\uFFFD 中");
  EXPECT_TRUE(FromBig5(unit.repeated(units)) == expected);
  // 0x81 0x81 is a lead byte with a trail that code page 950 does not assign: one broken
  // character per pair.
  EXPECT_TRUE(FromBig5(QByteArray(1 << 20, '\x81')) == QString(1 << 19, QChar(0xFFFD)));
}

TEST(Big5, TellsUtf8FromBig5) {
  EXPECT_TRUE(IsValidUtf8(QStringLiteral("中文").toUtf8()));
  EXPECT_TRUE(IsValidUtf8(QByteArray("plain")));
  EXPECT_FALSE(IsValidUtf8(QByteArray("\xA4\xA4\xA4\xE5")));
}

}  // namespace
