#pragma once
// What the department check reads from the head-office menu (on HQConnection()). Every reader
// returns false when a query fails (the reason in Err()): a failure never reads as "no rows".
#include <QString>
#include <QStringList>
#include <vector>

#include "report/report_output.h"

// The department codes used by items, in code order, each with its description from the code
// type "KPTYPE", or "未設定" when the code has none (no row, or a blank one). Empty when no
// item has one.
bool ReadKPTypeCodes(std::vector<QStringList>& codes);

// TypeNo, ItemNo and ItemName of every item of department code, by category and item number.
bool ReadKPTypeCheckItems(const QString& code, std::vector<QStringList>& items);

// The department check of code written as a file of the given kind, without a window. False
// (reason in *error) when a query fails (logged quietly as "WriteKPTypeCheckReport"), no item
// has that code or the file cannot be written; an existing file is then left as it was.
bool WriteKPTypeCheckReport(const QString& code, ReportFileKind kind, const QString& path,
                            QString* error);
