#pragma once
// The demo chain of a development run: a Taiwanese restaurant chain on the embedded SQLite
// database, written into a DAT folder.
#include <QString>

// (Re)creates in datDir: IDPARAM.INI (section PARAM with the development connection strings
// GCNT and DevRightsCnt), the message database IDMSG.db, the head-office database ZRXHQ.db with
// a complete menu, materials, codes, parameters, stores and users, and one database
// <CompNo>.db per store. The table scripts are read from the folder named by the environment
// variable ZRX_SQL_DIR, the program's ../sql folder or the source tree's sql folder.
// False with *error set when anything fails.
bool MakeDemoChain(const QString& datDir, QString* error);

// The folder holding the table scripts of one dialect ("postgresql", which SQLite shares, or
// "sqlserver"); "" when none is found.
QString SqlScriptDir(const QString& dialect);
