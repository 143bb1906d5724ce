// Start-up pieces: the command line, the single instance and the rights check.
#include <QDir>
#include <QFile>

#include "app/command_line.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "common/app_settings.h"
#include "common/settings_store.h"
#include "db/messages.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

TEST(CommandLineTest, Arguments) {
  struct Case {
    QStringList args;
    bool dev, help;
    QString demo;
    bool error;
  };
  // "DAT" is relative, so it is resolved against the current directory. When "--make-demo" has no
  // value or is followed by "--dev", the result is an error, and dev stays false even though
  // "--dev" appeared.
  const Case cases[] = {
      {{}, false, false, "", false},
      {{"--dev"}, true, false, "", false},
      {{"--help"}, false, true, "", false},
      {{"--make-demo", "/tmp/demo"}, false, false, "/tmp/demo", false},
      {{"--dev", "--make-demo", "DAT"}, true, false, QDir::current().absoluteFilePath("DAT"), false},
      {{"--make-demo"}, false, false, "", true},
      {{"--make-demo", "--dev"}, false, false, "", true},
      {{"--fast"}, false, false, "", true},
  };
  for (const Case& k : cases) {
    const CommandLine cl = ParseCommandLine(k.args);
    const std::string what = k.args.join(' ').toStdString();
    EXPECT_EQ(cl.dev, k.dev) << what;
    EXPECT_EQ(cl.help, k.help) << what;
    EXPECT_EQ(cl.makeDemoDir, k.demo) << what;
    // Only whether an error text exists is checked, not its wording.
    EXPECT_EQ(!cl.error.isEmpty(), k.error) << what;
  }
}

TEST(SingleInstanceTest, SecondInstanceIsRefusedUntilTheFirstEnds) {
  TempProgramDir dir;
  auto first = std::make_unique<SingleInstance>(dir.dat());
  // The lock file sits in the data folder and is named after the program.
  EXPECT_EQ(first->lockPath(), dir.dat() + "/ZRX0103.lock");
  ASSERT_TRUE(first->acquire());
  SingleInstance second(dir.dat());
  EXPECT_FALSE(second.acquire());
  // Destroying the first instance releases the lock, and only after that does the second acquire
  // succeed.
  first.reset();
  EXPECT_TRUE(second.acquire());
}

TEST(SingleInstanceTest, StartEndsSilentlyOnlyForARunningInstance) {
  TempProgramDir dir;
  ScriptedPrompts prompts;
  // Another instance holds the lock: the start ends without a word.
  {
    SingleInstance first(dir.dat());
    ASSERT_TRUE(first.acquire());
    SingleInstance second(dir.dat());
    int rc = -1;
    // When the lock is busy, the claim fails with exit code 0 and leaves no failure text, no box
    // and no error record.
    EXPECT_FALSE(ClaimSingleInstance(second, rc));
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(second.failure(), "");
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_EQ(dir.readErr(), "");
  }
  // Folders where no lock file can be made, whoever runs the test: the start ends with an
  // error record and a box naming the lock file. The start has not read its settings yet, so
  // the error file's place is worked out first.
  for (const QString& folder : {QStringLiteral("/proc"), QStringLiteral("/sys")}) {
    // Missing folders are skipped, so on some systems this loop checks nothing.
    if (!QDir(folder).exists()) continue;
    SCOPED_TRACE(folder.toStdString());
    prompts.asked.clear();
    // The error file and ErrFile are cleared first, so the checks below see what the failed claim
    // itself wrote and worked out.
    QFile::remove(dir.log() + "/ZRX0103.ERR");
    App().ErrFile.clear();
    SingleInstance instance(folder);
    int rc = -1;
    EXPECT_FALSE(ClaimSingleInstance(instance, rc));
    // Exit code 1 tells this failure apart from the busy-lock case above, which returns 0.
    EXPECT_EQ(rc, 1);
    EXPECT_NE(instance.failure(), "");
    ASSERT_EQ(prompts.asked.size(), 1);
    const PromptRequest& box = prompts.asked[0];
    EXPECT_EQ(box.kind, PromptKind::MessageBox);
    EXPECT_EQ(box.icon, MsgIcon::Warning);
    EXPECT_TRUE(box.text.startsWith("處理程序: (sub_Main)")) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("無法建立程式鎖定檔")) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(folder + "/ZRX0103.lock")) << box.text.toStdString();
    EXPECT_TRUE(dir.readErr().contains(folder + "/ZRX0103.lock")) << dir.readErr().toStdString();
    EXPECT_EQ(App().ErrFile, dir.log() + "/ZRX0103.ERR");
  }
}

class RightsCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The message database is created and then opened; LocalMsg in the test below reads its texts
    // from it.
    ASSERT_TRUE(CreateMsgDB(dir.dat() + "/IDMSG.db"));
    ASSERT_TRUE(InitMsgDB());
    ASSERT_TRUE(rights.ok()) << rights.error().toStdString();
    App().APID = "ZRX";
    // hq01 exists with an empty password, and every rights row is written per case.
    rights.exec("INSERT INTO ID_User (UserID, UserPWD) VALUES ('hq01', '')");
  }
  void TearDown() override { CloseMsgDB(); }
  // The launcher's hand-over for one start.
  void HandOver(const QString& user) {
    WriteSetting("SYS", "ID", "DAZAZOCNTSTR", rights.connStr());
    WriteSetting("SYS", "ID", "GrpID", "G1");
    WriteSetting("SYS", "ID", "UserID", user);
  }

  // dir is declared before rights and prompts, so it exists when SetUp builds the message database
  // under dir.dat().
  TempProgramDir dir;
  TestDb rights{Backend::SQLite};
  ScriptedPrompts prompts;
};

TEST_F(RightsCheckTest, RefusedStartShowsTheReasonAndTheStopText) {
  struct Case {
    QString user, rFlag;  // rFlag "-": no rights row
    QString reasonId;     // "" when the start is allowed
  };
  // An unknown user, a missing rights row and RFlag "N" each refuse the start with their own
  // reason. An empty RFlag, like "Y", lets the start go ahead.
  const Case cases[] = {
      {"nobody", "Y", "ErrorNoUserRec"},
      {"hq01", "-", "ErrorNoRightRec"},
      {"hq01", "N", "ErrorNoRunRight"},
      {"hq01", "", ""},
      {"hq01", "Y", ""},
  };
  for (const Case& k : cases) {
    // All rights rows are cleared on each round, so no earlier case's row is left behind.
    rights.exec("DELETE FROM ID_Right");
    if (k.rFlag != "-")
      rights.exec("INSERT INTO ID_Right (GrpID, APID, ProgID, RFlag, AFlag, DFlag, UFlag, QFlag, PFlag) "
                  "VALUES ('G1', 'ZRX', 'ZRX0103', '" + k.rFlag + "', 'Y', 'Y', 'Y', 'Y', 'Y')");
    HandOver(k.user);
    prompts.asked.clear();
    const bool allowed = PassRightsCheck(nullptr);
    EXPECT_EQ(allowed, k.reasonId.isEmpty()) << k.user.toStdString() << "/" << k.rFlag.toStdString();
    if (allowed) {
      EXPECT_TRUE(prompts.asked.isEmpty());
      continue;
    }
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].kind, PromptKind::MessageBox);
    EXPECT_EQ(prompts.asked[0].icon, MsgIcon::Critical);
    // The box text is the reason followed by CRLF and the stop text.
    EXPECT_EQ(prompts.asked[0].text, LocalMsg(k.reasonId) + "\r\n" + LocalMsg("ProgStopRun"));
    EXPECT_NE(LocalMsg(k.reasonId), k.reasonId);  // a real text, not the bare ID
  }
}

TEST_F(RightsCheckTest, DevelopmentRunIsAllowed) {
  // With DevRun set, the check passes even though no hand-over settings or rights row were
  // written, and no box is shown.
  App().DevRun = true;
  EXPECT_TRUE(PassRightsCheck(nullptr));
  EXPECT_TRUE(prompts.asked.isEmpty());
}
