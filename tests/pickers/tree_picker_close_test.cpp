// The tree pickers (fmMenuDisp, fmStoreDisp) closed by the frame's close box.
#include <QDialog>
#include <functional>
#include <memory>

#include "common/flexgrid.h"
#include "dialogs/fm_menu_disp.h"
#include "dialogs/fm_store_disp.h"
#include "pick_player.h"
#include "picker_db.h"

namespace {

template <class W>
struct Tree {
  static std::unique_ptr<QDialog> make() { return std::make_unique<W>(); }
  static FlexGrid* list(QDialog* w) { return static_cast<W*>(w)->fgList; }
};

struct TreeCase {
  const char* name;
  std::function<std::unique_ptr<QDialog>()> make;
  std::function<FlexGrid*(QDialog*)> list;
  std::function<bool(QDialog*)> open;
  int leafRow;  // a row the window lists as an item or store (categories start collapsed)
  int nodeRow;  // the node row above it
};

class TreePickerClose : public PickerDbTest, public ::testing::WithParamInterface<TreeCase> {};

// The close box is "&X取消": a choice made before it does not count.
TEST_P(TreePickerClose, CloseBoxAfterAChoiceGivesFalse) {
  const TreeCase& c = GetParam();
  auto w = c.make();
  FlexGrid* fg = c.list(w.get());
  PlayPicker play([&](QDialog* d) {
    if (fg->isNodeCollapsed(c.nodeRow)) ClickCell(fg, c.nodeRow);
    ClickCell(fg, c.leafRow, 1);
    EXPECT_TRUE(fg->isSelected(c.leafRow));
    d->close();
    EXPECT_FALSE(d->isVisible());
  });
  EXPECT_FALSE(c.open(w.get()));
  EXPECT_EQ(play.shown(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TreePickerClose,
    ::testing::Values(
        TreeCase{"MenuDisp", Tree<fmMenuDisp>::make, Tree<fmMenuDisp>::list,
                 [](QDialog* w) { return static_cast<fmMenuDisp*>(w)->SelectItem(); }, 2, 1},
        TreeCase{"StoreDisp", Tree<fmStoreDisp>::make, Tree<fmStoreDisp>::list,
                 [](QDialog* w) { return static_cast<fmStoreDisp*>(w)->SelectStore(); }, 2,
                 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
