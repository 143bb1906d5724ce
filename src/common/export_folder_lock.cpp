/*
 * Lets one export at a time use a folder, through a lock file naming its holder. claim creates the
 * file only when it is absent. When the file is present, claim reads the holder and removes the
 * file only if IsStale judges it abandoned, then tries once more. refresh moves the file's
 * modification time as the holder's sign of life, and release removes the file only while it still
 * names this process. ClaimExportFolder wraps claim in a wait-or-stop question and a polling loop.
 */
#include "common/export_folder_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include "common/app_settings.h"
#include "common/prompts.h"
#include "common/system_info.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

namespace {

constexpr int kPollMs = 500;
// The user is asked again after each minute of waiting.
constexpr int kAskAgainMs = 60 * 1000;
const QString kTimeFormat = QStringLiteral("yyyy/MM/dd HH:mm:ss");

bool ProcessRuns(qint64 pid) {
  if (pid <= 0) return false;
#ifdef Q_OS_WIN
  HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
  // A process that exists but cannot be opened for lack of rights counts as running; any other
  // failure counts as gone.
  if (!h) return GetLastError() == ERROR_ACCESS_DENIED;
  DWORD code = 0;
  const bool running = GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
  CloseHandle(h);
  return running;
#else
  // Signal 0 only tests: success, or EPERM (the process exists but belongs to another user), means
  // the process is there.
  return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}

bool SameComputer(const QString& computer) {
  return computer.compare(SystemComputerName(), Qt::CaseInsensitive) == 0;
}

ExportFolderLock::Holder ThisExport() {
  ExportFolderLock::Holder h;
  h.user = App().UserID.isEmpty() ? SystemUserName() : App().UserID;
  h.computer = SystemComputerName();
  h.pid = QCoreApplication::applicationPid();
  h.started = QDateTime::currentDateTime();
  return h;
}

}  // namespace

QString ExportFolderLock::FileName() { return QStringLiteral("ZRX0103_EXPORT.LOCK"); }

// An empty folder stays empty instead of becoming the current directory.
ExportFolderLock::ExportFolderLock(const QString& folder)
    : folder_(folder.isEmpty() ? folder : QDir::cleanPath(QDir(folder).absolutePath())) {}

ExportFolderLock::~ExportFolderLock() { release(); }

QString ExportFolderLock::path() const { return QDir(folder_).filePath(FileName()); }

QByteArray ExportFolderLock::HolderText(const Holder& h) {
  const QStringList lines{QStringLiteral("User=") + h.user, QStringLiteral("Computer=") + h.computer,
                          QStringLiteral("PID=") + QString::number(h.pid),
                          QStringLiteral("Started=") + h.started.toString(kTimeFormat)};
  return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

bool ExportFolderLock::ParseHolder(const QByteArray& text, Holder& h) {
  h = Holder();
  bool any = false;
  // Splitting on LF alone also reads CR LF files, because trimming drops the CR. Lines with no "="
  // or starting with it, and unknown keys, are skipped.
  for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0) continue;
    const QString name = line.left(eq).trimmed();
    const QString value = line.mid(eq + 1).trimmed();
    if (name == QLatin1String("User")) h.user = value;
    else if (name == QLatin1String("Computer")) h.computer = value;
    else if (name == QLatin1String("PID")) h.pid = value.toLongLong();
    else if (name == QLatin1String("Started")) h.started = QDateTime::fromString(value, kTimeFormat);
    else continue;
    any = true;
  }
  // A file without a Computer line counts as unreadable, and claim then judges it by its age
  // alone.
  return any && !h.computer.isEmpty();
}

bool ExportFolderLock::IsStale(const Holder& h, const QDateTime& lastSignOfLife,
                               const QDateTime& now) {
  // On this computer a holder whose process is gone is stale at once. Any holder is stale after
  // the limit without a sign of life: on another computer its process cannot be seen, and here
  // its process id may since have been given to another program.
  if (!h.computer.isEmpty() && SameComputer(h.computer) && !ProcessRuns(h.pid)) return true;
  // An invalid time, such as a modification time that could not be read, makes the holder stale at
  // once.
  return !lastSignOfLife.isValid() || lastSignOfLife.secsTo(now) > kStaleAfterMinutes * 60;
}

