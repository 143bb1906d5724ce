#pragma once
// Loading a PC file into the head-office menu (tab 類別, "載入變價檔", and the command line).
#include <QString>

#include "pricechange/price_file_load.h"

// Loads the PC file at path in one transaction. Lines that cannot be used (wrong number of
// values, a malformed value, a value that does not fit its MENUITEM column, an empty item
// name, a category that does not exist) are logged with their line number and reason and
// skipped; a database error rolls back everything the file had changed. A file that cannot be
// read, is not Big5 or whose lines end in CR alone is refused. The summary is "異動品項數: " +
// the number of items changed. Every message goes to the run log and the application log.
PriceFileLoad LoadPCFile(const QString& path);

// LoadPCFile answering whether the file was processed to its end: *outMsg then receives the
// summary; on false it receives the reason.
bool ProcPCfile(const QString& path, QString* outMsg = nullptr);

// The message shown when ProcPCfile fails.
QString PCLoadFailureText(const QString& path);
