/*
 * Month calendar dialog. DoCalendar fills fgCal with six week rows for the month of a date, sets
 * the year and month caption, selects the date's cell and keeps month_ as "yyyy/MM". The arrow
 * buttons reparse lblDate and redraw one month earlier or later. A day click sets lblDate to
 * month_ plus the two-digit day. PickDate optionally starts at a given date, runs the dialog
 * modally and, when picked_ is set, turns lblDate into DATEPICKED. 離開 and the close box leave
 * picked_ false.
 */
#include "dialogs/frm_fg_date.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "common/app_settings.h"
#include "common/dates.h"
#include "common/flexgrid.h"
#include "common/window_helpers.h"
#include "dialogs/dialog_errors.h"

namespace {
const QString kHeader = QStringLiteral("^週日|^週一|^週二|^週三|^週四|^週五|^週六");
constexpr int kWeekRows = 6;

// Height of the header row (row 0) in pixels.
int HeaderRowHeight(const FlexGrid* grid) {
  const QHeaderView* h = grid->horizontalHeader();
  return h->isHidden() ? 0 : qMax(h->minimumHeight(), h->sizeHint().height());
}

// Sets the height of a data row (grid rows count the header row as row 0).
void SetGridRowHeight(FlexGrid* grid, int gridRow, int pixels) {
  // FlexGrid counts the header as row 0, but the view does not. With one fixed row, grid row 1 is
  // view row 0, and the call goes to the QTableView base directly.
  grid->QTableView::setRowHeight(gridRow - grid->fixedRows(), pixels);
}
}  // namespace

