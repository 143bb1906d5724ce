// Two exports into one folder at once: the second one, run from the command line, stops with
// the holder named on stderr and exit code 1; run from a window it waits when the user says so
// and exports once the first one has ended; a lock left by a killed run does not stop it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "app/batch_export.h"
#include "common/export_folder_lock.h"
#include "common/system_info.h"
#include "distribution/batch_export_fixture.h"
#include "distribution/shared_export.h"
#include "distribution/ss_export.h"
#include "distribution/xx_files.h"
#include "support/batch_line.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

class ExportFolderBusyTest : public BatchExportFixture {
 protected:
  void SetUp() override {
    BatchExportFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(QDir().mkpath(StoreSS()));
  }

  QString Update() const { return ftp.path(); }
  QStringList TextFiles(const QString& folder) const {
    return QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
  }
  // A colleague's export on another computer, still running.
  static void LeaveLock(const QString& folder, qint64 pid, const QString& computer) {
    QFile f(QDir(folder).filePath(ExportFolderLock::FileName()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ExportFolderLock::HolderText(
        {QStringLiteral("王小明"), computer, pid, QDateTime(QDate(2024, 5, 1), QTime(9, 30, 0))}));
  }
};

}  // namespace

TEST_P(ExportFolderBusyTest, TheCommandLineStopsWithTheHolderNamedAndExitCodeOne) {
  LeaveLock(StoreSS(), 4321, QStringLiteral("PC-02"));
  LeaveLock(Update(), 4321, QStringLiteral("PC-02"));
  const QString xxRows = dir->root() + QStringLiteral("/rows.txt");
  XXData rows;
  rows.params << XXParamRow{"PrintLogo", "Y"};
  ASSERT_TRUE(ExportXXFile(xxRows, rows));
  struct Case {
    QStringList args;
    QString folder;
  };
  const Case cases[] = {
      {{"--export-ss", "--stores", "A02", "--date", Iso(tomorrow), "--ftp-root", ftp.path()}, StoreSS()},
      {{"--export-xx", "--stores", "A02", "--date", Iso(tomorrow), "--ftp-root", ftp.path(), "--xx-file",
        xxRows},
       StoreSS()},
      {{"--export-shared", "--folder", Update(), "--menu"}, Update()},
  };
  for (const Case& k : cases) {
    const std::string what = k.args.front().toStdString();
    EXPECT_EQ(RunBatchLine(k.args, out, err), kBatchFailed) << what;
    const QString busy = QStringLiteral("正由 王小明（PC-02）自 2024/05/01 09:30:00 起轉出中");
    EXPECT_TRUE(err.join('\n').contains(busy + QStringLiteral("，本次轉出已停止")))
        << what << ": " << err.join('\n').toStdString();
    EXPECT_TRUE(TextFiles(k.folder).isEmpty()) << what;
    // The colleague's lock stays.
    EXPECT_TRUE(QFile::exists(QDir(k.folder).filePath(ExportFolderLock::FileName()))) << what;
  }
}

TEST_P(ExportFolderBusyTest, AWindowWaitsWhenAskedAndExportsOnceTheFolderIsFree) {
  ScriptedPrompts prompts;
  ExportFolderLock first(StoreSS());  // the first export, still writing
  ASSERT_EQ(first.claim(), ExportFolderLock::Claim::Acquired);

  // Stopped: nothing written, the reason in the result.
  prompts.no();
  SSExportResult stopped = RunSSExport(ftp.path(), tomorrow, {"A02"}, {});
  EXPECT_TRUE(stopped.error.contains(QStringLiteral("本次轉出已停止"))) << stopped.error.toStdString();
  EXPECT_TRUE(stopped.written.isEmpty());
  EXPECT_TRUE(TextFiles(StoreSS()).isEmpty());

  // Waiting: the file is written after the first export released the folder.
  prompts.yes();
  QTimer::singleShot(300, [&first] { first.release(); });
  QStringList status;
  SSExportResult waited = RunSSExport(ftp.path(), tomorrow, {"A02"}, {},
                                      [&](const QString& s) { status << s; });
  EXPECT_TRUE(waited.error.isEmpty()) << waited.error.toStdString();
  EXPECT_EQ(waited.written.size(), 1);
  EXPECT_TRUE(status.contains(QStringLiteral("等待其他使用者的轉出完成...")));
  EXPECT_FALSE(QFile::exists(QDir(StoreSS()).filePath(ExportFolderLock::FileName())));

  // The shared export says so in its outcome.
  ExportFolderLock other(Update());
  ASSERT_EQ(other.claim(), ExportFolderLock::Claim::Acquired);
  prompts.no();
  SharedExportOptions menu;
  menu.menu = true;
  const SharedExportResult shared = ExportSharedData(Update(), menu);
  EXPECT_EQ(shared.status, SharedExportStatus::FolderBusy);
  EXPECT_FALSE(QFile::exists(QDir(Update()).filePath(SharedExportFileName())));
}

TEST_P(ExportFolderBusyTest, ALockLeftByAKilledRunDoesNotStopTheExport) {
  LeaveLock(StoreSS(), 2147480000, SystemComputerName());  // a process that no longer runs
  ScriptedPrompts prompts;
  const SSExportResult r = RunSSExport(ftp.path(), tomorrow, {"A02"}, {});
  EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
  EXPECT_EQ(r.written.size(), 1);
  EXPECT_TRUE(prompts.asked.isEmpty());
  EXPECT_FALSE(QFile::exists(QDir(StoreSS()).filePath(ExportFolderLock::FileName())));
}

INSTANTIATE_TEST_SUITE_P(Db, ExportFolderBusyTest, BothBackends, BackendParamName);
