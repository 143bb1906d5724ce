// The reader of file values: every form a file writer uses, and the malformed ones.
#include <gtest/gtest.h>

#include "db/file_literal.h"

namespace {

// For a refused value only the error text is checked; its kind and plain are not looked at.
struct LiteralCase {
  const char* value;
  bool ok;
  LiteralKind kind;
  const char* plain;
};

// A text is quoted with either quote sign, and a doubled quote stands for one quote. Blanks around
// a value are trimmed, and empty, blank and NULL in any case read as Null. A date between # signs
// is written as "yyyy/MM/dd HH:mm:ss", and exponent forms and unquoted words are refused.
const LiteralCase kCases[] = {
    {"'牛肉麵'", true, LiteralKind::Text, "牛肉麵"},
    {"'Joe''s 湯'", true, LiteralKind::Text, "Joe's 湯"},
    {"''", true, LiteralKind::Text, ""},
    {"''''", true, LiteralKind::Text, "'"},
    {"\"雙引號\"", true, LiteralKind::Text, "雙引號"},
    {"\"it''s\"", true, LiteralKind::Text, "it's"},
    {"'a,b'", true, LiteralKind::Text, "a,b"},
    {"  'blank around'  ", true, LiteralKind::Text, "blank around"},
    {"'1); drop table menuitem; --'", true, LiteralKind::Text, "1); drop table menuitem; --"},
    {"120", true, LiteralKind::Number, "120"},
    {"-3.5", true, LiteralKind::Number, "-3.5"},
    {"+7", true, LiteralKind::Number, "+7"},
    {".5", true, LiteralKind::Number, ".5"},
    {"", true, LiteralKind::Null, ""},
    {"   ", true, LiteralKind::Null, ""},
    {"NULL", true, LiteralKind::Null, ""},
    {"null", true, LiteralKind::Null, ""},
    {"#2024/05/01#", true, LiteralKind::Date, "2024/05/01 00:00:00"},
    {"#2024-05-01 10:30:00#", true, LiteralKind::Date, "2024/05/01 10:30:00"},
    // Malformed.
    {"'unterminated", false, LiteralKind::Null, ""},
    {"'lone ' quote'", false, LiteralKind::Null, ""},
    {"\"half'", false, LiteralKind::Null, ""},
    {"'", false, LiteralKind::Null, ""},
    {"abc", false, LiteralKind::Null, ""},
    {"12abc", false, LiteralKind::Null, ""},
    {"1); drop table menuitem; --", false, LiteralKind::Null, ""},
    {"#2024/13/45#", false, LiteralKind::Null, ""},
    {"#2024/05/01", false, LiteralKind::Null, ""},
    {"1e3", false, LiteralKind::Null, ""},
};

}  // namespace

TEST(FileLiteralTest, EachFormReadsAsItsTypedValueOrIsRefused) {
  for (const LiteralCase& c : kCases) {
    SCOPED_TRACE(c.value);
    FileLiteral lit;
    QString error;
    EXPECT_EQ(ParseFileLiteral(QString::fromUtf8(c.value), lit, &error), c.ok);
    if (!c.ok) {
      // Every refusal must carry a reason in error.
      EXPECT_FALSE(error.isEmpty());
      continue;
    }
    EXPECT_EQ(lit.kind, c.kind);
    EXPECT_EQ(lit.plain(), QString::fromUtf8(c.plain));
    // Only Null binds as a null value; the empty text '' binds as a non-null empty string.
    EXPECT_EQ(lit.bindValue().isNull(), c.kind == LiteralKind::Null);
  }
}

TEST(FileLiteralTest, ValueLinesSplitOnlyAtCommasOutsideTexts) {
  // The split keeps quotes and empty fields as written, and commas inside either kind of quote do
  // not split.
  EXPECT_EQ(SplitValueLine(QStringLiteral("1,'a,b',,'it''s, ok',\"x,y\"")),
            (QStringList{"1", "'a,b'", "", "'it''s, ok'", "\"x,y\""}));
  QList<FileLiteral> values;
  // The empty third field reads as Null and the date keeps its Date kind.
  ASSERT_TRUE(ParseValueLine(QStringLiteral("1,'a,b',,#2024/05/01#"), values));
  ASSERT_EQ(values.size(), 4);
  EXPECT_EQ(values[1].plain(), QStringLiteral("a,b"));
  EXPECT_TRUE(values[2].isNull());
  EXPECT_EQ(values[3].kind, LiteralKind::Date);
  QString error;
  // The unquoted x is the second value, and the error names its position counting from 1.
  EXPECT_FALSE(ParseValueLine(QStringLiteral("1,x,'ok'"), values, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("第2個值"))) << error.toStdString();
}
