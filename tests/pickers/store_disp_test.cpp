// fmStoreDisp: the store tree, its StoreRight filter, one-store and several-store picking.
#include <QCheckBox>
#include <QDialog>

#include "common/flexgrid.h"
#include "dialogs/fm_store_disp.h"
#include "pick_player.h"
#include "picker_db.h"

namespace {

// The tree as tag, zone and store of every data row.
QStringList TreeRows(const FlexGrid* fg) {
  // Starts at fixedRows() so header rows are skipped. Each entry is the row's data tag, a colon,
  // then RowText; as the expected lists show, RowText joins the cells with a tab, so the first
  // zone row reads "X:A\t" and a store row under it reads "I:A\tS02".
  QStringList rows;
  for (int r = fg->fixedRows(); r < fg->rows(); ++r)
    rows << fg->rowData(r).toString() + QLatin1Char(':') + RowText(fg, r);
  return rows;
}

// Takes column 1, the store code, of every marked row, in the order selectedRows() gives them. The
// tests expect grid order, for example {"S02", "S11"}.
QStringList MarkedStores(const FlexGrid* fg) {
  QStringList ids;
  for (int r : fg->selectedRows()) ids << fg->textMatrix(r, 1);
  return ids;
}

// Searches column 1 for the store code. A negative result means the store is not listed, which is
// how the tests tell hidden stores. A positive one is always past the header row.
int RowOf(const FlexGrid* fg, const QString& storeId) { return fg->findRow(storeId, 1, 1); }

// The database, dir, App() and errorBoxes() used below all come from PickerDbTest.
class StoreDispTest : public PickerDbTest {};

TEST_F(StoreDispTest, TreeOfZonesAndTheStoresTheGroupMaySee) {
  fmStoreDisp w;
  // The picker database has a StoreRight table, so the group filter is in force for this test.
  EXPECT_TRUE(w.hasStoreRight());
  ASSERT_TRUE(w.StoreDisp());
  EXPECT_EQ(w.fgList->colCaption(0), QStringLiteral("區域別"));
  EXPECT_EQ(w.fgList->colCaption(1), QStringLiteral("店代號"));
  // The store tree sets no window title of its own.
  EXPECT_EQ(w.windowTitle(), QString());
  // S03 and S21 are hidden for the group (CFlag "Y"); "N", "" and rows of another group or
  // application hide nothing; zone XXX never shows; zone C stays without stores.
  EXPECT_EQ(TreeRows(w.fgList),
            (QStringList{"X:A\t", "I:A\tS02", "I:A\tS01", "I:A\tS04", "I:A\tS05", "X:B\t",
                         "I:B\tS11", "I:B\tS12", "I:B\tS13", "X:C\t"}));
  // Row 0 is the header. A row is a collapsible node exactly when its tag is "X", and every zone
  // is expanded after StoreDisp.
  for (int r = 1; r < w.fgList->rows(); ++r) {
    EXPECT_EQ(w.fgList->rowIsNode(r), w.fgList->rowData(r) == QStringLiteral("X"));
    EXPECT_FALSE(w.fgList->isNodeCollapsed(r)) << "zones start expanded";
  }
}

// The hidden stores are keyed by the pair of application and group. "ZRX" with "MENU" hides S03
// and S21, while the same application with the group "OTHER" hides S12 instead.
TEST_F(StoreDispTest, HiddenStoresDependOnApplicationAndGroup) {
  struct Case {
    const char* apid;
    const char* grp;
    QStringList hidden;
  };
  // The last case has an empty group, for which StoreRight hides nothing.
  const std::vector<Case> cases = {
      {"ZRX", "MENU", {"S03", "S21"}},
      {"ZRX", "OTHER", {"S12"}},
      {"QJ", "MENU", {"S13"}},
      {"ZRX", "", {}},
  };
  // One window serves every case, so StoreDisp must rebuild the tree on each call. Stores left
  // over from the previous case would show up as visible where this case hides them.
  fmStoreDisp w;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.apid) + "/" + c.grp);
    // App() is shared state: APID and GrpID must be set before StoreDisp runs, because the filter
    // is read from them.
    App().APID = QString::fromUtf8(c.apid);
    App().GrpID = QString::fromUtf8(c.grp);
    ASSERT_TRUE(w.StoreDisp());
    for (const QString& id : {"S01", "S02", "S03", "S04", "S05", "S11", "S12", "S13", "S21"})
      EXPECT_EQ(RowOf(w.fgList, id) < 0, c.hidden.contains(id)) << id.toStdString();
    // S99 stays absent in every case, whatever the application and group.
    EXPECT_LT(RowOf(w.fgList, QStringLiteral("S99")), 0);
  }
}

