// fmMenuDisp: the category and item tree, marking items, 確定 and &X取消.
#include <QDialog>

#include "common/flexgrid.h"
#include "dialogs/fm_menu_disp.h"
#include "pick_player.h"
#include "picker_db.h"

namespace {

// Builds one string per row below the fixed rows: the row data, a colon, then the tab-joined
// cells. For example, row 1 gives "X:1\t飯類\t&H00FF00\t". In the expected tree, category rows carry
// X and item rows carry I.
QStringList TreeRows(const FlexGrid* fg) {
  QStringList rows;
  for (int r = fg->fixedRows(); r < fg->rows(); ++r)
    rows << fg->rowData(r).toString() + QLatin1Char(':') + RowText(fg, r);
  return rows;
}

// Builds code/name pairs from column 0 and column 2 of each selected row, in the order that
// selectedRows returns them, e.g. "1/雞腿飯".
QStringList MarkedItems(const FlexGrid* fg) {
  QStringList items;
  for (int r : fg->selectedRows()) items << fg->textMatrix(r, 0) + "/" + fg->textMatrix(r, 2);
  return items;
}

class MenuDispTest : public PickerDbTest {
 protected:
  // Rows of the fixture tree: 1 category 1, 2-3 its items, 4 category 2, 5 its item, 6 category 3.
  fmMenuDisp w;
  // This is declared after w, so the window already exists when its list is read.
  FlexGrid* fg = w.fgList;
};

TEST_F(MenuDispTest, TreeOfCategoriesAndTheirItemsCollapsed) {
  ASSERT_TRUE(w.ItemDisp());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Menu"));
  ASSERT_EQ(fg->cols(), 4);
  EXPECT_EQ((QStringList{fg->colCaption(0), fg->colCaption(1), fg->colCaption(2),
                         fg->colCaption(3)}),
            (QStringList{"No", "Menu類別", "品項名稱", ""}));
  EXPECT_EQ(TreeRows(fg), (QStringList{"X:1\t飯類\t&H00FF00\t", "I:1\t1\t排骨飯\tK1",
                                       "I:1\t2\t雞腿飯\tK2", "X:2\t麵類\t\t", "I:2\t1\t牛肉麵\tK1",
                                       "X:3\t飲料\t\t"}));
  // Rows 1, 4 and 6 are the categories. Each one starts as a collapsed node, which hides its
  // items.
  for (int r : {1, 4, 6}) {
    EXPECT_TRUE(fg->rowIsNode(r));
    EXPECT_TRUE(fg->isNodeCollapsed(r));
  }
  EXPECT_TRUE(fg->isRowHidden(2));
  EXPECT_TRUE(fg->isRowHidden(5));
}

TEST_F(MenuDispTest, ClickingItemsTogglesTheirMarksAndKeepsTheLastClicked) {
  PlayPicker play([&](QDialog* d) {
    ClickCell(fg, 1);  // opens category 1
    EXPECT_FALSE(fg->isRowHidden(2));
    ClickCell(fg, 4);  // opens category 2
    // A click on an item row toggles its mark whatever the column. 排骨飯 is marked here, then 牛肉麵
    // and 雞腿飯 are marked, and 排骨飯 is unmarked again.
    ClickCell(fg, 2, 2);
    ClickCell(fg, 5, 1);
    ClickCell(fg, 3, 0);
    ClickCell(fg, 2, 2);  // unmarks 排骨飯 again
    // An arrow key does not close the window.
    PressKey(fg, Qt::Key_Up);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(fg->isSelected(1)) << "category rows are never marked";
    ClickButton(d, QStringLiteral("&X取消"));
  });
  play.then([&](QDialog* d) {
    EXPECT_TRUE(MarkedItems(fg).isEmpty()) << "each call starts unmarked";
    ClickCell(fg, 4);
    ClickCell(fg, 5, 3);
    ClickCell(fg, 1);
    ClickCell(fg, 3, 3);
    PressKey(d, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible()) << "Esc does not close the item picker";
    fg->setRow(-1);
    ClickButton(d, QStringLiteral("確定"));
    EXPECT_TRUE(d->isVisible()) << "確定 without an item row does nothing";
    fg->setRow(1);
    ClickButton(d, QStringLiteral("確定"));
    EXPECT_TRUE(d->isVisible()) << "確定 on a category row does nothing";
    fg->setRow(5);
    ClickButton(d, QStringLiteral("確定"));
    EXPECT_FALSE(d->isVisible());
  });
  // The first call ends with &X取消 and gives false, yet the marks it made stay in the list.
  EXPECT_FALSE(w.SelectItem());
  // The marks come back in row order (row 3, then row 5), not in click order (牛肉麵 was clicked
  // before 雞腿飯).
  EXPECT_EQ(MarkedItems(fg), (QStringList{"1/雞腿飯", "2/牛肉麵"}));

  EXPECT_TRUE(w.SelectItem());
  EXPECT_EQ(MarkedItems(fg), (QStringList{"1/雞腿飯", "2/牛肉麵"}));
  EXPECT_EQ(w.TypeNo, QStringLiteral("2"));  // 確定 on 牛肉麵 after clicking 雞腿飯
  EXPECT_EQ(w.ItemName, QStringLiteral("牛肉麵"));
}

TEST_F(MenuDispTest, ConfirmingAnItemWithoutClickingOneIsNoChoice) {
  PlayPicker play([&](QDialog* d) {
    ClickCell(fg, 1);
    fg->setRow(2);
    ClickButton(d, QStringLiteral("確定"));
    EXPECT_FALSE(d->isVisible());
  });
  // 確定 on row 2 gives false because no item was clicked, yet ItemName still takes that row's name.
  EXPECT_FALSE(w.SelectItem());
  EXPECT_EQ(w.ItemName, QStringLiteral("排骨飯"));
  EXPECT_TRUE(fg->selectedRows().empty());
}

}  // namespace
