// Where the program keeps DAT, LOG and its work files: beside a program in a writable folder,
// else in the data home named by --home or ZRX_HOME, else in the user's data folder.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/data_home.h"
#include "common/app_settings.h"
#include "db/messages.h"
#include "distribution/xx_files.h"
#include "promo/promo_check_list.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// Sets (or with a null value removes) an environment variable for one scope.
class EnvScope {
 public:
  EnvScope(const char* name, const QString& value) : name_(name), had_(qEnvironmentVariableIsSet(name)),
                                                     old_(qgetenv(name)) {
    if (value.isNull()) qunsetenv(name);
    else qputenv(name, value.toUtf8());
  }
  ~EnvScope() {
    if (had_) qputenv(name_, old_);
    else qunsetenv(name_);
  }

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

class DataHomeTest : public ::testing::Test {
 protected:
  void SetUp() override { cwd_ = QDir::currentPath(); }
  void TearDown() override { QDir::setCurrent(cwd_); }
  void MarkInstalled() {
    ASSERT_TRUE(QDir(dir.root()).mkpath("share/zrx0103"));
    QFile mark(dir.root() + "/share/zrx0103/installed");
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
  }
  TempProgramDir dir;
  QString cwd_;
};

}  // namespace

TEST_F(DataHomeTest, ChosenByOptionVariableProgramFolderOrUserDataFolder) {
  const QString userData = dir.root() + "/xdg";
  EnvScope xdg("XDG_DATA_HOME", userData);
  QDir::setCurrent(dir.root());
  struct Case {
    const char* what;
    QString option, variable;
    bool installed;
    QString home, work, from;
  };
  const Case cases[] = {
      {"beside a program that is not installed", {}, {}, false, dir.root(), dir.bin(), "程式資料夾旁"},
      {"the option", dir.root() + "/opt", {}, false, dir.root() + "/opt", dir.root() + "/opt", "--home"},
      {"the variable, relative to the current folder", {}, "var/home", false, dir.root() + "/var/home",
       dir.root() + "/var/home", "ZRX_HOME"},
      {"the option before the variable", dir.root() + "/opt", "var/home", true, dir.root() + "/opt",
       dir.root() + "/opt", "--home"},
      {"the variable of an installed program", {}, dir.root() + "/srv", true, dir.root() + "/srv",
       dir.root() + "/srv", "ZRX_HOME"},
      {"an installed program", {}, {}, true, userData + "/ZRX0103", userData + "/ZRX0103", "使用者資料夾"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(dir.root() + "/share/zrx0103/installed");
    if (c.installed) MarkInstalled();
    EnvScope variable(kDataHomeVariable, c.variable);
    EXPECT_EQ(IsInstalledProgram(dir.bin()), c.installed);
    const DataHome h = ChooseDataHome(dir.bin(), c.option);
    EXPECT_EQ(h.home, c.home);
    EXPECT_EQ(h.workDir, c.work);
    EXPECT_EQ(h.from, c.from);
  }
}

TEST_F(DataHomeTest, ProgramFolderThatCannotBeWrittenIsAnInstalledProgram) {
  // A read-only folder, whoever runs the test (the mounted /sys of a container, /proc).
  for (const QString& folder : {QStringLiteral("/sys"), QStringLiteral("/proc/self")}) {
    if (!QDir(folder).exists() || QFileInfo(folder).isWritable()) continue;
    EXPECT_TRUE(IsInstalledProgram(folder)) << folder.toStdString();
    EnvScope variable(kDataHomeVariable, QString());
    EXPECT_NE(ChooseDataHome(folder, {}).home, QDir::cleanPath(folder + "/.."));
  }
  EXPECT_FALSE(IsInstalledProgram(dir.bin()));
}

TEST_F(DataHomeTest, PreparedHomeHasItsFoldersAndBecomesTheProgramsHome) {
  const DataHome h{dir.root() + "/home", dir.root() + "/home", "--home"};
  EXPECT_EQ(PrepareDataHome(h), "");
  EXPECT_TRUE(QFileInfo(h.home + "/DAT").isDir());
  EXPECT_TRUE(QFileInfo(h.home + "/LOG").isDir());
  EXPECT_TRUE(QDir(h.home + "/DAT").entryList(QDir::Files | QDir::Hidden).isEmpty());  // no probe left

  UseDataHome(h);
  EXPECT_EQ(App().HomeDir, h.home);
  EXPECT_EQ(App().DatDir, h.home + "/DAT");
  EXPECT_EQ(App().LogDir, h.home + "/LOG");
  EXPECT_EQ(App().IniFile, h.home + "/DAT/IDPARAM.INI");
  EXPECT_EQ(App().LogFile, h.home + "/LOG/ZRX0103.LOG");
  EXPECT_EQ(App().ErrFile, h.home + "/LOG/ZRX0103.ERR");
  // Work files are kept in the home, not in the program folder.
  EXPECT_EQ(WorkFolder(), h.home);
  EXPECT_EQ(XXWorkFilePath(), h.home + "/XXFileTmp.txt");
  App().POSID = "WS01";
  EXPECT_EQ(PromoCheckLogPath(), h.home + "/PromoLog_WS01.txt");

  // Beside the program folder, the program folder keeps the work files as it always did.
  UseDataHome(ChooseDataHome(dir.bin(), {}));
  EXPECT_EQ(App().DatDir, dir.dat());
  EXPECT_EQ(App().LogDir, dir.log());
  EXPECT_EQ(XXWorkFilePath(), dir.bin() + "/XXFileTmp.txt");
}

TEST_F(DataHomeTest, FolderThatCannotBeWrittenIsNamedWithItsReason) {
  QFile blocker(dir.root() + "/file");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const DataHome h{dir.root() + "/file/home", dir.root() + "/file/home", "ZRX_HOME"};
  const QString message = PrepareDataHome(h);
  EXPECT_TRUE(message.startsWith("無法寫入資料夾 " + dir.root() + "/file/home/DAT: "))
      << message.toStdString();
  EXPECT_TRUE(message.contains(dir.root() + "/file 不是資料夾")) << message.toStdString();
  EXPECT_TRUE(message.contains("(ZRX_HOME)")) << message.toStdString();
  EXPECT_TRUE(message.contains("--home")) << message.toStdString();
  EXPECT_EQ(message.count("無法寫入資料夾"), 1);
}

// A fresh data home gets the message database from the texts built into the program; a
// message database the settings file names is the installation's own and is not made up.
TEST_F(DataHomeTest, FreshHomeGetsTheShippedMessages) {
  ScriptedPrompts prompts;
  const QString shipped = dir.dat() + "/IDMSG.db";
  ASSERT_FALSE(QFile::exists(shipped));
  EXPECT_TRUE(ProvideMessageDatabase());
  EXPECT_TRUE(QFile::exists(shipped));
  ASSERT_TRUE(InitMsgDB());
  EXPECT_EQ(LocalMsg("ProgStopRun"), "程式停止執行!");
  EXPECT_TRUE(prompts.asked.isEmpty());
  CloseMsgDB();

  // Kept as it is once there.
  const QDateTime written = QFileInfo(shipped).lastModified();
  EXPECT_TRUE(ProvideMessageDatabase());
  EXPECT_EQ(QFileInfo(shipped).lastModified(), written);

  dir.writeIni({"IDMSG=Shop.db"});
  EXPECT_TRUE(ProvideMessageDatabase());
  EXPECT_FALSE(QFile::exists(dir.dat() + "/Shop.db"));
  EXPECT_FALSE(InitMsgDB());
  ASSERT_EQ(prompts.asked.size(), 1);
  EXPECT_EQ(prompts.asked[0].text, "Error Open MSGDB:" + dir.dat() + "/Shop.db");
}
