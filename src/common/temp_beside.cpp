#include "common/temp_beside.h"

#include "common/file_problem.h"

#include <QFileInfo>
#include <QTemporaryFile>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// Read and write for all, less what the user's file-creation mask takes away.
QFileDevice::Permissions NewFilePermissions() {
  QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                 QFileDevice::ReadUser | QFileDevice::WriteUser |
                                 QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                 QFileDevice::ReadOther | QFileDevice::WriteOther;
#ifndef Q_OS_WIN
  const mode_t mask = umask(0);
  umask(mask);
  if (mask & S_IWGRP) all &= ~QFileDevice::WriteGroup;
  if (mask & S_IRGRP) all &= ~QFileDevice::ReadGroup;
  if (mask & S_IWOTH) all &= ~QFileDevice::WriteOther;
  if (mask & S_IROTH) all &= ~QFileDevice::ReadOther;
#endif
  return all;
}

}  // namespace

QString ReserveTempBeside(const QString& path, QString* error) {
  const QFileInfo target(path);
  QTemporaryFile reserve(target.absolutePath() + QStringLiteral("/") + target.fileName() +
                         QStringLiteral(".XXXXXX.tmp"));
  reserve.setAutoRemove(false);
  if (!reserve.open()) {
    if (error)
      *error = QStringLiteral("無法在資料夾 ") + target.absolutePath() +
               QStringLiteral(" 建立暫存檔: ") + FileProblem(reserve, true);
    return QString();
  }
  reserve.setPermissions(NewFilePermissions());
  return reserve.fileName();
}
