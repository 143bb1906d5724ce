// The font text maps of saved PDF files: radicals that a CJK font draws with an ideograph's
// glyph are mapped back to the ideograph; everything else stays as it was.
#include <gtest/gtest.h>

#include "report/to_unicode_cmap.h"

namespace {

const QByteArray kHead =
    "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
    "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
    "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
    "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
const QByteArray kTail =
    "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";

TEST(ToUnicodeCMapTest, RadicalsBecomeTheIdeographsTheyStandFor) {
  // 門 小 魚 骨 as the reverse lookup names them (⾨ ⼩ ⿂ ⾻), in a list, a counting range and
  // single codes; ⺟ has a decomposition (母), ⺀ has none and stays.
  const QByteArray cmap = kHead +
                          "3 beginbfrange\n"
                          "<0000> <0000> <0000>\n"
                          "<0001> <0003> [<54C1> <2FA8> <9805>]\n"
                          "<0004> <0006> <2F28>\n"
                          "endbfrange\n"
                          "3 beginbfchar\n<0007> <2FC2>\n<0008> <2FBB>\n<0009> <2E9F>\nendbfchar\n"
                          "1 beginbfchar\n<000A> <2E80>\nendbfchar\n" +
                          kTail;
  bool changed = false;
  const QByteArray fixed = MapRadicalsToIdeographs(cmap, &changed);
  EXPECT_TRUE(changed);
  EXPECT_TRUE(fixed.startsWith(kHead)) << fixed.toStdString();
  EXPECT_TRUE(fixed.endsWith("1 beginbfchar\n<000A> <2E80>\nendbfchar\n" + kTail))
      << "a section without a change stays as it was\n" << fixed.toStdString();
  for (const char* entry : {"<0000> <0000>", "<0001> <54C1>", "<0002> <9580>", "<0003> <9805>",
                            "<0004> <5BF8>", "<0005> <5C0F>", "<0006> <5C22>", "<0007> <9B5A>",
                            "<0008> <9AA8>", "<0009> <6BCD>"})
    EXPECT_TRUE(fixed.contains(QByteArray(entry) + '\n')) << entry << "\n" << fixed.toStdString();
  EXPECT_FALSE(fixed.contains("beginbfrange"));
  // Read again, nothing is left to change.
  EXPECT_EQ(MapRadicalsToIdeographs(fixed, &changed), fixed);
  EXPECT_FALSE(changed);
}

TEST(ToUnicodeCMapTest, ManyCodesGoInBlocksOfAHundred) {
  QByteArray ranges;
  for (int g = 0; g < 150; ++g) ranges += QByteArray("<") + QByteArray::number(g + 1, 16).rightJustified(4, '0') + "> <2F00>\n";
  const QByteArray cmap = kHead + "150 beginbfchar\n" + ranges + "endbfchar\n" + kTail;
  bool changed = false;
  const QByteArray fixed = MapRadicalsToIdeographs(cmap, &changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(fixed.count("100 beginbfchar\n"), 1);
  EXPECT_EQ(fixed.count("50 beginbfchar\n"), 1);
  EXPECT_EQ(fixed.count("<4E00>"), 150);
}

TEST(ToUnicodeCMapTest, MapsWithoutRadicalsOrThatCannotBeReadStayAsTheyAre) {
  const QByteArray plain = kHead + "1 beginbfrange\n<0001> <0003> <0041>\nendbfrange\n" + kTail;
  const QByteArray broken = kHead + "1 beginbfrange\n<0001> <2FA8>\nendbfrange\n" + kTail;
  for (const QByteArray& cmap : {plain, broken, QByteArray(), QByteArray("<0001")}) {
    bool changed = true;
    EXPECT_EQ(MapRadicalsToIdeographs(cmap, &changed), cmap);
    EXPECT_FALSE(changed);
  }
}

TEST(ToUnicodeCMapTest, RadicalRanges) {
  for (const char32_t cp : {0x2E80, 0x2EFF, 0x2F00, 0x2FA8, 0x2FDF}) EXPECT_TRUE(IsCjkRadical(cp));
  for (const char32_t cp : {0x2E7F, 0x2FE0, 0x9580, 0x41}) EXPECT_FALSE(IsCjkRadical(cp));
}

}  // namespace
