#pragma once
// The condition a write of a cell of fg1 adds to its WHERE so that it changes the item only
// while the item still holds what the cell showed (db/unchanged_value.h).
#include <QString>
#include <vector>

class FlexGrid;
class ItemPage;

// " AND " + the condition for column col of row (1 to 18): numbers compared by value, texts
// as shown; the remark columns compare the whole remark, joined from columns 10 and 16 to 18
// when joinedRemark (CustItemRemark). "" for a column that is not stored.
QString ItemCellUnchangedSql(const FlexGrid* fg1, int row, int col, bool joinedRemark);

// After a tool that wrote over several rows found some of them changed by another user first:
// those rows show what is stored now, and one message names each item with the value now in
// column col.
void TellStaleItemRows(ItemPage* page, const std::vector<int>& rows, int col);
