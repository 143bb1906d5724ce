// The lock file an export holds in its folder: who holds it, when a lock is stale, and the
// question of an export that finds the folder busy.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "common/export_folder_lock.h"
#include "common/system_info.h"
#include "support/scripted_prompts.h"

namespace {

using Holder = ExportFolderLock::Holder;

// A process id no process has (above every system's largest).
constexpr qint64 kDeadPid = 2147480000;

class ExportFolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  // Leaves a lock file as another export would, last touched `ageMinutes` ago.
  void LeaveLock(const Holder& h, int ageMinutes = 0, const QByteArray& text = {}) {
    QFile f(LockPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.isEmpty() ? ExportFolderLock::HolderText(h) : text);
    f.flush();  // written before the time is set, else closing sets it again
    if (ageMinutes > 0)
      f.setFileTime(QDateTime::currentDateTime().addSecs(-60 * ageMinutes),
                    QFileDevice::FileModificationTime);
    f.close();
  }
  QString LockPath() const { return QDir(folder.path()).filePath(ExportFolderLock::FileName()); }
  static Holder Colleague(const QString& computer, qint64 pid) {
    return {QStringLiteral("王小明"), computer, pid,
            QDateTime(QDate(2024, 5, 1), QTime(9, 30, 0))};
  }

  QTemporaryDir folder;
};

}  // namespace

TEST_F(ExportFolderLockTest, TheHolderIsWrittenAndTheLockGoesWithTheExport) {
  {
    ExportFolderLock lock(folder.path());
    ASSERT_EQ(lock.claim(), ExportFolderLock::Claim::Acquired);
    QFile f(LockPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    Holder h;
    ASSERT_TRUE(ExportFolderLock::ParseHolder(f.readAll(), h));
    EXPECT_EQ(h.computer, SystemComputerName());
    EXPECT_EQ(h.pid, QCoreApplication::applicationPid());
    EXPECT_LE(qAbs(h.started.secsTo(QDateTime::currentDateTime())), 5);

    // A second export into the folder finds it held, and by whom.
    ExportFolderLock second(folder.path());
    EXPECT_EQ(second.claim(), ExportFolderLock::Claim::HeldByOther);
    EXPECT_EQ(second.holder().pid, h.pid);
  }
  EXPECT_FALSE(QFile::exists(LockPath()));
}

TEST_F(ExportFolderLockTest, ALockOfAnExportThatIsGoneIsTakenOver) {
  struct Case {
    const char* what;
    Holder holder;
    int ageMinutes;
    QByteArray text;  // instead of the holder's text
    bool stale;
  };
  const QString here = SystemComputerName();
  const qint64 alive = QCoreApplication::applicationPid();
  const Case cases[] = {
      {"this computer, process running", Colleague(here, alive), 5, {}, false},
      // A process id that was given again to another program after the export was killed.
      {"this computer, process running, silent too long", Colleague(here, alive),
       ExportFolderLock::kStaleAfterMinutes + 5, {}, true},
      {"this computer, process gone", Colleague(here, kDeadPid), 0, {}, true},
      {"other computer, recently touched", Colleague("PC-02", kDeadPid), 5, {}, false},
      {"other computer, silent too long", Colleague("PC-02", alive),
       ExportFolderLock::kStaleAfterMinutes + 5, {}, true},
      {"unreadable, recent", {}, 1, "garbage", false},
      {"unreadable, old", {}, ExportFolderLock::kStaleAfterMinutes + 5, "garbage", true},
  };
  for (const Case& k : cases) {
    QFile::remove(LockPath());
    LeaveLock(k.holder, k.ageMinutes, k.text);
    ExportFolderLock lock(folder.path());
    EXPECT_EQ(lock.claim(), k.stale ? ExportFolderLock::Claim::Acquired
                                    : ExportFolderLock::Claim::HeldByOther)
        << k.what;
    if (!k.stale && k.text.isEmpty()) EXPECT_EQ(lock.holder().user, k.holder.user) << k.what;
    lock.release();
    // A lock that was not taken over stays; a taken one goes with its new holder.
    EXPECT_EQ(QFile::exists(LockPath()), !k.stale) << k.what;
  }
}

TEST_F(ExportFolderLockTest, TheSecondExportAsksAndStopsOrWaits) {
  LeaveLock(Colleague("PC-02", 1234));
  ScriptedPrompts prompts;
  const QString busy = QStringLiteral("資料夾 ") + QDir::toNativeSeparators(folder.path()) +
                       QStringLiteral(" 正由 王小明（PC-02）自 2024/05/01 09:30:00 起轉出中");

  // Stop: nothing is held, and the reason names the holder.
  prompts.no();
  ExportFolderLock stopped(folder.path());
  QString why;
  EXPECT_FALSE(ClaimExportFolder(stopped, &why));
  EXPECT_FALSE(stopped.held());
  EXPECT_EQ(why, busy + QStringLiteral("，本次轉出已停止"));
  ASSERT_EQ(prompts.asked.size(), 1);
  EXPECT_EQ(prompts.asked[0].kind, PromptKind::Sure);
  EXPECT_TRUE(prompts.asked[0].text.startsWith(busy));
  EXPECT_EQ(prompts.asked[0].okCaption, QStringLiteral("等待"));
  EXPECT_EQ(prompts.asked[0].cancelCaption, QStringLiteral("停止"));

  // Wait: the lock is taken once the other export has ended.
  prompts.yes();
  QTimer::singleShot(300, [this] { QFile::remove(LockPath()); });
  ExportFolderLock waited(folder.path());
  QStringList status;
  EXPECT_TRUE(ClaimExportFolder(waited, &why, [&](const QString& s) { status << s; }));
  EXPECT_TRUE(waited.held());
  EXPECT_EQ(status, QStringList{QStringLiteral("等待其他使用者的轉出完成...")});
  EXPECT_EQ(prompts.asked.size(), 2);
}

TEST_F(ExportFolderLockTest, AFolderThatCannotHoldTheLockIsAFailure) {
  ExportFolderLock lock(folder.filePath(QStringLiteral("missing")));
  QString why;
  ScriptedPrompts prompts;
  EXPECT_FALSE(ClaimExportFolder(lock, &why));
  EXPECT_TRUE(why.startsWith(QStringLiteral("無法建立轉出鎖定檔"))) << why.toStdString();
  EXPECT_TRUE(prompts.asked.isEmpty());
}
