// How dates and times read as text: "yyyy/MM/dd HH:mm:ss", "yyyy/MM/dd", "HH:mm:ss".
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariant>

#include "db/recordset.h"

namespace {

QString Text(const QVariant& v) { return RecordSet::valueText(v, FieldKind::DateTime); }

TEST(ValueText, DatesAndTimesReadInTheRecordSetsFormat) {
  const struct {
    QDate date;
    QTime time;
    const char* text;
  } cases[] = {
      {{2026, 12, 13}, {22, 5, 9}, "2026/12/13 22:05:09"},
      {{2026, 1, 1}, {0, 0, 0}, "2026/01/01 00:00:00"},
      {{1999, 12, 31}, {23, 59, 59, 999}, "1999/12/31 23:59:59"},  // milliseconds are not shown
      {{9999, 12, 31}, {12, 0, 0}, "9999/12/31 12:00:00"},
      {{1, 2, 3}, {4, 5, 6}, "0001/02/03 04:05:06"},
      {{999, 7, 8}, {9, 10, 11}, "0999/07/08 09:10:11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const QString text = QString::fromLatin1(c.text);
    EXPECT_EQ(Text(QDateTime(c.date, c.time)), text);
    EXPECT_EQ(text, QDateTime(c.date, c.time).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));  // as Qt writes it
    EXPECT_EQ(Text(QDateTime(c.date, c.time, Qt::UTC)), text);  // its own time, as stored
    EXPECT_EQ(Text(c.date), text.left(10));
    EXPECT_EQ(Text(c.time), text.mid(11));
  }
}

TEST(ValueText, YearsBeyondFourDigitsAndInvalidValues) {
  // Years of more than four digits or before year 1 read as Qt writes them.
  const QDate big(12345, 6, 7);
  const QDate bc(-44, 3, 15);
  EXPECT_EQ(Text(QDateTime(big, QTime(1, 2, 3))), QDateTime(big, QTime(1, 2, 3)).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
  EXPECT_EQ(Text(bc), bc.toString(QStringLiteral("yyyy/MM/dd")));
  // An invalid value reads as nothing, a NULL too.
  EXPECT_EQ(Text(QDateTime()), QString());
  EXPECT_EQ(Text(QDate()), QString());
  EXPECT_EQ(Text(QTime()), QString());
  EXPECT_EQ(Text(QVariant(QMetaType::fromType<QDateTime>())), QString());
}

}  // namespace
