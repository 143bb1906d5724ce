/*
 * Decides where DAT, LOG and the work files live and checks that they can be written.
 * ChooseDataHome picks the folder from the option, the environment variable or the program folder,
 * and PrepareDataHome probes each folder. UseDataHome stores the choice in App() and derives the
 * program's file paths. ProvideMessageDatabase reads App().IniFile, so it belongs after
 * UseDataHome.
 */
#include "app/data_home.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "app/init_global.h"
#include "common/app_settings.h"
#include "common/settings_store.h"
#include "db/messages.h"

namespace {

QString Absolute(const QString& path) {
  return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

// Makes the folder when missing and writes (and removes) a file in it. "" or the reason.
QString WriteProblem(const QString& folder) {
  if (!QDir().mkpath(folder)) {
    // Why the folder cannot be made: the nearest part of the path that exists tells.
    QString part = QFileInfo(folder).absolutePath();
    // Walks up until a path exists or the root is reached, since a root's absolutePath is itself.
    // For example, /a/b/c with only /a existing stops at /a.
    while (!QFileInfo::exists(part) && part != QFileInfo(part).absolutePath())
      part = QFileInfo(part).absolutePath();
    if (!QFileInfo(part).isDir())
      return QStringLiteral("無法建立資料夾 (") + QDir::toNativeSeparators(part) +
             QStringLiteral(" 不是資料夾)");
    // A temporary file in that existing folder reports the system's reason, such as a denied
    // permission.
    QTemporaryFile probe(part + QStringLiteral("/.zrx0103-XXXXXX"));
    if (!probe.open())
      return QStringLiteral("無法建立資料夾 (") + probe.errorString() + QStringLiteral(")");
    return QStringLiteral("無法建立資料夾");
  }
  QTemporaryFile probe(folder + QStringLiteral("/.zrx0103-XXXXXX"));
  if (!probe.open()) return probe.errorString();
  return {};
}

}  // namespace

bool IsInstalledProgram(const QString& progDir) {
  return QFileInfo::exists(QDir(progDir).filePath(QString::fromLatin1(kInstalledMark))) ||
         !QFileInfo(progDir).isWritable();
}

DataHome ChooseDataHome(const QString& progDir, const QString& homeOption) {
  DataHome h;
  const QString variable = qEnvironmentVariable(kDataHomeVariable);
  if (!homeOption.isEmpty()) {
    h.home = QDir::cleanPath(homeOption);
    h.from = QStringLiteral("--home");
  } else if (!variable.isEmpty()) {
    h.home = Absolute(variable);
    h.from = QString::fromLatin1(kDataHomeVariable);
  } else if (!IsInstalledProgram(progDir)) {
    // Not installed: the home is the parent of the program folder, so /opt/z/bin gives /opt/z, and
    // the work files stay in bin. Returning early keeps workDir from being overwritten below.
    h.home = QDir::cleanPath(progDir + QStringLiteral("/.."));
    h.workDir = QDir::cleanPath(progDir);
    h.from = QStringLiteral("程式資料夾旁");
    return h;
  } else {
    h.home = QDir::cleanPath(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QLatin1Char('/') + App().ProgName);
    h.from = QStringLiteral("使用者資料夾");
  }
  h.workDir = h.home;
  return h;
}

QString PrepareDataHome(const DataHome& home) {
  const QString folders[] = {home.home + QStringLiteral("/DAT"), home.home + QStringLiteral("/LOG"),
                             home.workDir};
  for (const QString& folder : folders) {
    // Stops at the first folder that fails; DAT is checked before LOG and workDir.
    const QString problem = WriteProblem(folder);
    if (problem.isEmpty()) continue;
    return QStringLiteral("無法寫入資料夾 ") + QDir::toNativeSeparators(folder) +
           QStringLiteral(": ") + problem + QStringLiteral("\n資料夾 ") +
           QDir::toNativeSeparators(home.home) + QStringLiteral(" (") + home.from +
           QStringLiteral(") 存放 DAT 與 LOG; 請以 --home 資料夾 或環境變數 ") +
           QString::fromLatin1(kDataHomeVariable) + QStringLiteral(" 指定可寫入的資料夾");
  }
  return {};
}

bool ProvideMessageDatabase() {
  if (!ReadIni(App().IniFile, QStringLiteral("PARAM"), QStringLiteral("IDMSG")).isEmpty()) return true;
  const QString path = DatPath(QStringLiteral("IDMSG.db"));
  // An existing file is kept as it is; only a missing one is created.
  return QFileInfo::exists(path) || CreateMsgDB(path);
}

void UseDataHome(const DataHome& home) {
  AppSettings& a = App();
  a.HomeDir = home.home;
  a.WorkDir = home.workDir;
  SetProgramFiles();
}
