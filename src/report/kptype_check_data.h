#pragma once
// What the department check reads from the head-office menu (on HQConnection()).
#include <QString>
#include <QStringList>
#include <vector>

// The department codes used by items, in code order, each with its description from the code
// type "KPTYPE", or "未設定" when the code has none. Empty when no item has one or the query fails.
std::vector<QStringList> ReadKPTypeCodes();

// TypeNo, ItemNo and ItemName of every item of department code, by category and item number.
std::vector<QStringList> ReadKPTypeCheckItems(const QString& code);
