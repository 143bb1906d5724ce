#pragma once
// Fills the file paths and the local settings of AppSettings.
#include <QString>

// The program folder is App().ProgDir (the executable's folder when empty). Without a folder
// the settings file is DAT/iniName and the logs are LOG/ProgName.LOG and .ERR of the data home
// App().HomeDir (app/data_home; ProgDir/.. when empty); with a folder all three live in that
// folder. Logs over 1000 * 1024 bytes are deleted,
// then the section PARAM of the settings file is read.
void InitGlobal(const QString& iniName = QStringLiteral("IDPARAM.INI"),
                const QString& folder = QString());

// Only the paths of InitGlobal: DatDir, LogDir (created when missing), IniFile, LogFile and
// ErrFile. The start uses it alone when it must write an error record before InitGlobal runs.
void SetProgramFiles(const QString& iniName = QStringLiteral("IDPARAM.INI"),
                     const QString& folder = QString());

// Log files larger than this many bytes are deleted at start.
inline constexpr qint64 kLogSizeLimit = 1000 * 1024;
