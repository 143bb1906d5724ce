/*
 * Checks the date helpers against the program settings they read. DBDateDisp formats a date,
 * date-time or date text by a given pattern or by App().Calendar, and joins separated parts with
 * App().DateSep. QuotDate builds the SQL date literal for the DateQuote setting or a provider
 * kind. dateAddSep splits bare digit dates, and ParseDate and ParseDateTime read values. Each
 * parameterised fixture holds a TempProgramDir for the life of a case, and each case writes the
 * settings it needs into App() before the call.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QVariant>

#include "common/dates.h"
#include "support/test_env.h"

namespace {

struct DispCase {
  QVariant value;
  const char* format;  // "" = the Calendar setting
  const char* sep;
  const char* expected;
};

class DBDateDispCases : public ::testing::TestWithParam<DispCase> {
 protected:
  TempProgramDir dir_;
};

TEST_P(DBDateDispCases, ShowsTheDateInTheFormat) {
  const DispCase& c = GetParam();
  App().DateSep = QString::fromUtf8(c.sep);
  EXPECT_EQ(DBDateDisp(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
      << c.value.toString().toStdString() << " / " << c.format << " / " << c.sep;
}

// Its one-digit month and day show the padding (MM gives 03, m gives 3), and its ROC year is 2024
// − 1911 = 113.
const QDate k0305(2024, 3, 5);

// The upper-case patterns are the Calendar forms: YYYY and YY give the Gregorian year, CC the ROC
// year. DateSep replaces the slashes of YYYY/MM/DD, YY/MM/DD, CC/MM/DD and yyyy/mm/dd, but YYYY/MM
// keeps its slash.
INSTANTIATE_TEST_SUITE_P(
    CalendarFormats, DBDateDispCases,
    ::testing::Values(DispCase{k0305, "YYYY/MM/DD", "/", "2024/03/05"},
                      DispCase{k0305, "YY/MM/DD", "/", "24/03/05"},
                      DispCase{k0305, "CC/MM/DD", "/", "113/03/05"},
                      DispCase{k0305, "CCMMDD", "/", "1130305"},
                      DispCase{k0305, "YYMMDD", "/", "240305"},
                      DispCase{k0305, "YYYY/MM", "/", "2024/03"},
                      DispCase{k0305, "", "/", "2024/03/05"},  // Calendar default
                      // DateSep goes between the parts of the separated forms only.
                      DispCase{k0305, "YYYY/MM/DD", "-", "2024-03-05"},
                      DispCase{k0305, "YY/MM/DD", ".", "24.03.05"},
                      DispCase{k0305, "CC/MM/DD", "-", "113-03-05"},
                      DispCase{k0305, "CCMMDD", "-", "1130305"},
                      DispCase{k0305, "YYMMDD", "-", "240305"},
                      DispCase{k0305, "YYYY/MM", "-", "2024/03"},
                      DispCase{k0305, "yyyy/mm/dd", "-", "2024-03-05"}));

// CC is the year minus 1911, padded to at least two digits: 1912 gives 01, 1920 gives 09 and 2011
// gives 100. So CCMMDD has six characters before 2011 and seven from then on.
INSTANTIATE_TEST_SUITE_P(
    RocYears, DBDateDispCases,
    ::testing::Values(DispCase{QDate(2011, 1, 1), "CC/MM/DD", "/", "100/01/01"},
                      DispCase{QDate(1912, 6, 30), "CC/MM/DD", "/", "01/06/30"},
                      DispCase{QDate(1920, 12, 31), "CC/MM/DD", "/", "09/12/31"},
                      DispCase{QDate(2010, 12, 31), "CC/MM/DD", "/", "99/12/31"},
                      DispCase{QDate(1912, 6, 30), "CCMMDD", "/", "010630"},
                      DispCase{QDate(2011, 1, 1), "CCMMDD", "/", "1000101"}));

// Here quoted text and a backslash-escaped character are copied as they are, and a date alone
// shows the time 00:00. m and d drop the padding, and q gives the quarter (November gives 4).
// mm/dd/yy is expected with slashes even though DateSep is "-".
INSTANTIATE_TEST_SUITE_P(
    OtherPatterns, DBDateDispCases,
    ::testing::Values(DispCase{k0305, "yyyy年mm月dd日", "/", "2024年03月05日"},
                      DispCase{k0305, "dd-mm-yyyy", "/", "05-03-2024"},
                      DispCase{k0305, "yyyy.m.d", "/", "2024.3.5"},
                      DispCase{k0305, "YYYYMMDD", "/", "20240305"},
                      DispCase{k0305, "\"民國\"yyyy", "/", "民國2024"},
                      DispCase{k0305, "yyyy\\m", "/", "2024m"},
                      DispCase{k0305, "mm/dd/yy", "-", "03/05/24"},  // system separator
                      DispCase{k0305, "yyyy/mm/dd hh:nn", "/", "2024/03/05 00:00"},
                      DispCase{QDate(2024, 11, 20), "q", "/", "4"}));

// Texts with slashes, dashes, an ISO T, no separator, single-digit parts or surrounding spaces are
// all read, and any time part is left out of the display.
INSTANTIATE_TEST_SUITE_P(
    Values, DBDateDispCases,
    ::testing::Values(DispCase{QDateTime(k0305, QTime(23, 59, 59)), "YYYY/MM/DD", "/", "2024/03/05"},
                      DispCase{QString("2024/03/05"), "CC/MM/DD", "/", "113/03/05"},
                      DispCase{QString("2024/3/5"), "YYYY/MM/DD", "/", "2024/03/05"},
                      DispCase{QString("2024-03-05 10:00:00"), "YYYY/MM/DD", "/", "2024/03/05"},
                      DispCase{QString("2024/03/05 10:00:00"), "YYMMDD", "/", "240305"},
                      DispCase{QString("2024-03-05T10:00:00"), "YYYY/MM/DD", "/", "2024/03/05"},
                      DispCase{QString("20240305"), "YYYY/MM/DD", "/", "2024/03/05"},
                      DispCase{QString(" 2024/03/05 "), "YYYY/MM/DD", "/", "2024/03/05"}));

// Each of these shows as empty: null, empty text, an impossible day such as 2024/02/30, hour 25,
// mixed separators, six digits (unlike eight), and an integer even when its digits form a date.
INSTANTIATE_TEST_SUITE_P(
    NotDates, DBDateDispCases,
    ::testing::Values(DispCase{QVariant(), "YYYY/MM/DD", "/", ""},
                      DispCase{QString(), "YYYY/MM/DD", "/", ""},
                      DispCase{QString("abc"), "YYYY/MM/DD", "/", ""},
                      DispCase{QString("0000/00/00"), "YYYY/MM/DD", "/", ""},
                      DispCase{QString("9999/99/99"), "YYYY/MM/DD", "/", ""},
                      DispCase{QString("2024/02/30"), "YYYY/MM/DD", "/", ""},
                      DispCase{QString("2024/03/05 25:00:00"), "YYYY/MM/DD", "/", ""},
                      DispCase{QString("2024/03-05"), "YYYY/MM/DD", "/", ""},
                      DispCase{QString("240305"), "YYYY/MM/DD", "/", ""},
                      DispCase{QVariant(20240305), "YYYY/MM/DD", "/", ""},
                      DispCase{QDate(), "YYYY/MM/DD", "/", ""}));

// With no pattern the Calendar setting is used, and DateSep replaces its slashes, giving
// 113.03.05.
TEST(DBDateDisp, FollowsTheCalendarSetting) {
  TempProgramDir dir;
  App().Calendar = QStringLiteral("CC/MM/DD");
  App().DateSep = QStringLiteral(".");
  EXPECT_EQ(DBDateDisp(QDate(2024, 3, 5)), QStringLiteral("113.03.05"));
}

struct QuotCase {
  QVariant value;
  const char* dateQuote;
  const char* kind;
  const char* expected;
};

class QuotDateCases : public ::testing::TestWithParam<QuotCase> {
 protected:
  TempProgramDir dir_;
};

TEST_P(QuotDateCases, GivesTheSqlDateLiteral) {
  const QuotCase& c = GetParam();
  App().DateQuote = QString::fromUtf8(c.dateQuote);
  EXPECT_EQ(QuotDate(c.value, QString::fromUtf8(c.kind)), QString::fromUtf8(c.expected));
}

const QDateTime kStamp(QDate(2024, 3, 5), QTime(9, 8, 7));

// DateQuote picks the form: quote marks or # around yyyy/MM/dd HH:mm:ss, or a TO_DATE call. The
// kind MSDAORA gives TO_DATE even when DateQuote is a quote mark, while SQLOLEDB keeps the # that
// is set. A bare date gets 00:00:00.
INSTANTIATE_TEST_SUITE_P(
    Dialects, QuotDateCases,
    ::testing::Values(
        QuotCase{kStamp, "'", "", "'2024/03/05 09:08:07'"},   // SQL Server, PostgreSQL
        QuotCase{kStamp, "#", "", "#2024/03/05 09:08:07#"},   // Jet
        QuotCase{kStamp, "TO_DATE", "",
                 "TO_DATE('2024/03/05 09:08:07','YYYY/MM/DD HH24:MI:SS')"},
        QuotCase{kStamp, "'", "MSDAORA",
                 "TO_DATE('2024/03/05 09:08:07','YYYY/MM/DD HH24:MI:SS')"},
        QuotCase{kStamp, "#", "SQLOLEDB", "#2024/03/05 09:08:07#"},
        QuotCase{QDate(2024, 3, 5), "'", "", "'2024/03/05 00:00:00'"},
        QuotCase{QString("2024-03-05 13:14:15"), "'", "", "'2024/03/05 13:14:15'"},
        QuotCase{QString("20240305"), "#", "", "#2024/03/05 00:00:00#"}));

// A value that does not parse gives the bare word NULL, so a text with a statement after its date
// is not put between quotes.
INSTANTIATE_TEST_SUITE_P(
    NotDates, QuotDateCases,
    ::testing::Values(QuotCase{QVariant(), "'", "", "NULL"},
                      QuotCase{QString(""), "'", "", "NULL"},
                      QuotCase{QString("next week"), "TO_DATE", "", "NULL"},
                      QuotCase{QString("2024/03/05'; DELETE FROM MenuItem;--"), "'", "", "NULL"}));

struct SepCase {
  const char* text;
  const char* sep;
  const char* expected;
};

class DateAddSepCases : public ::testing::TestWithParam<SepCase> {
 protected:
  TempProgramDir dir_;
};

TEST_P(DateAddSepCases, PutsTheSeparatorBetweenTheParts) {
  const SepCase& c = GetParam();
  App().DateSep = QString::fromUtf8(c.sep);
  EXPECT_EQ(dateAddSep(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

// Six or eight characters are split as YY/MM/DD or YYYY/MM/DD, and other lengths give empty. A
// text that already holds DateSep comes back unchanged, which is why 13/0305 is kept but
// 2024/03/05 is emptied when DateSep is "-".
INSTANTIATE_TEST_SUITE_P(
    Texts, DateAddSepCases,
    ::testing::Values(SepCase{"130305", "/", "13/03/05"},
                      SepCase{"20240305", "/", "2024/03/05"},
                      SepCase{"20240305", "-", "2024-03-05"},
                      SepCase{"1130305", "/", ""},  // seven characters
                      SepCase{"", "/", ""},
                      SepCase{"12345", "/", ""},
                      SepCase{"2024/03/05", "/", "2024/03/05"},  // already separated
                      SepCase{"13/0305", "/", "13/0305"},
                      SepCase{"2024/03/05", "-", ""}));  // ten characters without DateSep

// Fractions of a second are dropped, a time given to the minute gets zero seconds, month 13 gives
// an invalid date, and a number is not read as a date.
TEST(ParseDate, ReadsDatesAndRejectsOtherValues) {
  EXPECT_EQ(ParseDate(QString("2024-03-05 10:00:00")), QDate(2024, 3, 5));
  EXPECT_EQ(ParseDateTime(QString("2024/03/05 10:11")), QDateTime(QDate(2024, 3, 5), QTime(10, 11)));
  EXPECT_EQ(ParseDateTime(QString("2024-03-05 10:11:12.345")),
            QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12)));
  EXPECT_FALSE(ParseDate(QString("2024/13/01")).isValid());
  EXPECT_FALSE(ParseDate(QVariant(3.5)).isValid());
}

}  // namespace
