#pragma once
// The local settings file (INI, read by section and key) and the per-user settings store
// (application / section / key). The store is an INI file of its own, by default
// <user config folder>/ZRX0103/settings.ini, or the file named by ZRX_SETTINGS_FILE; its lines
// are described in common/settings_store_text.h (values are read whole, so a hand-written
// connection string keeps its ";").
#include <QString>

// The value, "" when the file, section or key is missing; values are cut to 255 characters.
QString ReadIni(const QString& file, const QString& section, const QString& key);

// The value, defaultValue when the entry is missing.
QString ReadSetting(const QString& app, const QString& section, const QString& key,
                    const QString& defaultValue = QString());
// Sets the entry, keeping the file's other lines as they are.
void WriteSetting(const QString& app, const QString& section, const QString& key,
                  const QString& value);

// Points the per-user settings store at another file (tests, portable installs).
void SetSettingsStoreFile(const QString& path);
QString SettingsStoreFile();
