// The date picker: the month drawn, the title, moving between months and picking a day.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QToolButton>

#include "common/flexgrid.h"
#include "dialogs/frm_fg_date.h"
#include "modal_driver.h"
#include "support/test_env.h"

namespace {

// Widgets are looked up by object name, so renaming a widget in the dialog breaks these helpers.
FlexGrid* Cal(QWidget* w) { return w->findChild<FlexGrid*>(QStringLiteral("fgCal")); }
QString LabelText(QWidget* w, const char* name) {
  return w->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// The centre of a grid cell (grid rows count the header row as 0) in viewport coordinates.
QPoint CellCentre(FlexGrid* fg, int row, int col) {
  // Model rows leave out the fixed header rows, so grid row 1 maps to model row 0 when there is
  // one header row.
  return fg->visualRect(fg->model()->index(row - fg->fixedRows(), col)).center();
}

// The click goes to the viewport, where the view receives its mouse events.
void ClickCell(FlexGrid* fg, int row, int col) { ClickAt(fg->viewport(), CellCentre(fg, row, col)); }

// The cell that shows day `day`; (-1, -1) when none.
std::pair<int, int> DayCell(FlexGrid* fg, int day) {
  // Row 0 is the header. Day cells hold the number after one leading space, as in " 5", so the
  // match needs that space.
  for (int r = 1; r < fg->rows(); ++r)
    for (int c = 0; c < fg->cols(); ++c)
      if (fg->textMatrix(r, c) == QStringLiteral(" ") + QString::number(day)) return {r, c};
  return {-1, -1};
}

class FgDate : public ::testing::Test {
 protected:
  TempProgramDir dir_;
};

// A text that does not parse as a date falls back to today's month; the title is the year and
// month without zero padding.
TEST_F(FgDate, TextThatIsNotADateDrawsTheCurrentMonth) {
  frmFgDate picker;
  const QDate today = QDate::currentDate();
  auto steps = WhenModal(&picker, [&](QWidget* w) {
    EXPECT_EQ(LabelText(w, "lblDate"), today.toString(QStringLiteral("yyyy/MM/dd")));
    EXPECT_EQ(LabelText(w, "Label1"), QString::number(today.year()) + QStringLiteral("年 ") +
                                          QString::number(today.month()) + QStringLiteral("月"));
    // Finding the last day of today's month shows that this month, not some other one, was drawn.
    EXPECT_NE(DayCell(Cal(w), today.daysInMonth()).first, -1);
    ClickCaption(w, QStringLiteral("離開"));
  });
  // Leaving with 離開 returns false and leaves DATEPICKED empty.
  EXPECT_FALSE(picker.PickDate(QStringLiteral("不是日期")));
  EXPECT_EQ(picker.DATEPICKED, QString());
}

TEST_F(FgDate, PickingADayGivesItInTheDisplayFormat) {
  // With a CC calendar the year is counted from 1912: 2024 - 1911 = 113. The title reads 113年 and
  // the picked 2024/03/05 comes back as 113/03/05, while lblDate keeps the Western form.
  App().Calendar = QStringLiteral("CC/MM/DD");
  frmFgDate picker;
  auto steps = WhenModal(&picker, [](QWidget* w) {
    EXPECT_EQ(LabelText(w, "Label1"), QStringLiteral("113年 3月"));
    const auto [r, c] = DayCell(Cal(w), 5);
    ASSERT_NE(r, -1);
    ClickCell(Cal(w), r, c);
    // Clicking a day closes the window at once, without an OK step.
    EXPECT_FALSE(w->isVisible());
  });
  EXPECT_TRUE(picker.PickDate(QStringLiteral("2024/03/20")));
  EXPECT_EQ(picker.DATEPICKED, QStringLiteral("113/03/05"));
  EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("lblDate"))->text(),
            QStringLiteral("2024/03/05"));
}

struct MonthCase {
  const char* name;
  QDate date;
  int firstCol;  // column of the 1st (Sunday = 0)
  int lastRow;   // week row of the last day
  // Each of the six view rows is expected to be viewport height / heightDivisor; in the cases,
  // months with four or five week rows use 5 and six-week months use 6.
  int heightDivisor;
};

class FgDateMonth : public ::testing::TestWithParam<MonthCase> {
 protected:
  TempProgramDir dir_;
};

