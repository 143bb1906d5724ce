// The start of a run without a window: the same settings, connection and rights check as the
// windowed start, then the export; a refused start exports nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/batch_run.h"
#include "app/single_instance.h"
#include "common/app_settings.h"
#include "common/settings_store.h"
#include "db/adodb.h"
#include "db/messages.h"
#include "support/test_env.h"

namespace {

class BatchStartTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    cwd_ = QDir::currentPath();
    dir = std::make_unique<TempProgramDir>();
    db = std::make_unique<TestDb>(GetParam(), QStringLiteral("app_menu.sql"));
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
    ASSERT_TRUE(CreateMsgDB(dir->dat() + "/IDMSG.db"));
    ASSERT_TRUE(out.isValid());
  }
  void TearDown() override {
    CloseMsgDB();
    db.reset();
    dir.reset();
    QDir::setCurrent(cwd_);
  }

  int Run(const QStringList& args) {
    outLines.clear();
    errLines.clear();
    const CommandLine cl = ParseCommandLine(args);
    EXPECT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
    return RunBatch(cl, {[this](const QString& l) { outLines << l; },
                         [this](const QString& l) { errLines << l; }});
  }

  // The suite's settings of a normal start: connection string and the menu program's hand-over
  // of a user of group G1, whose right to run the program is rFlag.
  void NormalStart(const QString& rFlag) {
    WriteSetting("SYS", "ID", "APID", "ZRX");
    WriteSetting("QJVCNT", "ADOCntStr", "ZRX", db->connStr());
    db->exec("DELETE FROM ID_User");
    db->exec("DELETE FROM ID_Right");
    db->exec("INSERT INTO ID_User (UserID, UserPWD, GrpID) VALUES ('night', '', 'G1')");
    db->exec("INSERT INTO ID_Right (GrpID, APID, ProgID, RFlag, AFlag, DFlag, UFlag, QFlag, PFlag) "
             "VALUES ('G1', 'ZRX', 'ZRX0103', '" + rFlag + "', 'Y', 'Y', 'Y', 'Y', 'Y')");
    WriteSetting("SYS", "ID", "DAZAZOCNTSTR", db->connStr());
    WriteSetting("SYS", "ID", "GrpID", "G1");
    WriteSetting("SYS", "ID", "UserID", "night");
  }

  // The settings of the account that runs the scheduler: the connection string and the user
  // named for runs without a window. The rights database holds user night of group G1, whose
  // right to run the program is rFlag.
  void ScheduledStart(const QString& user, const QString& rFlag) {
    NormalStart(rFlag);
    // A hand-over waiting for the next windowed start.
    WriteSetting("SYS", "ID", "DAZAZOCNTSTR", "Provider=SQLite;Data Source=HANDED");
    WriteSetting("SYS", "ID", "GrpID", "G9");
    WriteSetting("SYS", "ID", "UserID", "mary");
    WriteSetting("ZRX0103", "Batch", "UserID", user);
    WriteSetting("ZRX0103", "Batch", "GrpID", "G1");
    WriteSetting("ZRX0103", "Batch", "DAZAZOCNTSTR", db->connStr());
  }
  static QStringList HandOver() {
    return {ReadSetting("SYS", "ID", "DAZAZOCNTSTR"), ReadSetting("SYS", "ID", "GrpID"),
            ReadSetting("SYS", "ID", "UserID")};
  }

  QString File() const { return out.path() + "/StoreMenu.txt"; }

  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<TestDb> db;
  QTemporaryDir out;
  QStringList outLines, errLines;

 private:
  QString cwd_;
};

}  // namespace

TEST_P(BatchStartTest, DevelopmentRunConnectsThroughTheSettingsFileAndExports) {
  dir->writeIni({"GCNT=" + db->connStr()});
  EXPECT_EQ(Run({"--dev", "--export-shared", "--folder", out.path(), "--menu"}), kBatchOk)
      << errLines.join('\n').toStdString();
  EXPECT_TRUE(QFile::exists(File()));
  EXPECT_EQ(outLines.first(), "轉出完成");
  // The start created the per-store override tables, as the window's start does.
  EXPECT_EQ(db->count("SELECT count(*) FROM MenuSS"), 0);
}

