/*
 * Reserves a temporary file beside a target and moves it over the target in one rename.
 * ReserveTempBeside has QTemporaryFile create the file, keeps it after the object goes and widens
 * its permissions to those of an ordinary new file. RenameOver renames with std::filesystem, or
 * reports an I/O error without renaming when the hook set by SetRenameOverFailure asks for one.
 * ReplaceWithTemp adds removing the temporary file when the rename fails.
 */
#include "common/temp_beside.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include "common/file_problem.h"

namespace {

// Read and write for all, less what the user's file-creation mask takes away.
QFileDevice::Permissions NewFilePermissions() {
  QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                 QFileDevice::ReadUser | QFileDevice::WriteUser |
                                 QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                 QFileDevice::ReadOther | QFileDevice::WriteOther;
#ifndef Q_OS_WIN
  // The mask can only be read by setting it, so it is set to 0 and at once put back; a mask of 022
  // clears the group and other write bits, leaving read and write for the owner and read for the
  // rest.
  const mode_t mask = umask(0);
  umask(mask);
  if (mask & S_IWGRP) all &= ~QFileDevice::WriteGroup;
  if (mask & S_IRGRP) all &= ~QFileDevice::ReadGroup;
  if (mask & S_IWOTH) all &= ~QFileDevice::WriteOther;
  if (mask & S_IROTH) all &= ~QFileDevice::ReadOther;
#endif
  return all;
}

std::function<bool(const QString&, const QString&)>& renameFailure() {
  static std::function<bool(const QString&, const QString&)> fails;
  return fails;
}

}  // namespace

QString ReserveTempBeside(const QString& path, QString* error) {
  const QFileInfo target(path);
  QTemporaryFile reserve(target.absolutePath() + QStringLiteral("/") + target.fileName() +
                         QStringLiteral(".XXXXXX.tmp"));
  // Without this the file would be deleted when reserve goes out of scope, before the caller
  // writes it.
  reserve.setAutoRemove(false);
  if (!reserve.open()) {
    if (error)
      *error = QStringLiteral("無法在資料夾 ") + target.absolutePath() +
               QStringLiteral(" 建立暫存檔: ") + FileProblem(reserve, true);
    return QString();
  }
  // QTemporaryFile creates its file for the owner only; the permissions are widened after it is
  // open.
  reserve.setPermissions(NewFilePermissions());
  return reserve.fileName();
}

bool RenameOver(const QString& from, const QString& to, QString* error) {
  std::error_code ec;
  if (renameFailure() && renameFailure()(from, to))
    ec = std::make_error_code(std::errc::io_error);
  else
    // rename(2) (MoveFileEx with replacing on Windows): one step, links are not followed.
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), ec);
  if (!ec) return true;
  if (error) {
    *error = QStringLiteral("無法以 %1 取代檔案 %2: %3").arg(from, to, FileProblem(ec));
  }
  return false;
}

bool ReplaceWithTemp(const QString& temp, const QString& path, QString* error) {
  if (RenameOver(temp, path, error)) return true;
  // A failed removal is not reported; the result is false either way.
  QFile::remove(temp);
  return false;
}

void SetRenameOverFailure(std::function<bool(const QString& from, const QString& to)> fails) {
  renameFailure() = std::move(fails);
}
