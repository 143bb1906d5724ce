/*
 * Works out the program's folders and files, removes oversized logs and loads the PARAM section of
 * the settings file into the shared AppSettings. InitGlobal fixes the program folder and makes it
 * the current directory. SetProgramFiles then derives DatDir, LogDir and the file paths, TrimLog
 * removes oversized logs, and ReadLocalSettings reads the values with their defaults.
 * ReadLocalSettings reads from IniFile, so the paths must be set before it runs.
 */
#include "app/init_global.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/app_settings.h"
#include "common/settings_store.h"
#include "common/system_info.h"

namespace {

// A log over the limit is deleted; a missing file or a failure is of no concern here.
void TrimLog(const QString& path) {
  const QFileInfo info(path);
  // Only a size strictly above the limit removes the file; a log of exactly the limit stays.
  if (info.exists() && info.size() > kLogSizeLimit) QFile::remove(path);
}

QString IniValue(const QString& key) {
  return ReadIni(App().IniFile, QStringLiteral("PARAM"), key);
}

// A file of the DAT folder (beside the program folder, or in the data home).
QString BesideDat(const QString& name) {
  return QDir::cleanPath(App().DatDir + QLatin1Char('/') + name);
}

void ReadLocalSettings() {
  AppSettings& a = App();
  a.CustName = IniValue(QStringLiteral("CustName"));
  a.CorpName = IniValue(QStringLiteral("CorpName"));
  a.Calendar = IniValue(QStringLiteral("Calendar"));
  // Missing or empty values get defaults: "YYYY/MM/DD" for the calendar, "/" for the date
  // separator and "#,##0" for amounts.
  if (a.Calendar.isEmpty()) a.Calendar = QStringLiteral("YYYY/MM/DD");
  a.DateSep = IniValue(QStringLiteral("DateSep"));
  if (a.DateSep.isEmpty()) a.DateSep = QStringLiteral("/");
  a.LogoFile = IniValue(QStringLiteral("LogoFile"));
  a.PrintCheckLogo = IniValue(QStringLiteral("PrintCheckLogo"));
  // The check logo is a name inside DatDir: "logo.bmp" becomes DatDir/logo.bmp.
  if (!a.PrintCheckLogo.isEmpty()) a.PrintCheckLogo = BesideDat(a.PrintCheckLogo);
  a.UserID = IniValue(QStringLiteral("DefUserID"));
  // Without DefUserID the system user name is used, cut to its first 20 characters.
  if (a.UserID.isEmpty()) a.UserID = SystemUserName().left(20);
  a.ComputerName = SystemComputerName();
  a.AmtFmt = IniValue(QStringLiteral("AmtFmt"));
  if (a.AmtFmt.isEmpty()) a.AmtFmt = QStringLiteral("#,##0");
  a.CaptionFile = IniValue(QStringLiteral("CaptionFile"));
}

}  // namespace

void SetProgramFiles(const QString& iniName, const QString& folder) {
  AppSettings& a = App();
  if (a.ProgDir.isEmpty()) a.ProgDir = QCoreApplication::applicationDirPath();
  if (folder.isEmpty()) {
    // With ProgDir /opt/p/bin and no HomeDir, cleanPath gives /opt/p/DAT and /opt/p/LOG.
    const QString home = a.HomeDir.isEmpty() ? a.ProgDir + QStringLiteral("/..") : a.HomeDir;
    a.DatDir = QDir::cleanPath(home + QStringLiteral("/DAT"));
    a.LogDir = QDir::cleanPath(home + QStringLiteral("/LOG"));
  } else {
    a.DatDir = QDir::cleanPath(folder);
    a.LogDir = a.DatDir;
  }
  // Only the log folder is created; DatDir must already exist for the settings file to be read.
  QDir().mkpath(a.LogDir);
  a.IniFile = QDir(a.DatDir).filePath(iniName);
  a.LogFile = QDir(a.LogDir).filePath(a.ProgName + QStringLiteral(".LOG"));
  a.ErrFile = QDir(a.LogDir).filePath(a.ProgName + QStringLiteral(".ERR"));
}

void InitGlobal(const QString& iniName, const QString& folder) {
  AppSettings& a = App();
  if (a.ProgDir.isEmpty()) a.ProgDir = QCoreApplication::applicationDirPath();
  QDir::setCurrent(a.ProgDir);
  SetProgramFiles(iniName, folder);

  TrimLog(a.LogFile);
  TrimLog(a.ErrFile);

  ReadLocalSettings();
  a.DateQuote = QStringLiteral("'");
}
