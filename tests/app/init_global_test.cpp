// The paths and local settings that InitGlobal puts into AppSettings.
#include <QDir>
#include <QFile>

#include "common/app_settings.h"
#include "app/init_global.h"
#include "support/test_env.h"

namespace {

// Creates or truncates the file and sets its length to exactly size bytes, so the log-size limit
// can be tried at its edges.
void WriteBytes(const QString& path, qint64 size) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_TRUE(f.resize(size));
}

// Keeps the process's working directory and USER environment around a test.
class InitGlobalTest : public ::testing::Test {
 protected:
  // The tests change the current folder through InitGlobal and set USER themselves, so both are
  // saved here and put back in TearDown.
  void SetUp() override {
    cwd_ = QDir::currentPath();
    user_ = qgetenv("USER");
  }
  void TearDown() override {
    QDir::setCurrent(cwd_);
    qputenv("USER", user_);
  }
  TempProgramDir dir;

 private:
  QString cwd_;
  QByteArray user_;
};

}  // namespace

TEST_F(InitGlobalTest, PathsBesideTheProgramFolder) {
  QDir(dir.log()).removeRecursively();  // a missing LOG folder is created
  InitGlobal();
  EXPECT_EQ(App().IniFile, dir.dat() + "/IDPARAM.INI");
  EXPECT_EQ(App().LogFile, dir.log() + "/ZRX0103.LOG");
  EXPECT_EQ(App().ErrFile, dir.log() + "/ZRX0103.ERR");
  EXPECT_TRUE(QDir(dir.log()).exists());
  // InitGlobal leaves the process working in the program folder.
  EXPECT_EQ(QDir::currentPath(), QDir(dir.bin()).canonicalPath());

  // When an INI name and a folder are given, the INI and both logs are placed in that folder
  // instead of DAT and LOG.
  InitGlobal("OTHER.INI", dir.root() + "/conf");
  EXPECT_EQ(App().IniFile, dir.root() + "/conf/OTHER.INI");
  EXPECT_EQ(App().LogFile, dir.root() + "/conf/ZRX0103.LOG");
  EXPECT_EQ(App().ErrFile, dir.root() + "/conf/ZRX0103.ERR");
}

TEST_F(InitGlobalTest, LogsOverTheLimitAreDeleted) {
  struct Case {
    qint64 size;
    bool survives;
  };
  // Worked limit: a log of 1024000 bytes is kept and one of 1024001 is deleted, so only sizes
  // above 1024000 are removed, each file checked on its own.
  const Case cases[] = {{0, true}, {1024000 - 1, true}, {1024000, true}, {1024001, false}, {3000000, false}};
  for (const Case& k : cases) {
    for (const char* name : {"/ZRX0103.LOG", "/ZRX0103.ERR"}) WriteBytes(dir.log() + name, k.size);
    InitGlobal();
    for (const char* name : {"/ZRX0103.LOG", "/ZRX0103.ERR"})
      EXPECT_EQ(QFile::exists(dir.log() + name), k.survives) << name << " " << k.size;
  }
  QFile::remove(dir.log() + "/ZRX0103.LOG");
  InitGlobal();  // a missing log is no error
  EXPECT_FALSE(QFile::exists(dir.log() + "/ZRX0103.ERR"));
}

TEST_F(InitGlobalTest, SettingsAndTheirDefaults) {
  struct Case {
    QStringList ini;
    QString calendar, dateSep, amtFmt;
  };
  // Missing keys and empty values both fall back to YYYY/MM/DD, / and #,##0.
  const Case cases[] = {
      {{}, "YYYY/MM/DD", "/", "#,##0"},
      {{"Calendar=", "DateSep=", "AmtFmt="}, "YYYY/MM/DD", "/", "#,##0"},
      {{"Calendar=YYY/MM/DD", "DateSep=-", "AmtFmt=#,##0.00"}, "YYY/MM/DD", "-", "#,##0.00"},
  };
  for (const Case& k : cases) {
    dir.writeIni(k.ini);
    InitGlobal();
    EXPECT_EQ(App().Calendar, k.calendar) << k.ini.join(';').toStdString();
    EXPECT_EQ(App().DateSep, k.dateSep);
    EXPECT_EQ(App().AmtFmt, k.amtFmt);
  }
}

TEST_F(InitGlobalTest, NamesFilesAndIdentity) {
  dir.writeIni({"CustName=好吃餐廳", "CorpName=好吃公司", "LogoFile=logo.bmp",
                "PrintCheckLogo=check.bmp", "CaptionFile=cap.txt"});
  // A quote set beforehand is replaced by a single quote.
  App().DateQuote = "#";
  InitGlobal();
  EXPECT_EQ(App().CustName, "好吃餐廳");
  EXPECT_EQ(App().CorpName, "好吃公司");
  EXPECT_EQ(App().LogoFile, "logo.bmp");
  // Only the check logo gets the DAT folder put in front; LogoFile and CaptionFile are kept as
  // written.
  EXPECT_EQ(App().PrintCheckLogo, dir.dat() + "/check.bmp");
  EXPECT_EQ(App().CaptionFile, "cap.txt");
  EXPECT_FALSE(App().ComputerName.isEmpty());
  EXPECT_EQ(App().DateQuote, "'");
}

TEST_F(InitGlobalTest, UserFromTheSettingsOrTheSystem) {
  struct Case {
    QString defUserID, systemUser, expected;
  };
  // A system user name is cut to its first 20 characters. A DefUserID from the settings wins over
  // USER and is kept whole; the one here has 21 characters.
  const Case cases[] = {
      {"", "abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst"},  // 25 characters, cut to 20
      {"", "hq01", "hq01"},
      {"主管帳號一二三四五六七八九十甲乙丙丁戊己庚", "hq01", "主管帳號一二三四五六七八九十甲乙丙丁戊己庚"},
  };
  for (const Case& k : cases) {
    dir.writeIni({"DefUserID=" + k.defUserID});
    qputenv("USER", k.systemUser.toUtf8());
    InitGlobal();
    EXPECT_EQ(App().UserID, k.expected) << k.systemUser.toStdString();
  }
}
