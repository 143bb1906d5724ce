#pragma once
// Carrying an item edit to the per-store overrides: the MenuSS rows of the item's category and
// name. Depending on the column and the customer profile the rows follow at once or after
// the question of the column, asked only when such rows exist.
#include <QString>

enum class StoreFollowUp { Direct, AfterAsking };

// How a change of the MenuSS column follows under the customer profile: ItemNo and the
// prices directly under "CQB", "CJD" and "CXA", AvailTime directly under "CXA", KPType always
// after asking, every other column directly.
StoreFollowUp StoreFollowUpFor(const QString& column, const QString& custApp);
// The question asked before the column follows.
QString StoreFollowUpQuestion(const QString& column);
// " WHERE TypeNo = " + number + "   And ItemName = " + quoted name.
QString StoreItemCondition(const QString& typeNo, const QString& itemName);
// The width of a MenuSS column narrower than the item's column it follows (AvailTime: 10),
// 0 for the others.
int StoreColumnWidth(const QString& column);
// The width a text takes in a MenuSS text column: code page 950 bytes where the statements
// are SQL Server's (its varchar columns count bytes), characters otherwise.
int StoreTextWidth(const QString& text);
// "UPDATE MenuSS Set " + column + " = " + value (an SQL literal) + the item condition, directly
// or after the count and the question. A text wider than the MenuSS column is not carried: the
// item keeps it, and when override rows exist a message names their stores instead of the
// question. False on a database error (Err() set).
bool FollowStoreOverrides(const QString& column, const QString& value, const QString& typeNo,
                          const QString& itemName, StoreFollowUp how);
