#pragma once
// Only one instance of the program runs at a time: the first holds a lock file.
#include <QLockFile>
#include <QString>
#include <memory>

class SingleInstance {
 public:
  enum class Claim {
    Acquired,     // this is the only instance; the lock is held until the object goes
    HeldByOther,  // another running instance holds the lock
    Failed,       // the lock file cannot be made (read-only folder, ...): failure() says why
  };

  // The lock file lives in folder (the DAT folder), or in the temporary folder when that
  // folder does not exist.
  explicit SingleInstance(const QString& folder);
  Claim claim();
  // True when this is the only instance.
  bool acquire() { return claim() == Claim::Acquired; }
  QString lockPath() const { return path_; }
  // Why the last claim failed; "" unless it gave Claim::Failed.
  QString failure() const { return failure_; }

 private:
  QString path_;
  QString failure_;
  std::unique_ptr<QLockFile> lock_;
};
