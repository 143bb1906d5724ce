#pragma once
// How the check reports read the head-office menu: a query that fails is a failure of the
// report (the reason in Err()), never an empty result.
#include <QString>

class RecordSet;

// Runs sql on HQConnection() into rs. False (reason in Err()) when there is no connection or
// the statement failed.
bool ReportQuery(const QString& sql, RecordSet& rs);

// The end of a report that could not be read: the error of Err() logged quietly under routine,
// its reason in *error ("讀取資料失敗: " + the error). Always false.
bool ReportReadFailed(const QString& routine, QString* error);
