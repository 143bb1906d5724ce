#include "app/single_instance.h"

#include <QDir>

#include "common/app_settings.h"

SingleInstance::SingleInstance(const QString& folder) {
  const QString name = App().ProgName + QStringLiteral(".lock");
  const QDir dir(folder);
  path_ = !folder.isEmpty() && dir.exists() ? dir.filePath(name) : QDir::temp().filePath(name);
}

bool SingleInstance::acquire() {
  if (lock_ && lock_->isLocked()) return true;
  lock_ = std::make_unique<QLockFile>(path_);
  lock_->setStaleLockTime(0);  // a lock left by a crashed instance is detected by its process id
  return lock_->tryLock(0);
}