TEST_P(FgDateMonth, Layout) {
  const MonthCase& c = GetParam();
  frmFgDate picker;
  auto steps = WhenModal(&picker, [&](QWidget* w) {
    FlexGrid* fg = Cal(w);
    ASSERT_EQ(fg->cols(), 7);
    const QStringList days = {"週日", "週一", "週二", "週三", "週四", "週五", "週六"};
    for (int col = 0; col < 7; ++col) {
      EXPECT_EQ(fg->colCaption(col), days[col]);
      EXPECT_TRUE(fg->colAlignment(col) & Qt::AlignHCenter) << col;
    }
    // Every day in order from the 1st, nothing else.
    int day = 0;
    for (int r = 1; r < fg->rows(); ++r)
      for (int col = 0; col < 7; ++col) {
        // pos is the zero-based day index. For March 2025, with firstCol 6, row 1 col 6 gives pos
        // 0 (" 1") and row 2 col 0 gives pos 1 (" 2").
        const int pos = (r - 1) * 7 + col - c.firstCol;
        const bool inMonth = pos >= 0 && pos < c.date.daysInMonth();
        EXPECT_EQ(fg->textMatrix(r, col),
                  inMonth ? QStringLiteral(" ") + QString::number(pos + 1) : QString())
            << r << "," << col;
        // day ends as the last in-month number met, and it must equal daysInMonth, so no day is
        // missing at the end.
        if (inMonth) day = pos + 1;
      }
    EXPECT_EQ(day, c.date.daysInMonth());
    EXPECT_EQ(DayCell(fg, day).first, c.lastRow);
    // Week rows share the space below the header.
    const int height = fg->viewport()->height();
    for (int viewRow = 0; viewRow < 6; ++viewRow)
      EXPECT_EQ(fg->rowHeight(viewRow), height / c.heightDivisor) << viewRow;
    for (int col = 0; col < 7; ++col)
      EXPECT_NEAR(fg->columnWidth(col), fg->viewport()->width() / 7, 1) << col;
    // The date's own day is the current cell.
    const auto [r, col] = DayCell(fg, c.date.day());
    EXPECT_EQ(fg->row(), r);
    EXPECT_EQ(fg->col(), col);
    ClickCaption(w, QStringLiteral("離開"));
  });
  // PickDate's result is not checked here; only the layout seen while the window is open matters.
  picker.PickDate(c.date);
}

INSTANTIATE_TEST_SUITE_P(
    Months, FgDateMonth,
    ::testing::Values(MonthCase{"SaturdayStart31Days", QDate(2025, 3, 15), 6, 6, 6},
                      MonthCase{"February2015FourRows", QDate(2015, 2, 10), 0, 4, 5},
                      MonthCase{"FiveRows", QDate(2024, 4, 30), 1, 5, 5},
                      MonthCase{"FridayStart31DaysSixRows", QDate(2024, 3, 1), 5, 6, 6}),
    [](const auto& info) { return std::string(info.param.name); });

struct TitleCase {
  const char* name;
  QString calendar;
  QDate date;
  QString title;
};

class FgDateTitle : public ::testing::TestWithParam<TitleCase> {
 protected:
  TempProgramDir dir_;
};

TEST_P(FgDateTitle, YearAndMonth) {
  // The calendar format is set before the picker is built. DoCalendar draws the month without
  // opening the window.
  App().Calendar = GetParam().calendar;
  frmFgDate picker;
  picker.DoCalendar(GetParam().date);
  EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("Label1"))->text(), GetParam().title);
}

