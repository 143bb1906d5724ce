// frmCombo: picks by click, cancel paths, the list kept between calls, page-down.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "common/flexgrid.h"
#include "dialogs/frm_combo.h"
#include "pick_player.h"
#include "picker_db.h"

namespace {

// The list query returns the type number and name, ordered by number. The grid then holds a fixed
// row followed by types 1 to 3.
const QString kTypes = QStringLiteral("Select TypeNo, TypeName From MENUTYPE Order By TypeNo");

// One frmCombo serves every call of a test, so a list filled by one call is still there for the
// next.
class ComboTest : public PickerDbTest {
 protected:
  frmCombo w;
};

// A click fills the first box from column 0 and the second from column 1 of the clicked row. The
// label passed last becomes column 0's caption, and the window hides before ShowPick returns true.
TEST_F(ComboTest, ClickOnARowFillsBothBoxesAndLabelsReplaceTheCaptions) {
  QLineEdit txt1, txt2;
  PlayPicker play([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("選取項目輔助視窗"));
    EXPECT_EQ(w.fgCode->colCaption(0), QStringLiteral("類別"));
    EXPECT_EQ(w.fgCode->colCaption(1), QStringLiteral("說明"));
    ClickCell(w.fgCode, 2, 1);
  });
  EXPECT_TRUE(w.ShowPick(kTypes, &txt1, &txt2, QStringLiteral("類別")));
  EXPECT_EQ(txt1.text(), QStringLiteral("2"));
  EXPECT_EQ(txt2.text(), QStringLiteral("麵類"));
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(errorBoxes(), 0);
}

