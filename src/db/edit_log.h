#pragma once
// The edit trail of categories and items: an application-log row and a run-log line
// "人員:" & UserID & ". " & action & ". " & position & ". " & detail.
#include <QString>

class FlexGrid;

// Category form: the position is "類別:" & column 1 of the current row of fg0.
void EditItemLog(FlexGrid* fg0, const QString& action, const QString& detail);
// Item form: the position is "類別:" & column 1 & " 項次:" & column 2 of the current row of fg1.
void EditItemLogItem(FlexGrid* fg1, const QString& action, const QString& detail);