TEST_F(StoreDispTest, WithoutTheStoreRightTableEveryStoreIsListed) {
  // The table is dropped before the window is constructed, so the window is built without
  // StoreRight.
  db->exec(QStringLiteral("DROP TABLE StoreRight"));
  fmStoreDisp w;
  EXPECT_FALSE(w.hasStoreRight());
  ASSERT_TRUE(w.StoreDisp());
  // GT 0 rather than GE 0, since row 0 is the header and a listed store always sits below it.
  EXPECT_GT(RowOf(w.fgList, QStringLiteral("S03")), 0);
  EXPECT_GT(RowOf(w.fgList, QStringLiteral("S21")), 0);
  EXPECT_LT(RowOf(w.fgList, QStringLiteral("S99")), 0);
  // A missing StoreRight table is not an error: no box is shown and every store is listed.
  EXPECT_EQ(errorBoxes(), 0);
}

TEST_F(StoreDispTest, FailingQueryIsLoggedAndGivesFalse) {
  fmStoreDisp w;
  // Store is dropped after construction, so the failure happens inside SelectStore itself.
  db->exec(QStringLiteral("DROP TABLE Store"));
  PlayPicker play;
  EXPECT_FALSE(w.SelectStore());
  // The failing query returns false before any dialog is shown, so PlayPicker never runs.
  EXPECT_EQ(play.shown(), 0);
  EXPECT_EQ(errorBoxes(), 1);
  // The error log names the procedure where the query failed.
  EXPECT_TRUE(dir.readErr().contains(QStringLiteral("處理程序: (SelectStore)")));
}

