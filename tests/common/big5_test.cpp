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
  const Case cases[] = {
      {QByteArray("\xA4\xA4" "\xFF" "ab\xA4\xE5"), QStringLiteral("中\uFFFDab文")},
      {QByteArray("ab\xA4"), QStringLiteral("ab\uFFFD")},  // cut at the end
      {QByteArray("\xFF\xFF\xFF"), QStringLiteral("\uFFFD\uFFFD\uFFFD")},
      {QByteArray("\xFF\xFF" "a" "\xA4\xA4"), QStringLiteral("\uFFFD\uFFFDa中")},
      {QByteArray("\xA4 b"), QStringLiteral("\uFFFD b")},  // a lead byte without its trail
      {QByteArray(), QString()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FromBig5(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

// The input of the decoder's benchmark (bench/): megabytes where every fourth byte is invalid.
// Each invalid byte is replaced where it stands, everything around it decoded as before.
TEST(Big5, DecodesMegabytesOfBrokenBytesInPlace) {
  const int units = 1 << 18;  // 1 MB of input
  const QByteArray unit("\xFF" "a\xA4\xA4", 4);
  QString expected;
  expected.reserve(units * 3);
  for (int i = 0; i < units; ++i) expected += QStringLiteral("\uFFFDa中");
  EXPECT_TRUE(FromBig5(unit.repeated(units)) == expected);
  EXPECT_TRUE(FromBig5(QByteArray(1 << 20, '\xFF')) == QString(1 << 20, QChar(0xFFFD)));
}

TEST(Big5, TellsUtf8FromBig5) {
  EXPECT_TRUE(IsValidUtf8(QStringLiteral("中文").toUtf8()));
  EXPECT_TRUE(IsValidUtf8(QByteArray("plain")));
  EXPECT_FALSE(IsValidUtf8(QByteArray("\xA4\xA4\xA4\xE5")));
}

}  // namespace