// The cases show a CC format in either case giving the 1912-based year, and a Western format
// giving the plain year.
INSTANTIATE_TEST_SUITE_P(
    Calendars, FgDateTitle,
    ::testing::Values(TitleCase{"Western", "YYYY/MM/DD", QDate(2024, 3, 5), "2024年 3月"},
                      TitleCase{"WesternDecember", "YYYY/MM/DD", QDate(2023, 12, 1), "2023年 12月"},
                      TitleCase{"Roc", "CC/MM/DD", QDate(2024, 3, 5), "113年 3月"},
                      TitleCase{"RocLowerCase", "cc/mm/dd", QDate(2024, 10, 5), "113年 10月"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MoveCase {
  const char* name;
  QDate start;
  const char* image;
  QString lblDate;
  QString title;
};

class FgDateMove : public ::testing::TestWithParam<MoveCase> {
 protected:
  TempProgramDir dir_;
};

// Moving a month keeps the day, clamped to the new month's length: from 2024/01/31, next gives
// 2024/02/29. The year rolls over in both directions.
TEST_P(FgDateMove, OneMonth) {
  const MoveCase& c = GetParam();
  frmFgDate picker;
  auto steps = WhenModal(&picker, [&](QWidget* w) {
    w->findChild<QToolButton*>(QString::fromLatin1(c.image))->click();
    EXPECT_EQ(LabelText(w, "lblDate"), c.lblDate);
    EXPECT_EQ(LabelText(w, "Label1"), c.title);
    const auto [r, col] = DayCell(Cal(w), 1);
    ClickCell(Cal(w), r, col);
  });
  ASSERT_TRUE(picker.PickDate(c.start));
  // Day 1 was clicked, so the result is the shown month's prefix, e.g. "2024/02/", followed by
  // "01".
  EXPECT_EQ(picker.DATEPICKED, c.lblDate.left(8) + QStringLiteral("01"));
}

INSTANTIATE_TEST_SUITE_P(
    Images, FgDateMove,
    ::testing::Values(
        MoveCase{"NextFromLastDay", QDate(2024, 1, 31), "imgNext", "2024/02/29", "2024年 2月"},
        MoveCase{"NextIntoNewYear", QDate(2024, 12, 10), "imgNext", "2025/01/10", "2025年 1月"},
        MoveCase{"PrevIntoLastYear", QDate(2024, 1, 15), "imgPrev", "2023/12/15", "2023年 12月"}),
    [](const auto& info) { return std::string(info.param.name); });

// Clicks on the header row or on an empty cell leave the window open.
TEST_F(FgDate, ClicksOutsideTheDaysDoNothing) {
  frmFgDate picker;
  auto steps = WhenModal(&picker, [](QWidget* w) {
    FlexGrid* fg = Cal(w);
    // Row 1 col 0 is empty for this month. Neither that click nor a click on a header section
    // picks anything or moves lblDate.
    ClickCell(fg, 1, 0);  // 2024/03 starts on a Friday
    EXPECT_TRUE(w->isVisible());
    QHeaderView* header = fg->horizontalHeader();
    // The click lands 5 pixels past the left edge of header section 2, halfway down the header.
    ClickAt(header, QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(LabelText(w, "lblDate"), QStringLiteral("2024/03/05"));
    ClickCaption(w, QStringLiteral("離開"));
  });
  EXPECT_FALSE(picker.PickDate(QStringLiteral("2024/03/05")));
  EXPECT_EQ(picker.DATEPICKED, QString());
}

struct KeyCase {
  const char* name;
  int key;
  bool picked;
};

class FgDateKey : public ::testing::TestWithParam<KeyCase> {
 protected:
  TempProgramDir dir_;
};

TEST_P(FgDateKey, OnTheCurrentDay) {
  frmFgDate picker;
  // Return and Enter accept the current cell, which is the given date's day; Esc leaves, giving
  // false and an empty DATEPICKED.
  auto steps = WhenModal(&picker, [](QWidget* w) { PressKey(Cal(w), GetParam().key); });
  EXPECT_EQ(picker.PickDate(QDate(2024, 3, 5)), GetParam().picked);
  EXPECT_EQ(picker.DATEPICKED, GetParam().picked ? QStringLiteral("2024/03/05") : QString());
}

INSTANTIATE_TEST_SUITE_P(Keys, FgDateKey,
                         ::testing::Values(KeyCase{"Return", Qt::Key_Return, true},
                                           KeyCase{"Enter", Qt::Key_Enter, true},
                                           KeyCase{"Esc", Qt::Key_Escape, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a date the calendar shows what it showed last; an earlier pick is cleared.
TEST_F(FgDate, WithoutADateKeepsTheLastMonth) {
  frmFgDate picker;
  {
    auto steps = WhenModal(&picker, [](QWidget* w) {
      const auto [r, c] = DayCell(Cal(w), 4);
      ClickCell(Cal(w), r, c);
    });
    ASSERT_TRUE(picker.PickDate(QStringLiteral("2023/07/20")));
    ASSERT_EQ(picker.DATEPICKED, QStringLiteral("2023/07/04"));
  }
  // Called with no date, the picker shows 2023/07/04, the day picked last time; leaving it clears
  // that earlier pick.
  auto steps = WhenModal(&picker, [](QWidget* w) {
    EXPECT_EQ(LabelText(w, "lblDate"), QStringLiteral("2023/07/04"));
    EXPECT_EQ(LabelText(w, "Label1"), QStringLiteral("2023年 7月"));
    ClickCaption(w, QStringLiteral("離開"));
  });
  EXPECT_FALSE(picker.PickDate());
  EXPECT_EQ(picker.DATEPICKED, QString());
}

TEST_F(FgDate, CaptionAndFirstMonth) {
  frmFgDate picker;
  // Caption and lblDate are set at construction, before any PickDate call.
  EXPECT_EQ(picker.windowTitle(), QStringLiteral("選取日期"));
  EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("lblDate"))->text(),
            QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
}

}  // namespace