// SelectOneStore returns true only when a store row is clicked. 確定 closes the window and records
// the current row, yet still gives false, and Esc does not close the window.
TEST_F(StoreDispTest, SelectOneStore) {
  struct Case {
    const char* name;
    PlayPicker::Step step;
    bool result;
    QString storeId;  // StoreID afterwards
  };
  fmStoreDisp w;
  FlexGrid* fg = w.fgList;
  const std::vector<Case> cases = {
      {"click a store", [&](QDialog*) { ClickCell(fg, RowOf(fg, "S11"), 1); }, true, "S11"},
      {"a zone click only folds the zone",
       [&](QDialog* d) {
         // A click on a zone node without a column toggles its fold. The first click collapses
         // zone A and hides its first store row; the second click expands it again.
         ClickCell(fg, 1);
         EXPECT_TRUE(fg->isNodeCollapsed(1));
         EXPECT_TRUE(fg->isRowHidden(2));
         ClickCell(fg, 1);
         EXPECT_FALSE(fg->isNodeCollapsed(1));
         EXPECT_TRUE(d->isVisible());
         // Column 0 of a store row counts as a pick, just like column 1.
         ClickCell(fg, RowOf(fg, "S01"), 0);
       },
       true, "S01"},
      {"確定 on a store row that was not clicked",
       [&](QDialog* d) {
         // The row is made current without a click. 確定 then closes the window and StoreID becomes
         // S04, but the result stays false.
         fg->setRow(RowOf(fg, "S04"));
         ClickButton(d, QStringLiteral("確定"));
         EXPECT_FALSE(d->isVisible());
       },
       false, "S04"},
      {"&X取消",
       [&](QDialog* d) { ClickButton(d, QStringLiteral("&X取消")); }, false, ""},
      {"Esc leaves the window open",
       [&](QDialog* d) {
         // Esc is swallowed by the grid, so the case has to close the window with &X取消.
         PressKey(fg, Qt::Key_Escape);
         EXPECT_TRUE(d->isVisible());
         ClickButton(d, QStringLiteral("&X取消"));
       },
       false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // StoreID is cleared so that a value left by the previous case cannot satisfy this case's
    // expectation.
    w.StoreID.clear();
    PlayPicker play([&](QDialog* d) {
      // The all-stores box is hidden in single-store mode.
      EXPECT_FALSE(w.chkAll->isVisibleTo(d)) << "all stores is not a single store";
      c.step(d);
    });
    EXPECT_EQ(w.SelectOneStore(), c.result);
    EXPECT_EQ(w.StoreID, c.storeId);
    // ZoneNo follows the picked store's zone: S11 to S13 are in zone B and the others in zone A,
    // as the tree shows.
    if (!c.storeId.isEmpty()) EXPECT_EQ(w.ZoneNo, c.storeId.startsWith("S1") ? "B" : "A");
  }
}

// In several-store mode a click on either column toggles the store's mark and paints every cell of
// the row with kMarkColour. Unmarking sets the colour back to -1.
TEST_F(StoreDispTest, ClickingAStoreTogglesItsMarkAndColour) {
  fmStoreDisp w;
  FlexGrid* fg = w.fgList;
  PlayPicker play([&](QDialog* d) {
    EXPECT_TRUE(w.chkAll->isVisibleTo(d));
    const int s02 = RowOf(fg, "S02");
    const int s11 = RowOf(fg, "S11");
    ClickCell(fg, s02, 1);
    ClickCell(fg, s11, 0);
    EXPECT_TRUE(d->isVisible());
    for (int c = 0; c < fg->cols(); ++c) {
      EXPECT_EQ(fg->cellBackColor(s02, c), fmStoreDisp::kMarkColour);
      EXPECT_EQ(fg->cellBackColor(s11, c), fmStoreDisp::kMarkColour);
    }
    // Folding a zone and moving the cursor keep the marks.
    ClickCell(fg, 1);
    ClickCell(fg, 1);
    PressKey(fg, Qt::Key_Down);
    EXPECT_EQ(MarkedStores(fg), (QStringList{"S02", "S11"}));
    ClickCell(fg, s02, 1);
    EXPECT_FALSE(fg->isSelected(s02));
    for (int c = 0; c < fg->cols(); ++c) EXPECT_EQ(fg->cellBackColor(s02, c), -1);
    EXPECT_FALSE(fg->isSelected(1)) << "zone rows are never marked";
    ClickButton(d, QStringLiteral("確定"));
    EXPECT_FALSE(d->isVisible());
  });
  // The marks outlive the dialog: S11 is still marked after SelectStore returns.
  EXPECT_TRUE(w.SelectStore());
  EXPECT_EQ(MarkedStores(fg), (QStringList{"S11"}));
  EXPECT_EQ(w.StoreID, QStringLiteral("S02"));  // the current row when 確定 was pressed
}

// Each case starts from an unticked box and no marks. The result and the marks are then checked
// after the dialog closes.
TEST_F(StoreDispTest, SelectStoreResult) {
  struct Case {
    const char* name;
    PlayPicker::Step step;
    bool result;
    QStringList marked;
  };
  fmStoreDisp w;
  FlexGrid* fg = w.fgList;
  // Every listed store in tree order; S03 and S21 are absent because the group cannot see them.
  const QStringList all = {"S02", "S01", "S04", "S05", "S11", "S12", "S13"};
  // setRow(-1) leaves no current row, so 確定 cannot take a store from the cursor.
  auto closeOnZone = [&](QDialog* d) {
    fg->setRow(-1);
    ClickButton(d, QStringLiteral("確定"));
  };
  const std::vector<Case> cases = {
      {"same store twice",
       [&](QDialog* d) {
         ClickCell(fg, RowOf(fg, "S05"), 1);
         ClickCell(fg, RowOf(fg, "S05"), 1);
         ClickButton(d, QStringLiteral("確定"));
       },
       true, {}},
      {"all stores ticked, 確定 without a current row",
       [&](QDialog* d) {
         // Ticking chkAll marks every store, and 確定 closes the window even without a current row.
         w.chkAll->click();
         closeOnZone(d);
         EXPECT_FALSE(d->isVisible());
       },
       true, all},
      {"ticked then unticked",
       [&](QDialog* d) {
         // Unticking clears every mark again, so 確定 without a row keeps the window open. With S01
         // current, 確定 closes the window but gives false, because nothing is marked.
         w.chkAll->click();
         w.chkAll->click();
         closeOnZone(d);
         EXPECT_TRUE(d->isVisible()) << "確定 without a row closes only when ticked";
         fg->setRow(RowOf(fg, "S01"));
         ClickButton(d, QStringLiteral("確定"));
       },
       false, {}},
      {"unticked, then a store clicked",
       [&](QDialog* d) {
         // Ticking and then unticking leaves only the later click. The result is true with S12
         // marked.
         w.chkAll->click();
         w.chkAll->click();
         ClickCell(fg, RowOf(fg, "S12"), 1);
         ClickButton(d, QStringLiteral("確定"));
       },
       true, {"S12"}},
      {"確定 on a zone row does nothing",
       [&](QDialog* d) {
         // 確定 with a zone row current keeps the window open. &X取消 then returns false, yet the S13
         // mark made before it stays on the grid.
         ClickCell(fg, RowOf(fg, "S13"), 1);
         fg->setRow(1);
         ClickButton(d, QStringLiteral("確定"));
         EXPECT_TRUE(d->isVisible());
         ClickButton(d, QStringLiteral("&X取消"));
       },
       false, {"S13"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayPicker play([&](QDialog* d) {
      // Each SelectStore call resets the tick and the marks, even though the previous case left
      // marks behind.
      EXPECT_FALSE(w.chkAll->isChecked()) << "each call starts unticked";
      EXPECT_TRUE(MarkedStores(fg).isEmpty()) << "each call starts unmarked";
      c.step(d);
    });
    EXPECT_EQ(w.SelectStore(), c.result);
    EXPECT_EQ(MarkedStores(fg), c.marked);
    // After every call, the colour of each row matches whether it is marked.
    for (int r = 1; r < fg->rows(); ++r)
      EXPECT_EQ(fg->cellBackColor(r, 0), fg->isSelected(r) ? fmStoreDisp::kMarkColour : -1);
  }
}

}  // namespace
