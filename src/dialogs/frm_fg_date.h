#pragma once
// frmFgDate: the date picker, a month calendar on a grid. A click (or Enter) on a day picks
// it; the arrows move one month back or forward; "離開" (Esc) leaves without a pick.
#include <QDate>
#include <QDialog>
#include <QString>
#include <QVariant>

class FlexGrid;
class QLabel;
class QPushButton;
class QToolButton;

class frmFgDate : public QDialog {
  Q_OBJECT
 public:
  explicit frmFgDate(QWidget* parent = nullptr);

  // The picked date as DBDateDisp shows it; "" when nothing was picked.
  QString DATEPICKED;

  // Shows the calendar of pvDate (today's when pvDate is not a date; the calendar shown last
  // when pvDate is not given) and returns true when a day was picked.
  bool PickDate(const QVariant& pvDate = QVariant());

  // Draws the month of date into fgCal, with date's day as the current cell.
  void DoCalendar(const QDate& date);

  // Handlers.
  void fgCal_Click(int row, int col);
  void fgCal_KeyDown(int key);
  void imgPrev_Click();
  void imgNext_Click();
  void cmdExit_Click();

 private:
  void moveMonths(int months, const QString& routine);

  QLabel* Label1;
  QLabel* lblDate;
  QToolButton* imgPrev;
  QToolButton* imgNext;
  FlexGrid* fgCal;
  QPushButton* cmdExit;
  QString month_;  // the month shown, "YYYY/MM"
  bool picked_ = false;
};
