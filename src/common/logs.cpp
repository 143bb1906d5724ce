/*
 * Appends lines of text to files: WriteTEXT writes the text as given, and WriteLog adds a
 * timestamp and the version tag and writes to the run log. Both go through appendLine, which opens
 * the file for each call and sets the program's error number when it fails. A run log that cannot
 * be written is reported through tellLogTrouble, at most once per file path in a run. The report
 * goes to the listener set by SetRunLogTrouble, or to stderr when no listener is set.
 */
#include "common/logs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>
#include <cstdio>

#include "common/app_settings.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/file_problem.h"
#include "common/version.h"

namespace {

// Set by SetRunLogTrouble; when empty, tellLogTrouble falls back to stderr.
std::function<void(const QString&)> gTellLogTrouble;
// Paths already reported this run, keyed by the exact path string.
QSet<QString> gToldLogFiles;

// Opens the file again on every call, so nothing stays open between lines. The flush is checked as
// well as the byte count, so a write the system refuses while flushing still counts as a failure.
// On failure the error number is set and, if `reason` is given, it receives the file's problem
// text.
bool appendLine(const QString& path, const QString& line, QString* reason = nullptr) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
    if (reason) *reason = FileProblem(f, true);
    SetErr(kFileErrorNumber, QStringLiteral("Path/File access error: ") + path);
    return false;
  }
  const QByteArray bytes = (line + QStringLiteral("\r\n")).toUtf8();
  if (f.write(bytes) != bytes.size() || !f.flush()) {
    if (reason) *reason = FileProblem(f, true);
    SetErr(kFileErrorNumber, QStringLiteral("Write error: ") + path);
    return false;
  }
  return true;
}

// Marks the file as reported before building the message, so later failures on the same path stay
// silent. The message shows the path with native separators and the system's reason.
void tellLogTrouble(const QString& file, const QString& reason) {
  if (gToldLogFiles.contains(file)) return;
  gToldLogFiles.insert(file);
  const QString text = QStringLiteral("無法寫入執行記錄檔 ") + QDir::toNativeSeparators(file) +
                       QStringLiteral(": ") + reason + QStringLiteral(" (本次執行不記錄)");
  if (gTellLogTrouble) {
    gTellLogTrouble(text);
  } else {
    // Converted to the local 8-bit encoding so the console can show the text.
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
  }
}

}  // namespace

void SetRunLogTrouble(std::function<void(const QString&)> tell) {
  gTellLogTrouble = std::move(tell);
}

bool WriteTEXT(const QString& text, const QString& path) {
  // No reason is collected here; the failure only goes to the error log.
  if (appendLine(path, text)) return true;
  LogError(QStringLiteral("WriteTEXT"));
  return false;
}

void WriteLog(const QString& text, const QString& path) {
  // An empty path means the application's configured run log.
  const QString file = path.isEmpty() ? App().LogFile : path;
  const QString stamp =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
      QLatin1Char(' ') + VersionTag() + QStringLiteral(" => ");
  QString reason;
  if (appendLine(file, stamp + text, &reason)) return;
  // Logged quietly, and then the listener or stderr is told once for this file.
  LogErrorQuiet(QStringLiteral("WriteLog"));
  tellLogTrouble(file, reason);
}
