#pragma once
// The temporary name a file is written under before it is renamed over its real name.
#include <QString>

// Creates a fresh empty file beside path (path + ".XXXXXX.tmp") and returns its name, or ""
// with the reason in *error when the folder cannot be written. The file has the permissions
// any new file of the user gets (not the owner-only ones of temporary files), so that the
// renamed result can be read as any other file the program writes. The caller writes it and
// renames it over path, or removes it.
QString ReserveTempBeside(const QString& path, QString* error);
