// frmPickF1: a one-column list of a record set's first field.
#include <QDialog>

#include "common/flexgrid.h"
#include "dialogs/frm_pick_f1.h"
#include "pick_player.h"
#include "picker_db.h"

namespace {

class PickF1Test : public PickerDbTest {
 protected:
  // Lists the distinct zones in order, with a constant second column that the one-column list does
  // not show. The fixture gives four zones, from A to XXX.
  RecordSet zones() {
    return db->conn().query(QStringLiteral("select distinct ZoneNo, 'x' from Store order by ZoneNo"));
  }
  frmPickF1 w;
};

TEST_F(PickF1Test, ListsTheFirstFieldWithoutHeaderAndPicksTheClickedRow) {
  QString item;
  PlayPicker play([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("選取項目輔助視窗"));
    // With no fixed rows, row 1 is the second zone, so clicking it picks "B".
    EXPECT_EQ(w.fgCode->fixedRows(), 0);
    EXPECT_EQ(w.fgCode->cols(), 1);
    ASSERT_EQ(w.fgCode->rows(), 4);
    EXPECT_EQ(w.fgCode->textMatrix(0, 0), QStringLiteral("A"));
    EXPECT_EQ(w.fgCode->textMatrix(3, 0), QStringLiteral("XXX"));
    ClickCell(w.fgCode, 1);
  });
  EXPECT_TRUE(w.PickItem(zones(), item));
  EXPECT_EQ(item, QStringLiteral("B"));
}

TEST_F(PickF1Test, EmptyRecordSetGivesFalseWithoutShowingTheWindow) {
  PlayPicker play;
  QString item = QStringLiteral("kept");
  RecordSet none = db->conn().query(QStringLiteral("select ZoneNo from Store where 1 = 0"));
  ASSERT_TRUE(none.isOpen());
  // When the result is false, item keeps its earlier value.
  EXPECT_FALSE(w.PickItem(none, item));
  EXPECT_EQ(play.shown(), 0);
  EXPECT_EQ(item, QStringLiteral("kept"));
}

TEST_F(PickF1Test, ClosingWithoutAPick) {
  struct Case {
    const char* name;
    PlayPicker::Step step;
  };
  // Each case closes the window without a pick, so PickItem gives false and item stays "kept".
  const std::vector<Case> cases = {
      {"離開", [](QDialog* d) { ClickButton(d, QStringLiteral("離開")); }},
      {"Esc", [](QDialog* d) { PressKey(d, Qt::Key_Escape); }},
      // A click beside the rows does nothing; the window stays open until 離開.
      {"click beside the rows",
       [this](QDialog* d) {
         ClickBelowRows(w.fgCode);
         EXPECT_TRUE(d->isVisible());
         ClickButton(d, QStringLiteral("離開"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString item = QStringLiteral("kept");
    // Each case gets a new PlayPicker so that its step pairs with that case's PickItem call on the
    // same w.
    PlayPicker play([&](QDialog* d) {
      c.step(d);
      EXPECT_FALSE(d->isVisible());
    });
    EXPECT_FALSE(w.PickItem(zones(), item));
    EXPECT_EQ(item, QStringLiteral("kept"));
  }
}

}  // namespace
