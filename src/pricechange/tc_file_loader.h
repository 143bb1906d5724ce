#pragma once
// Loading a TC file into the head-office menu (tab 類別, "載入類別變價", and the command line).
#include <QString>

#include "pricechange/price_file_load.h"

// Loads the TC file at path. The whole file is read and checked first: a file that is not
// Big5 or whose lines end in CR alone, a section of another table than MENUTYPE, MENUITEM or
// MENUNOTE, a section without TYPENO, a column the table does not have, a line with a
// malformed value, a value that does not fit its column, an empty TYPENO or another number of
// values than its column line refuses the file before anything is changed. The file is then
// applied in one transaction (a database error rolls back everything). The summary is
// "異動類別數: " + the number of categories replaced.
PriceFileLoad LoadTCFile(const QString& path);

// LoadTCFile answering whether the file was processed to its end: *outMsg then receives the
// summary; on false it receives the reason.
bool fdMENUITEM_ProcTCfile(const QString& path, QString* outMsg = nullptr);

// The message shown when fdMENUITEM_ProcTCfile fails.
QString TCLoadFailureText(const QString& path);
