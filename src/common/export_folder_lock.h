#pragma once
// Two exports into the same folder at once (two head-office PCs, or a scheduled run and a
// window) would write over each other's files. An export holds a lock file in its folder while
// it writes: ExportFolderLock::FileName() with the user, the computer, the process id and the
// start time. A lock whose export is gone is stale and is taken over: on the same computer when
// its process no longer runs, and on any computer when it showed no sign of life (the file's
// modification time, renewed by refresh()) for longer than kStaleAfterMinutes.
#include <QDateTime>
#include <QString>
#include <functional>

class ExportFolderLock {
 public:
  struct Holder {
    QString user;
    QString computer;
    qint64 pid = 0;
    QDateTime started;
  };
  enum class Claim {
    Acquired,     // this export holds the folder until release() or the object goes
    HeldByOther,  // another export holds it: holder() says who and since when
    Failed,       // the lock file cannot be made (failure() says why)
  };

  // A lock on another computer without a sign of life for this long is stale.
  static constexpr int kStaleAfterMinutes = 30;

  explicit ExportFolderLock(const QString& folder);
  ~ExportFolderLock();
  ExportFolderLock(const ExportFolderLock&) = delete;
  ExportFolderLock& operator=(const ExportFolderLock&) = delete;

  // One attempt; a stale lock is taken over.
  Claim claim();
  // The holder found by the last claim() that gave HeldByOther.
  const Holder& holder() const { return holder_; }
  QString failure() const { return failure_; }
  bool held() const { return held_; }
  QString folder() const { return folder_; }
  QString path() const;
  // A sign of life of a long export (the stale limit counts from the last one).
  void refresh();
  // Removes the lock file when this export holds it.
  void release();

  static QString FileName();
  // Whether a lock file's holder is gone (on the same computer its process no longer runs, or
  // on any computer no sign of life since lastSignOfLife for longer than the limit).
  static bool IsStale(const Holder& holder, const QDateTime& lastSignOfLife, const QDateTime& now);
  // The lock file's text for a holder, and back (false for a text that is no lock file).
  static QByteArray HolderText(const Holder& holder);
  static bool ParseHolder(const QByteArray& text, Holder& holder);

 private:
  QString folder_;
  Holder holder_;
  QString failure_;
  bool held_ = false;
};

// "資料夾 folder 正由 user（computer）自 time 起轉出中": who holds the folder and since when.
QString ExportFolderBusyText(const QString& folder, const ExportFolderLock::Holder& holder);

// Takes the folder's lock for an export. When another export holds it, the user is asked
// (through Prompts) whether to wait for it or stop; waiting checks again every half second
// (window events keep running, status gets "等待…") and asks again after a minute. A run
// without a window answers every question "no": it stops. True when the lock is held; false
// with *why set (the holder and that the export stopped, or why the lock file cannot be made).
bool ClaimExportFolder(ExportFolderLock& lock, QString* why,
                       const std::function<void(const QString&)>& status = {});
