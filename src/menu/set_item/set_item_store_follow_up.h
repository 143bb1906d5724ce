#pragma once
// Carrying a side-item edit to the store overrides (MenuSS rows of the side items' category
// and the side item's old name). Under the profiles "CJD" and "CXA" the rows follow at once;
// otherwise the question is asked, and only when such rows exist. A side item without a name
// carries nothing: the rows with an empty name are the overrides of the whole category.
#include <QString>

// True under the profiles whose store overrides follow side-item edits without asking.
bool SideItemStoresFollowDirectly(const QString& custApp);
// True under the profiles whose store overrides follow the renumbering of side items.
bool SideItemStoresFollowRenumbering(const QString& custApp);
// "UPDATE MenuSS Set " + column + " = " + value (an SQL literal) + " WHERE TypeNo = " + typeNo
// + "   and itemname = " + quoted name. True when it ran (or was not needed).
bool UpdateSideItemStores(const QString& column, const QString& value, const QString& typeNo,
                          const QString& itemName);
// The number of ItemNo or a price follows: directly (quoted) under "CJD"/"CXA", otherwise
// after the question when overrides exist. False on a database error (Err() set).
bool FollowSideItemStores(const QString& column, const QString& number, const QString& question,
                          const QString& typeNo, const QString& oldName,
                          const QString& custApp);
