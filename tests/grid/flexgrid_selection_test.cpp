// Row selection (list-box marks, whole rows, free cells) and outline trees.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "common/flexgrid.h"
#include "common/flexgrid_model.h"
#include "grid_driver.h"

namespace {

// Builds eight data rows, numbered 1 to 8, under a two-column header. The driver is returned as a
// prvalue, so it is constructed in place without a copy or move.
GridDriver EightRows() {
  QStringList rows;
  for (int i = 1; i <= 8; ++i) rows << QString::number(i) + "\t品項" + QString::number(i);
  return GridDriver("序號|項目名稱", rows);
}

}  // namespace

TEST(FlexGridSelection, ListBoxClicksMarkRows) {
  struct Step {
    Qt::KeyboardModifiers mods;
    int row;
    std::vector<int> marked;
  };
  // The steps run in order on one grid, so each expected set depends on the steps before it. For
  // example, Shift+click 5 anchors at row 2, which the previous Ctrl+click had just unmarked, and
  // marks 2 to 5 while dropping 7.
  const Step steps[] = {
      {Qt::NoModifier, 2, {2}},
      {Qt::ControlModifier, 4, {2, 4}},
      {Qt::ControlModifier, 7, {2, 4, 7}},
      {Qt::ControlModifier, 2, {4, 7}},      // Ctrl+click toggles
      {Qt::ShiftModifier, 5, {2, 3, 4, 5}},  // from the last Ctrl+click (2)
      {Qt::NoModifier, 3, {3}},              // a plain click selects only its row
      {Qt::ShiftModifier, 1, {1, 2, 3}},
  };
  GridDriver d = EightRows();
  d->setSelectionMode(FlexGrid::SelectionMode::ListBox);
  for (const Step& s : steps) {
    SCOPED_TRACE("click row " + std::to_string(s.row));
    d.click(s.row, 1, s.mods);
    EXPECT_EQ(d->selectedRows(), s.marked);
    // Every data row is checked both ways, and the header row is never marked.
    for (int r = 1; r <= 8; ++r)
      EXPECT_EQ(d->isSelected(r), std::count(s.marked.begin(), s.marked.end(), r) == 1) << r;
    EXPECT_FALSE(d->isSelected(0));
  }
}

TEST(FlexGridSelection, ListBoxKeys) {
  GridDriver d = EightRows();
  d->setSelectionMode(FlexGrid::SelectionMode::ListBox);
  d.click(2, 1);
  // In ListBox mode a plain arrow moves the single mark, from 2 to 3.
  d.press(Qt::Key_Down);
  EXPECT_EQ(d->selectedRows(), std::vector<int>{3});
  // Two Shift+Down presses from row 3 extend the marks to row 5, with row 3 as the anchor.
  d.press(Qt::Key_Down, Qt::ShiftModifier);
  d.press(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(d->selectedRows(), (std::vector<int>{3, 4, 5}));
  d.press(Qt::Key_Down, Qt::ControlModifier);  // moves without marking
  EXPECT_EQ(d->row(), 6);
  d.press(Qt::Key_Space, Qt::ControlModifier);  // toggles the current row
  EXPECT_EQ(d->selectedRows(), (std::vector<int>{3, 4, 5, 6}));
  d.press(Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(d->selectedRows(), (std::vector<int>{3, 4, 5}));
}

TEST(FlexGridSelection, MarksSetByTheCallerSurviveClicksOutsideListBoxMode) {
  GridDriver d = EightRows();
  d->setSelected(3, true);
  d->setSelected(5, true);
  d->setSelected(0, true);  // the header cannot be marked
  d.click(7, 1);
  EXPECT_EQ(d->selectedRows(), (std::vector<int>{3, 5, 7}));  // 7: the current cell
  // Model row 2 is grid row 3, because the header is not a model row. SelectedRole exposes the
  // mark.
  EXPECT_TRUE(d->model()->index(2, 0).data(FlexGridModel::SelectedRole).toBool());
  d->setSelected(3, false);
  EXPECT_FALSE(d->isSelected(3));
  // Marks go with their rows.
  d->removeItem(1);
  EXPECT_TRUE(d->isSelected(4));
}

TEST(FlexGridSelection, ByRowSelectsTheCurrentRowOnly) {
  GridDriver d = EightRows();
  d->setSelectionMode(FlexGrid::SelectionMode::ByRow);
  d.click(4, 0);
  EXPECT_EQ(d->selectedRows(), std::vector<int>{4});
  // In ByRow mode Ctrl adds nothing: only the current row is reported.
  d.click(6, 1, Qt::ControlModifier);
  EXPECT_EQ(d->selectedRows(), std::vector<int>{6});
  d->setRow(2);
  EXPECT_EQ(d->selectedRows(), std::vector<int>{2});
}

TEST(FlexGridSelection, ClickOnAFixedColumnMarksTheRow) {
  GridDriver d = EightRows();
  d->setSelectionMode(FlexGrid::SelectionMode::ListBox);
  d->setFixedCols(1);
  // The frozen panel is the QTableView that is a direct child of the grid, other than the grid
  // itself.
  QTableView* frozen = nullptr;
  for (QTableView* v : d->findChildren<QTableView*>())
    if (v != &d.grid() && v->parent() == &d.grid()) frozen = v;
  ASSERT_NE(frozen, nullptr);
  std::vector<std::pair<int, int>> clicks;
  QObject::connect(&d.grid(), &FlexGrid::cellClicked,
                   [&](int r, int c) { clicks.emplace_back(r, c); });
  // Model index 4 is grid row 5.
  const QPoint p = frozen->visualRect(d->model()->index(4, 0)).center();
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, QPointF(p), QPointF(frozen->viewport()->mapToGlobal(p)), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(frozen->viewport(), &e);
  }
  // A click on the panel marks the row, moves the current row there, and is reported once as (5,
  // 0).
  EXPECT_EQ(d->selectedRows(), std::vector<int>{5});
  EXPECT_EQ(d->row(), 5);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], std::make_pair(5, 0));
}