// Each way of closing without a pick hides the window and returns false, leaving both boxes with
// their old text.
TEST_F(ComboTest, ClosingWithoutAPickLeavesTheBoxesUntouched) {
  struct Case {
    const char* name;
    PlayPicker::Step step;
  };
  const std::vector<Case> cases = {
      {"cancel button", [](QDialog* d) { ClickButton(d, QStringLiteral("取消")); }},
      {"Esc in the list", [](QDialog* d) { PressKey(d->findChild<FlexGrid*>(), Qt::Key_Escape); }},
      {"close box", [](QDialog* d) { d->close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QLineEdit txt1(QStringLiteral("old1")), txt2(QStringLiteral("old2"));
    PlayPicker play([&](QDialog* d) {
      c.step(d);
      EXPECT_FALSE(d->isVisible());
    });
    EXPECT_FALSE(w.ShowPick(kTypes, &txt1, &txt2));
    EXPECT_EQ(txt1.text(), QStringLiteral("old1"));
    EXPECT_EQ(txt2.text(), QStringLiteral("old2"));
  }
}

// A query that fails is logged and opens nothing: the list of the call before is not offered.
TEST_F(ComboTest, AFailedQueryOpensNothingAndPicksNothing) {
  QLineEdit txt1(QStringLiteral("old1"));
  // A successful first call fills the list, so the failing calls would have an earlier list to
  // fall back on.
  PlayPicker first([&](QDialog*) { ClickCell(w.fgCode, 1, 0); });
  ASSERT_TRUE(w.ShowPick(kTypes, &txt1, nullptr));
  const QString bad = QStringLiteral("Select TypeNo, TypeName From NoSuchTable");
  for (bool viaPickItem : {false, true}) {
    SCOPED_TRACE(viaPickItem ? "PickItem" : "ShowPick");
    txt1.setText(QStringLiteral("old1"));
    QString item = QStringLiteral("kept");
    const int boxes = errorBoxes();
    // No step is queued; shown() counts the times the window opened.
    PlayPicker play;  // the window must not open
    EXPECT_FALSE(viaPickItem ? w.PickItem(bad, item) : w.ShowPick(bad, &txt1, nullptr));
    EXPECT_EQ(play.shown(), 0);
    EXPECT_EQ(txt1.text(), QStringLiteral("old1"));
    EXPECT_EQ(item, QStringLiteral("kept"));
    // Each failed query adds exactly one error box.
    EXPECT_EQ(errorBoxes(), boxes + 1);
  }
}

// An empty query text runs nothing and opens the list as the previous call left it: fixed row plus
// three types.
TEST_F(ComboTest, EmptyQueryTextShowsThePreviousListUnchanged) {
  QLineEdit txt1;
  // The first step answers the first ShowPick; then() queues the step for the second.
  PlayPicker play([&](QDialog*) { ClickCell(w.fgCode, 1); });
  play.then([&](QDialog*) {
    EXPECT_EQ(w.fgCode->rows(), 4);
    EXPECT_EQ(RowText(w.fgCode, 3), QStringLiteral("3\t飲料"));
    ClickCell(w.fgCode, 3);
  });
  ASSERT_TRUE(w.ShowPick(kTypes, &txt1));
  EXPECT_EQ(txt1.text(), QStringLiteral("1"));
  EXPECT_TRUE(w.ShowPick(QString(), &txt1));
  EXPECT_EQ(txt1.text(), QStringLiteral("3"));
}

// PickItem runs the query and returns column 0 of the clicked row. SelectItem shows the list as
// the caller filled it, without running any query.
TEST_F(ComboTest, PickItemFillsTheListAndSelectItemShowsItAsLastFilled) {
  QString item;
  PlayPicker play([&](QDialog*) { ClickCell(w.fgCode, 2); });
  play.then([&](QDialog*) {
    EXPECT_EQ(w.fgCode->rows(), 2);
    ClickCell(w.fgCode, 1);
  });
  ASSERT_TRUE(w.PickItem(kTypes, item));
  EXPECT_EQ(item, QStringLiteral("2"));

  // A caller fills the list itself before SelectItem.
  w.fgCode->clearData();
  w.fgCode->addItem(QStringLiteral("K9\t未設定"));
  ASSERT_TRUE(w.SelectItem(item));
  EXPECT_EQ(item, QStringLiteral("K9"));
}

// A query with no rows leaves only the fixed row, captioned "代碼" when no label is given. A click
// below it closes the window, returns false and keeps the item.
TEST_F(ComboTest, EmptyListClosesOnAClickWithoutAPick) {
  QString item = QStringLiteral("before");
  PlayPicker play([&](QDialog* d) {
    EXPECT_EQ(w.fgCode->rows(), 1);
    EXPECT_EQ(w.fgCode->colCaption(0), QStringLiteral("代碼"));
    ClickBelowRows(w.fgCode);
    EXPECT_FALSE(d->isVisible());
  });
  EXPECT_FALSE(w.PickItem(QStringLiteral("Select TypeNo, TypeName From MENUTYPE Where 1 = 0"),
                          item));
  EXPECT_EQ(item, QStringLiteral("before"));
}

// Each press moves the top row down seven, stopping at the last full page. Once no further scroll
// is possible, a press returns to row 1. For 30 rows with 8 visible, the last top is 30 - 8 + 1 =
// 23, so the tops go 8, 15, 22, 23, then 1.
TEST_F(ComboTest, PageDownMovesSevenRowsAndStartsAgainAtTheTop) {
  struct Case {
    const char* name;
    int dataRows;
    int visibleRows;        // rows the list shows at once
    std::vector<int> tops;  // first visible row after each press
  };
  const std::vector<Case> cases = {
      // The view can put row 8 at the top only when it shows at most 3 rows.
      {"ten rows, short list", 10, 3, {8, 1}},
      // A list that cannot scroll further starts again at the top.
      {"thirty rows", 30, 8, {8, 15, 22, 23, 1}},
      {"rows all in view", 5, 8, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayPicker play([&](QDialog* d) {
      const int rowHeight = w.fgCode->rowHeight(0);
      // The chrome is the grid's height outside its viewport, so adding it to whole rows shows
      // exactly visibleRows rows.
      const int chrome = w.fgCode->height() - w.fgCode->viewport()->height();
      w.fgCode->setFixedHeight(chrome + rowHeight * c.visibleRows);
      // Lets the new height take effect before the top row is read.
      QApplication::processEvents();
      EXPECT_EQ(w.fgCode->topRow(), 1);
      for (int top : c.tops) {
        d->findChild<QPushButton*>(QStringLiteral("cmdPageDown"))->click();
        EXPECT_EQ(w.fgCode->topRow(), top);
      }
      ClickButton(d, QStringLiteral("取消"));
    });
    QString item;
    // The query yields dataRows rows numbered from 1. The call's result is ignored because each
    // case ends on cancel.
    w.PickItem(QStringLiteral("select g, 'row ' || g from generate_series(1, %1) g order by g")
                   .arg(c.dataRows),
               item);
    // Lifts the fixed height again, since the same frmCombo is reused by the next case.
    w.fgCode->setMinimumHeight(0);
    w.fgCode->setMaximumHeight(QWIDGETSIZE_MAX);
  }
}

}  // namespace
