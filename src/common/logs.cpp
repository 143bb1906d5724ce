#include "common/logs.h"

#include <QDateTime>
#include <QFile>

#include "common/app_settings.h"
#include "common/err.h"
#include "common/errlog.h"

namespace {
bool appendLine(const QString& path, const QString& line) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
    SetErr(kFileErrorNumber, QStringLiteral("Path/File access error: ") + path);
    return false;
  }
  const QByteArray bytes = (line + QStringLiteral("\r\n")).toUtf8();
  if (f.write(bytes) != bytes.size()) {
    SetErr(kFileErrorNumber, QStringLiteral("Write error: ") + path);
    return false;
  }
  return true;
}
}  // namespace

bool WriteTEXT(const QString& text, const QString& path) {
  if (appendLine(path, text)) return true;
  LogError(QStringLiteral("WriteTEXT"));
  return false;
}

void WriteLog(const QString& text, const QString& path) {
  const QString file = path.isEmpty() ? App().LogFile : path;
  const QString stamp =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
      QStringLiteral(" => ");
  if (!appendLine(file, stamp + text)) LogErrorQuiet(QStringLiteral("WriteLog"));
}
