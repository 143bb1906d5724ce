#pragma once
// Loading a PC file into the head-office menu (tab 類別, "載入變價檔", and the command line).
#include <QString>

// Loads the PC file at path in one transaction. Lines that cannot be used (wrong number of
// values, a malformed value, a category that does not exist) are logged with their line number
// and skipped; a database error rolls back everything the file had changed. True when the file
// was processed to its end: *outMsg then receives "異動品項數: " + the number of items changed;
// on false it receives the reason. Every message goes to the run log and the application log.
bool ProcPCfile(const QString& path, QString* outMsg = nullptr);

// The message shown when ProcPCfile fails.
QString PCLoadFailureText(const QString& path);
