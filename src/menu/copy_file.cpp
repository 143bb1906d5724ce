#include "menu/copy_file.h"

#include <QFile>

#include "common/err.h"
#include "common/errlog.h"
#include "common/files.h"
#include "common/text_file.h"

namespace CopyFile {

bool Replace(const QString& path, const QStringList& lines, QString* error) {
  // The old copy goes first, so that a failed copy never leaves stale lines to paste.
  if (FileExists(path) && !QFile::remove(path)) {
    const QString message = QStringLiteral("無法刪除 ") + path;
    SetErr(kFileErrorNumber, message);
    if (error) *error = message;
    return false;
  }
  return lines.isEmpty() || WriteStoreFile(path, lines, error);
}

bool Copy(const QString& path, const QStringList& lines, const QString& routine) {
  if (Replace(path, lines, nullptr)) return true;
  LogError(routine);
  return false;
}

bool Read(const QString& path, QStringList& lines, const QString& routine) {
  if (ReadStoreFile(path, lines, nullptr)) return true;
  LogError(routine);
  return false;
}

}  // namespace CopyFile
