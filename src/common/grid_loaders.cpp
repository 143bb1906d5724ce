/*
 * Each grid loader returns false and leaves the grid untouched, and SplitItemRemark does nothing.
 */
#include "common/grid_loaders.h"

#include "common/flexgrid.h"
#include "db/recordset.h"

bool FGLoad(FlexGrid*, const QString&) { return false; }
bool LoadFG(FlexGrid*, const QString&, bool) { return false; }
bool FGLoadRow(FlexGrid*, const QString&) { return false; }
bool FGLoadRST(FlexGrid*, RecordSet&) { return false; }
void SplitItemRemark(FlexGrid*, int) {}
