#pragma once
// The queries of the pick windows run on the head-office connection.
#include <QString>

#include "db/recordset.h"

// The query's record set; a closed set, with the error in Err(), when it failed or when the
// head-office connection is not open.
RecordSet PickerQuery(const QString& sql);
