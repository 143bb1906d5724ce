#pragma once
// The temporary name a file is written under before it is renamed over its real name, and the
// one rule for that rename.
#include <QString>
#include <functional>

// Creates a fresh empty file beside path (path + ".XXXXXX.tmp") and returns its name, or ""
// with the reason in *error when the folder cannot be written. The file has the permissions
// any new file of the user gets (not the owner-only ones of temporary files), so that the
// renamed result can be read as any other file the program writes. The caller writes it and
// puts it in place with ReplaceWithTemp, or removes it.
QString ReserveTempBeside(const QString& path, QString* error);

// Renames `from` to `to` in one step, replacing what stands under `to`: a file, a link or a
// link to nothing is itself replaced, never written through or followed, and never removed
// first, so that `to` names the old or the new file at every moment. Never falls back to a
// copy. A folder under `to` is not replaced. False with the reason in *error; both names are
// then as they were.
bool RenameOver(const QString& from, const QString& to, QString* error);
// Puts a complete temporary file in place of path with RenameOver. When that fails the
// temporary file is removed and path is left as it was.
bool ReplaceWithTemp(const QString& temp, const QString& path, QString* error);

// Tests only: RenameOver fails (without renaming) when `fails` says so for its two names
// (null: never).
void SetRenameOverFailure(std::function<bool(const QString& from, const QString& to)> fails);