frmFgDate::frmFgDate(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFgDate"));
  setWindowTitle(QStringLiteral("選取日期"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setFixedSize(380, 380);

  imgPrev = new QToolButton(this);
  imgPrev->setObjectName(QStringLiteral("imgPrev"));
  imgPrev->setArrowType(Qt::LeftArrow);
  imgPrev->setGeometry(10, 10, 40, 36);
  imgPrev->setFocusPolicy(Qt::NoFocus);
  connect(imgPrev, &QToolButton::clicked, this, &frmFgDate::imgPrev_Click);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  QFont tf = Label1->font();
  tf.setPointSize(16);
  tf.setBold(true);
  Label1->setFont(tf);
  QPalette tp = Label1->palette();
  tp.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xC0));
  Label1->setPalette(tp);
  Label1->setGeometry(56, 10, 268, 36);

  imgNext = new QToolButton(this);
  imgNext->setObjectName(QStringLiteral("imgNext"));
  imgNext->setArrowType(Qt::RightArrow);
  imgNext->setGeometry(330, 10, 40, 36);
  imgNext->setFocusPolicy(Qt::NoFocus);
  connect(imgNext, &QToolButton::clicked, this, &frmFgDate::imgNext_Click);

  lblDate = new QLabel(this);
  lblDate->setObjectName(QStringLiteral("lblDate"));
  lblDate->setAlignment(Qt::AlignCenter);
  lblDate->setGeometry(10, 50, 360, 22);

  fgCal = new FlexGrid(this);
  fgCal->setObjectName(QStringLiteral("fgCal"));
  fgCal->setGeometry(10, 76, 360, 252);
  fgCal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fgCal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fgCal->setEditable(false);
  connect(fgCal, &FlexGrid::cellClicked, this, &frmFgDate::fgCal_Click);
  connect(fgCal, &FlexGrid::keyDown, this,
          [this](int key, Qt::KeyboardModifiers) { fgCal_KeyDown(key); });

  cmdExit = new QPushButton(QStringLiteral("離開"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  cmdExit->setAutoDefault(false);
  cmdExit->setGeometry(270, 336, 100, 36);
  connect(cmdExit, &QPushButton::clicked, this, &frmFgDate::cmdExit_Click);

  DoCalendar(QDate::currentDate());
}

bool frmFgDate::PickDate(const QVariant& pvDate) {
  return RunLogged(QStringLiteral("frmFgDate_PickDate"), false, [&] {
    DATEPICKED.clear();
    picked_ = false;
    // An empty QVariant keeps the month shown last; a value that does not parse opens today's
    // month.
    if (pvDate.isValid()) {
      const QDate d = ParseDate(pvDate);
      DoCalendar(d.isValid() ? d : QDate::currentDate());
    }
    CenterForm(this);
    fgCal->setFocus();
    exec();
    if (!picked_) return false;
    DATEPICKED = DBDateDisp(lblDate->text());
    return true;
  });
}

void frmFgDate::DoCalendar(const QDate& date) {
  RunLoggedVoid(QStringLiteral("DoCalendar"), [&] {
    if (!date.isValid()) return;
    lblDate->setText(date.toString(QStringLiteral("yyyy/MM/dd")));

    fgCal->setRedraw(false);
    fgCal->clearData();
    fgCal->setFormatString(kHeader);
    fgCal->setRows(1 + kWeekRows);
    month_ = date.toString(QStringLiteral("yyyy/MM"));

    // Sunday is column 0.
    const QDate first(date.year(), date.month(), 1);
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so % 7 puts Sunday in column 0. For a
    // month starting on Wednesday the offset is 3, and day 10 has pos 12, which is row 2, column
    // 5.
    const int offset = first.dayOfWeek() % 7;
    const int days = first.daysInMonth();
    for (int day = 1; day <= days; ++day) {
      const int pos = offset + day - 1;
      fgCal->setTextMatrix(1 + pos / 7, pos % 7, QStringLiteral(" ") + QString::number(day));
    }

    // A Calendar setting starting with "C" or "c" shows the year minus 1911, so 2024 shows 113.
    const int year = App().Calendar.startsWith(QLatin1Char('C'), Qt::CaseInsensitive)
                         ? date.year() - 1911
                         : date.year();
    Label1->setText(QString::number(year) + QStringLiteral("年 ") +
                    QString::number(date.month()) + QStringLiteral("月"));

    fgCal->setRedraw(true);

    // lastRow is the last week row the month uses. With 31 days and offset 6 it is 1 + 36/7 = 6,
    // so six rows share the height. Otherwise five rows share it, and with the scroll bars off the
    // sixth row falls below the visible area.
    const int lastRow = 1 + (offset + days - 1) / 7;
    const int n = lastRow >= 6 ? 6 : 5;
    const QRect area = fgCal->contentsRect();
    const int rowHeight = (area.height() - HeaderRowHeight(fgCal)) / n;
    for (int r = 1; r <= kWeekRows; ++r) SetGridRowHeight(fgCal, r, rowHeight);
    const int colTwips = PixelsToTwips(area.width() / 7);
    for (int c = 0; c < 7; ++c) fgCal->setColWidth(c, colTwips);

    const int pos = offset + date.day() - 1;
    fgCal->setCurrent(1 + pos / 7, pos % 7);
  });
}

void frmFgDate::fgCal_Click(int row, int col) {
  RunLoggedVoid(QStringLiteral("fgCal_Click"), [&] {
    // Header clicks and blank cells before day 1 or after the last day are not picks.
    if (row < 1 || col < 0) return;
    const QString day = fgCal->textMatrix(row, col).trimmed();
    if (day.isEmpty()) return;
    // For example, month_ "2024/03" and the cell " 5" give "2024/03/05".
    lblDate->setText(month_ + QStringLiteral("/") +
                     QStringLiteral("%1").arg(day.toInt(), 2, 10, QLatin1Char('0')));
    picked_ = true;
    accept();
  });
}

void frmFgDate::fgCal_KeyDown(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) fgCal_Click(fgCal->row(), fgCal->col());
}

void frmFgDate::moveMonths(int months, const QString& routine) {
  RunLoggedVoid(routine, [&] {
    // lblDate holds either the date last drawn or the picked day. addMonths moves to the last
    // valid day when needed, so Jan 31 plus one month gives the last day of February.
    QDate d = ParseDate(lblDate->text());
    if (!d.isValid()) d = QDate::currentDate();
    DoCalendar(d.addMonths(months));
  });
}

void frmFgDate::imgPrev_Click() { moveMonths(-1, QStringLiteral("imgPrev_Click")); }

void frmFgDate::imgNext_Click() { moveMonths(1, QStringLiteral("imgNext_Click")); }

void frmFgDate::cmdExit_Click() {
  picked_ = false;
  reject();
}
