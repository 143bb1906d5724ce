/*
 * Keeps one running instance with a QLockFile named after ProgName, in the given folder or else
 * the temporary folder. claim turns the lock's outcome into Acquired, HeldByOther or Failed, and
 * gives a reason text for Failed. A repeated claim while the lock is still held returns Acquired
 * without locking again.
 */
#include "app/single_instance.h"

#include <QDir>

#include "common/app_settings.h"

SingleInstance::SingleInstance(const QString& folder) {
  const QString name = App().ProgName + QStringLiteral(".lock");
  const QDir dir(folder);
  path_ = !folder.isEmpty() && dir.exists() ? dir.filePath(name) : QDir::temp().filePath(name);
}

SingleInstance::Claim SingleInstance::claim() {
  failure_.clear();
  if (lock_ && lock_->isLocked()) return Claim::Acquired;
  lock_ = std::make_unique<QLockFile>(path_);
  lock_->setStaleLockTime(0);  // a lock left by a crashed instance is detected by its process id
  // A wait of 0 makes tryLock return at once instead of waiting for the other instance to exit.
  if (lock_->tryLock(0)) return Claim::Acquired;
  switch (lock_->error()) {
    case QLockFile::LockFailedError: return Claim::HeldByOther;
    case QLockFile::PermissionError: failure_ = QStringLiteral("沒有寫入權限"); break;
    default: failure_ = QStringLiteral("無法寫入檔案"); break;
  }
  return Claim::Failed;
}
