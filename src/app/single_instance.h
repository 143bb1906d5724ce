#pragma once
// Only one instance of the program runs at a time: the first holds a lock file.
#include <QLockFile>
#include <QString>
#include <memory>

class SingleInstance {
 public:
  // The lock file lives in folder (the DAT folder), or in the temporary folder when that
  // folder does not exist.
  explicit SingleInstance(const QString& folder);
  // True when this is the only instance; the lock is held until the object goes.
  bool acquire();
  QString lockPath() const { return path_; }

 private:
  QString path_;
  std::unique_ptr<QLockFile> lock_;
};
