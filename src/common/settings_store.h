#pragma once
// The local settings file (INI, read by section and key) and the per-user settings store
// (application / section / key). The store is an INI file of its own, by default
// <user config folder>/ZRX0103/settings.ini, or the file named by ZRX_SETTINGS_FILE; its lines
// are described in common/settings_store_text.h (values are read whole, so a hand-written
// connection string keeps its ";").
#include <QString>

// The value, "" when the file, section or key is missing; values are cut to 255 characters.
QString ReadIni(const QString& file, const QString& section, const QString& key);

// The value, defaultValue when the entry is missing (or the file cannot be read).
QString ReadSetting(const QString& app, const QString& section, const QString& key,
                    const QString& defaultValue = QString());
// Sets the entry, keeping the file's other lines as they are and the file's encoding (UTF-8,
// or Big5 for a file an editor saved so). The file is read, changed and saved under a lock
// (a lock file beside it), so that programs of the suite writing at once lose nothing, and is
// replaced in one step by a complete new file (a link under its name is replaced, never
// written through). False, with the reason in *error and in Err(), when nothing was written:
// the file exists but cannot be read whole (it is never saved over then), the value holds a
// character a Big5 file cannot hold, the lock cannot be had, or the folder cannot be written.
bool WriteSetting(const QString& app, const QString& section, const QString& key,
                  const QString& value, QString* error = nullptr);

// Points the per-user settings store at another file (tests, portable installs).
void SetSettingsStoreFile(const QString& path);
QString SettingsStoreFile();
