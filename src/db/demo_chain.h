#pragma once
// The demo chain of a development run: a Taiwanese restaurant chain on the embedded SQLite
// database, written into a DAT folder.
#include <QString>

// (Re)creates in datDir: IDPARAM.INI (section PARAM with the development connection strings
// GCNT and DevRightsCnt), the message database IDMSG.db, the head-office database ZRXHQ.db with
// a complete menu, materials, codes, parameters, stores and users, and one database
// <CompNo>.db per store, with the table scripts built into the program. What the program is
// for shows on a fresh start: stores with overrides (items and a category a store does not
// sell, store prices, a category only one store sells), a dated price-change batch starting
// next month and promotions running now.
// False with *error set when anything fails.
bool MakeDemoChain(const QString& datDir, QString* error);

// The built-in folder holding the table scripts of one dialect ("postgresql", which SQLite
// shares, or "sqlserver"); "" for a dialect the program has no scripts for.
QString SqlScriptDir(const QString& dialect);