ExportFolderLock::Claim ExportFolderLock::claim() {
  if (held_) return Claim::Acquired;
  failure_.clear();
  const QString file = path();
  // The first attempt may find a stale file and remove it; the second then creates one. If the
  // second also finds a live file, because another taker won, the result is HeldByOther.
  for (int attempt = 0; attempt < 2; ++attempt) {
    QFile f(file);
    // NewOnly refuses to open a file that already exists, so two exports cannot both create the
    // lock.
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      const bool written = f.write(HolderText(ThisExport())) >= 0 && f.flush();
      f.close();
      if (!written) {
        failure_ = f.errorString();
        QFile::remove(file);
        return Claim::Failed;
      }
      held_ = true;
      return Claim::Acquired;
    }
    if (!QFileInfo::exists(file)) {  // not there, yet it cannot be made
      failure_ = f.errorString();
      return Claim::Failed;
    }
    QFile existing(file);
    QByteArray text;
    if (existing.open(QIODevice::ReadOnly)) text = existing.readAll();
    existing.close();
    const bool parsed = ParseHolder(text, holder_);
    // The modification time is the sign of life that refresh keeps moving.
    const QDateTime lastSign = QFileInfo(file).lastModified();
    if (!parsed) {  // a file being written this moment, or damaged: judged by its age alone
      holder_ = Holder();
      holder_.started = lastSign;
    }
    if (!IsStale(holder_, lastSign, QDateTime::currentDateTime())) return Claim::HeldByOther;
    // The export that left it is gone: its lock is taken over (once; another taker may win).
    if (!QFile::remove(file) && QFileInfo::exists(file)) {
      failure_ = existing.errorString();
      return Claim::Failed;
    }
  }
  return Claim::HeldByOther;
}

void ExportFolderLock::refresh() {
  if (!held_) return;
  QFile f(path());
  // Opening for append leaves the content untouched; only the modification time changes.
  if (f.open(QIODevice::Append)) {
    f.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    f.close();
  }
}

void ExportFolderLock::release() {
  if (!held_) return;
  // held_ is cleared first, so ownership ends even when the file cannot be read, and the
  // destructor does not try again.
  held_ = false;
  // Only the lock of this export goes: one taken over meanwhile stays.
  QFile f(path());
  Holder h;
  if (!f.open(QIODevice::ReadOnly) || !ParseHolder(f.readAll(), h)) return;
  f.close();
  // Both computer and process id must match, so a lock taken over by another export is left alone.
  if (SameComputer(h.computer) && h.pid == QCoreApplication::applicationPid()) QFile::remove(path());
}

QString ExportFolderBusyText(const QString& folder, const ExportFolderLock::Holder& holder) {
  const QString who = holder.user.isEmpty() ? QStringLiteral("其他使用者") : holder.user;
  const QString where =
      holder.computer.isEmpty() ? QString() : QStringLiteral("（") + holder.computer + QStringLiteral("）");
  const QString since = holder.started.isValid()
                            ? QStringLiteral("自 ") + holder.started.toString(kTimeFormat) + QStringLiteral(" 起")
                            : QString();
  return QStringLiteral("資料夾 ") + QDir::toNativeSeparators(folder) + QStringLiteral(" 正由 ") + who +
         where + since + QStringLiteral("轉出中");
}

bool ClaimExportFolder(ExportFolderLock& lock, QString* why,
                       const std::function<void(const QString&)>& status) {
  // Loops until the lock is got, creating it fails, or the user chooses to stop. Each round asks
  // once and then polls for up to a minute.
  for (;;) {
    const ExportFolderLock::Claim claim = lock.claim();
    if (claim == ExportFolderLock::Claim::Acquired) return true;
    if (claim == ExportFolderLock::Claim::Failed) {
      if (why)
        *why = QStringLiteral("無法建立轉出鎖定檔 ") + QDir::toNativeSeparators(lock.path()) +
               QStringLiteral(": ") + lock.failure();
      return false;
    }
    const QString busy = ExportFolderBusyText(lock.folder(), lock.holder());
    PromptRequest question;
    question.kind = PromptKind::Sure;
    question.title = QStringLiteral("訊息視窗");
    question.text = busy + QStringLiteral("。") + QStringLiteral("\r\n") +
                    QStringLiteral("要等待其完成後再轉出嗎？(停止: 本次不轉出)");
    question.askCancel = true;
    question.okCaption = QStringLiteral("等待");
    question.cancelCaption = QStringLiteral("停止");
    if (!prompts().ask(question).ok) {
      if (why) *why = busy + QStringLiteral("，本次轉出已停止");
      return false;
    }
    if (status) status(QStringLiteral("等待其他使用者的轉出完成..."));
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kAskAgainMs) {
      // Each pass handles events for up to 100 ms and then sleeps 100 ms (kPollMs / 5). The window
      // keeps answering, and the lock is retried at least 100 ms apart.
      QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMs / 5);
      QThread::msleep(kPollMs / 5);
      // claim also takes over a lock that went stale while waiting.
      if (lock.claim() == ExportFolderLock::Claim::Acquired) return true;
    }
  }
}
