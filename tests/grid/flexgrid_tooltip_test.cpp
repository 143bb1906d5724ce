// Cell tool tips of the FlexGrid: set, shown through the model, removed, and dropped with
// their column.
#include <gtest/gtest.h>

#include "common/flexgrid.h"
#include "common/flexgrid_model.h"

TEST(FlexGridToolTip, CellToolTipIsShownRemovedAndDroppedWithItsColumn) {
  FlexGrid fg;
  fg.setFormatString("a|b|c");
  fg.addRow({"1", "2", "3"});
  fg.setCellToolTip(1, 2, "MenuSS RNo 7");
  EXPECT_EQ(fg.cellToolTip(1, 2), "MenuSS RNo 7");
  EXPECT_EQ(fg.cellToolTip(1, 1), "");
  EXPECT_EQ(fg.gridModel()->data(fg.gridModel()->index(0, 2), Qt::ToolTipRole).toString(),
            "MenuSS RNo 7");
  EXPECT_FALSE(fg.gridModel()->data(fg.gridModel()->index(0, 1), Qt::ToolTipRole).isValid());
  fg.setCellToolTip(9, 0, "outside");  // ignored
  fg.setCellToolTip(1, 2, "");
  EXPECT_EQ(fg.cellToolTip(1, 2), "");
  fg.setCellToolTip(1, 2, "again");
  fg.setCols(2);
  fg.setCols(3);
  EXPECT_EQ(fg.cellToolTip(1, 2), "");
}
