/*
 * Builds the WHERE condition that lets a write change an item only while the stored value still
 * matches the grid cell. It also reports the rows where it did not match.
 */
#include "menu/item/item_unchanged.h"

#include "common/flexgrid.h"
#include "db/stale_edit.h"
#include "db/unchanged_value.h"
#include "menu/item/item_page.h"
#include "menu/item/item_remark.h"

namespace {

struct ItemColumn {
  int col;
  const char* column;
  bool number;
};

// Maps grid columns to MenuItem columns and says whether each is compared as a number; a column
// missing here, such as 0, gives no condition.
constexpr ItemColumn kColumns[] = {
    {1, "TypeNo", true},    {2, "ItemNo", true},     {3, "ItemName", false}, {4, "Price1", true},
    {5, "Price2", true},    {6, "Price3", true},     {7, "KPType", false},   {8, "OpenCode", false},
    {9, "ItemType", false}, {11, "ItemCode", false}, {12, "CtrlFlag", false}, {13, "AvailTime", false},
    {14, "AvailQty", true}, {15, "ImgFile", false},
};

}  // namespace

QString ItemCellUnchangedSql(const FlexGrid* fg1, int row, int col, bool joinedRemark) {
  if (IsJoinedRemarkCol(col)) {
    // The stored remark is compared against every form StoredRemarkForms lists, since trailing
    // empty parts may or may not have been stored.
    if (joinedRemark) return SameTextSql(QStringLiteral("Remark"), StoredRemarkForms(fg1, row));
    // Without joining, columns 16 to 18 are not stored, so their writes get no condition.
    if (col != kItemRemarkCol) return {};
    return SameTextSql(QStringLiteral("Remark"), fg1->textMatrix(row, col));
  }
  for (const ItemColumn& c : kColumns) {
    if (c.col != col) continue;
    const QString column = QString::fromLatin1(c.column);
    const QString shown = fg1->textMatrix(row, col);
    return c.number ? SameNumberSql(column, shown) : SameTextSql(column, shown);
  }
  return {};
}

void TellStaleItemRows(ItemPage* page, const std::vector<int>& rows, int col) {
  // Each stale row is reloaded through the page's RefreshRow.
  TellStaleRows(page->fg1, rows, 3, col, [page](int r) { return page->RefreshRow(r); });
}