// Zones with their stores, as the store picker builds them.
class FlexGridOutline : public ::testing::Test {
 protected:
  // Rows 1 and 4 are level-0 zone nodes. Rows 2, 3 and 5 are level-1 stores under them.
  void SetUp() override {
    d = std::make_unique<GridDriver>("區域別|店代號");
    const struct {
      const char* text;
      int level;
      bool node;
    } rows[] = {
        {"N\t", 0, true},  {"N\tA01", 1, false}, {"N\tA02", 1, false},
        {"S\t", 0, true},  {"S\tB01", 1, false},
    };
    for (const auto& r : rows) {
      fg().addItem(r.text);
      // addItem appends, so the row just added is rows() - 1.
      const int at = fg().rows() - 1;
      fg().setRowOutlineLevel(at, r.level);
      fg().setRowIsNode(at, r.node);
    }
  }
  FlexGrid& fg() { return d->grid(); }
  // Only data rows are scanned, from 1 up.
  std::vector<int> hiddenRows() {
    std::vector<int> out;
    for (int r = 1; r < fg().rows(); ++r)
      if (fg().isRowHidden(r)) out.push_back(r);
    return out;
  }
  std::unique_ptr<GridDriver> d;
};

TEST_F(FlexGridOutline, OutlineLevelsCollapseAndExpandNodes) {
  EXPECT_TRUE(hiddenRows().empty());
  // Collapsing every level-0 node hides each zone's stores: 2 and 3 under N, 5 under S.
  fg().outline(0);
  EXPECT_EQ(hiddenRows(), (std::vector<int>{2, 3, 5}));
  EXPECT_TRUE(fg().isNodeCollapsed(1));
  // Toggling node 4 expands S again, so only N's stores stay hidden.
  fg().toggleNode(4);
  EXPECT_EQ(hiddenRows(), (std::vector<int>{2, 3}));
  // Outlining at level 1 expands every node.
  fg().outline(1);
  EXPECT_TRUE(hiddenRows().empty());
  EXPECT_FALSE(fg().isNodeCollapsed(4));
  EXPECT_EQ(fg().rowOutlineLevel(2), 1);
  EXPECT_FALSE(fg().rowIsNode(2));
  fg().toggleNode(2);  // not a node: nothing happens
  EXPECT_TRUE(hiddenRows().empty());
}

TEST_F(FlexGridOutline, NestedNodesKeepTheirOwnState) {
  // A level-1 node under zone N, holding A01 and A02.
  fg().setRowIsNode(2, true);
  fg().setRowOutlineLevel(3, 2);
  // Collapsing node 2 hides only row 3, its level-2 child.
  fg().setNodeCollapsed(2, true);
  EXPECT_EQ(hiddenRows(), std::vector<int>{3});
  fg().setNodeCollapsed(1, true);
  // Collapsing node 1 also hides node 2.
  EXPECT_EQ(hiddenRows(), (std::vector<int>{2, 3}));
  fg().setNodeCollapsed(1, false);
  // Re-expanding node 1 shows row 2 again. Row 3 stays hidden because node 2 is still collapsed.
  EXPECT_EQ(hiddenRows(), std::vector<int>{3});
}

TEST_F(FlexGridOutline, NodeRowsShowAnExpandMarkAndKeepTheirText) {
  fg().outline(0);
  // Model row 0 is grid row 1. Its display text adds the mark before "N", while textMatrix keeps
  // the plain text.
  const QString shown = fg().model()->index(0, 0).data().toString();
  EXPECT_TRUE(shown.endsWith("N"));
  EXPECT_NE(shown, "N");
  EXPECT_EQ(fg().textMatrix(1, 0), "N");
  fg().setNodeCollapsed(1, false);
  // The mark changes when the node expands.
  EXPECT_NE(fg().model()->index(0, 0).data().toString(), shown);
  // Leaves are indented under their node, without a mark.
  const QString leaf = fg().model()->index(1, 0).data().toString();
  // The leaf's display text is the zone text padded with the indent, and column 1 is shown as
  // stored.
  EXPECT_EQ(leaf.trimmed(), "N");
  EXPECT_GT(leaf.size(), 1);
  EXPECT_EQ(fg().model()->index(1, 1).data().toString(), "A01");
}

TEST_F(FlexGridOutline, HiddenRowsOutliveARepaintCycleAndSkipMarking) {
  fg().outline(0);
  // Row 4 is hidden on purpose, then a row is added with repainting off. The expected list still
  // holds 4 and the collapsed stores, plus the new row 6.
  fg().setRowHidden(4, true);
  fg().setRedraw(false);
  fg().addItem("W\tC01");
  fg().setRedraw(true);
  EXPECT_EQ(hiddenRows(), (std::vector<int>{2, 3, 4, 5, 6}));
  fg().setRowHidden(4, false);
  fg().setSelectionMode(FlexGrid::SelectionMode::ListBox);
  d->click(1, 0);
  // A Shift range from 1 to 4 skips the hidden rows 2 and 3.
  d->click(4, 0, Qt::ShiftModifier);
  EXPECT_EQ(fg().selectedRows(), (std::vector<int>{1, 4}));  // the collapsed stores are skipped
}