TEST_P(BatchStartTest, TheUsersRightToRunTheProgramIsChecked) {
  struct Case {
    QString rFlag;
    int rc;
  };
  for (const Case& k : {Case{"N", kBatchFailed}, Case{"Y", kBatchOk}}) {
    QFile::remove(File());
    NormalStart(k.rFlag);
    EXPECT_EQ(Run({"--export-shared", "--folder", out.path(), "--menu"}), k.rc) << k.rFlag.toStdString();
    EXPECT_EQ(QFile::exists(File()), k.rc == kBatchOk) << k.rFlag.toStdString();
    if (k.rc == kBatchOk) continue;
    ASSERT_EQ(errLines.size(), 2) << errLines.join('\n').toStdString();
    EXPECT_TRUE(errLines[0].contains(LocalMsg("ErrorNoRunRight"))) << errLines[0].toStdString();
    EXPECT_TRUE(errLines[0].contains(LocalMsg("ProgStopRun"))) << errLines[0].toStdString();
    EXPECT_EQ(errLines[1], "the user may not run ZRX0103; nothing exported");
    EXPECT_TRUE(outLines.isEmpty());
  }
  // The hand-over is used up: a second start without a new one is refused.
  EXPECT_EQ(Run({"--export-shared", "--folder", out.path(), "--menu"}), kBatchFailed);
}

TEST_P(BatchStartTest, AScheduledRunIsCheckedForTheUserNamedInTheSettings) {
  struct Case {
    const char* name;
    QString user, rFlag;
    const char* reasonId;  // nullptr: the run is granted
  };
  const Case cases[] = {
      {"granted", "night", "Y", nullptr},
      {"refused", "night", "N", "ErrorNoRunRight"},
      {"missing user", "ghost", "Y", "ErrorNoUserRec"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    QFile::remove(File());
    ScheduledStart(k.user, k.rFlag);
    const int rc = Run({"--export-shared", "--folder", out.path(), "--menu"});
    EXPECT_EQ(rc, k.reasonId ? kBatchFailed : kBatchOk) << errLines.join('\n').toStdString();
    EXPECT_EQ(QFile::exists(File()), k.reasonId == nullptr);
    // The named user stands for the next night; the hand-over is left for the window.
    EXPECT_EQ(ReadSetting("ZRX0103", "Batch", "UserID"), k.user);
    EXPECT_EQ(HandOver(), QStringList({"Provider=SQLite;Data Source=HANDED", "G9", "mary"}));
    if (!k.reasonId) {
      EXPECT_EQ(App().UserID, "night");
      EXPECT_EQ(App().GrpID, "G1");
      EXPECT_EQ(App().DAZAZOCNTSTR, db->connStr());
      EXPECT_EQ(outLines.first(), "轉出完成");
      continue;
    }
    ASSERT_EQ(errLines.size(), 2) << errLines.join('\n').toStdString();
    EXPECT_TRUE(errLines[0].contains(LocalMsg(k.reasonId))) << errLines[0].toStdString();
    EXPECT_TRUE(errLines[0].contains(LocalMsg("ProgStopRun"))) << errLines[0].toStdString();
    EXPECT_EQ(errLines[1], "the user " + k.user +
                               " named in application ZRX0103, section Batch of the settings store " +
                               QDir::toNativeSeparators(SettingsStoreFile()) +
                               " may not run ZRX0103; nothing exported");
    EXPECT_TRUE(outLines.isEmpty());
  }
}

TEST_P(BatchStartTest, ARunWithoutANamedUserOrAHandOverSaysWhereToNameOne) {
  NormalStart("Y");
  WriteSetting("SYS", "ID", "UserID", "");
  EXPECT_EQ(Run({"--export-shared", "--folder", out.path(), "--menu"}), kBatchFailed);
  ASSERT_EQ(errLines.size(), 1) << errLines.join('\n').toStdString();
  EXPECT_EQ(errLines[0],
            "no user for a run without a window: name one with the keys UserID, GrpID and "
            "DAZAZOCNTSTR of application ZRX0103, section Batch of the settings store " +
                QDir::toNativeSeparators(SettingsStoreFile()) + "; nothing exported");
  EXPECT_FALSE(QFile::exists(File()));
}

TEST_P(BatchStartTest, ARunningInstanceStopsTheRun) {
  dir->writeIni({"GCNT=" + db->connStr()});
  SingleInstance other(dir->dat());
  ASSERT_TRUE(other.acquire());
  EXPECT_EQ(Run({"--dev", "--export-shared", "--folder", out.path(), "--menu"}), kBatchFailed);
  ASSERT_EQ(errLines.size(), 1);
  EXPECT_TRUE(errLines[0].startsWith("another zrx0103 is running")) << errLines[0].toStdString();
  EXPECT_FALSE(QFile::exists(File()));
}

INSTANTIATE_TEST_SUITE_P(Db, BatchStartTest, BothBackends, BackendParamName);
