#include <gtest/gtest.h>

#include <QFile>

#include "common/big5.h"
#include "common/settings_store.h"
#include "support/test_env.h"

namespace {

class IniFile : public ::testing::Test {
 protected:
  QString write(const QByteArray& bytes) {
    const QString path = dir_.dat() + QStringLiteral("/IDPARAM.INI");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
  }
  TempProgramDir dir_;
};

TEST_F(IniFile, ReadsByCaseInsensitiveSectionAndKey) {
  const QString ini = write(
      "; local settings\r\n"
      "Calendar=outside any section\r\n"
      "[OTHER]\r\n"
      "Calendar=YYMMDD\r\n"
      "[PARAM]\r\n"
      "Calendar = CC/MM/DD \r\n"
      "GCNT=Provider=SQLOLEDB;Data Source=HQ\r\n"
      "LogoFile=\"C:\\logo one.bmp\"\r\n"
      "Empty=\r\n");
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"PARAM", "Calendar", "CC/MM/DD"},
      {"param", "CALENDAR", "CC/MM/DD"},
      {"OTHER", "calendar", "YYMMDD"},
      {"PARAM", "GCNT", "Provider=SQLOLEDB;Data Source=HQ"},  // "=" inside the value
      {"PARAM", "LogoFile", "C:\\logo one.bmp"},
      {"PARAM", "Empty", ""},
      {"PARAM", "DateSep", ""},   // missing key
      {"NOSUCH", "Calendar", ""},  // missing section
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadIni(ini, QString::fromUtf8(c.section), QString::fromUtf8(c.key)),
              QString::fromUtf8(c.expected))
        << c.section << "/" << c.key;
  }
}

TEST_F(IniFile, MissingFileGivesEmptyText) {
  EXPECT_EQ(ReadIni(dir_.dat() + QStringLiteral("/NONE.INI"), QStringLiteral("PARAM"),
                    QStringLiteral("Calendar")),
            QString());
}

TEST_F(IniFile, CutsValuesTo255Characters) {
  const QString ini = write("[PARAM]\r\nCaptionFile=" + QByteArray(300, 'a') + "\r\nShort=" +
                            QByteArray(255, 'b') + "\r\n");
  EXPECT_EQ(ReadIni(ini, QStringLiteral("PARAM"), QStringLiteral("CaptionFile")),
            QString(255, QLatin1Char('a')));
  EXPECT_EQ(ReadIni(ini, QStringLiteral("PARAM"), QStringLiteral("Short")),
            QString(255, QLatin1Char('b')));
}

TEST_F(IniFile, ReadsBig5AndUtf8Files) {
  const QString text = QStringLiteral("[PARAM]\r\nCustName=鼎泰豐餐飲\r\nCorpName=總公司\r\n");
  QByteArray big5;
  ASSERT_TRUE(ToBig5(text, big5));
  const QByteArray encodings[] = {big5, text.toUtf8(), QByteArray("\xEF\xBB\xBF") + text.toUtf8()};
  for (const QByteArray& bytes : encodings) {
    const QString ini = write(bytes);
    EXPECT_EQ(ReadIni(ini, QStringLiteral("PARAM"), QStringLiteral("CustName")),
              QStringLiteral("鼎泰豐餐飲"));
    EXPECT_EQ(ReadIni(ini, QStringLiteral("PARAM"), QStringLiteral("CorpName")),
              QStringLiteral("總公司"));
  }
}

TEST(SettingsStore, WrittenValuesReadBackUnchanged) {
  TempProgramDir dir;
  struct Entry {
    const char* app;
    const char* section;
    const char* key;
    const char* value;
  };
  const Entry entries[] = {
      {"ZRX", "ZRX", "FTPRoot", "D:\\FTP\\總部\\"},
      {"QJVA", "ZRX0103", "SaveDir", "/home/總部/價格變更"},
      {"ZRX", "ZRX", "PPOut", "C:\\促銷 資料"},
      {"HQCONN", "ADOCntStr", "ZRX",
       "Provider=SQLOLEDB;Data Source=HQ,1433;Initial Catalog=HQ;User ID=sa"},
      {"QJV", "SYS", "POSID", "  WS01  "},
      {"QJV", "SYS", "InvE", "@Y"},
      {"QJV", "CD", "CDport", "a;b=c, \"d\""},
      {"QJV", "KP", "CPrinter", ""},
      {"QJVA", "a/b", "c/d", "slashes in the names"},
  };
  for (const Entry& e : entries) {
    WriteSetting(e.app, e.section, e.key, QString::fromUtf8(e.value));
  }
  for (const Entry& e : entries) {
    EXPECT_EQ(ReadSetting(e.app, e.section, e.key, QStringLiteral("default")),
              QString::fromUtf8(e.value))
        << e.app << "/" << e.section << "/" << e.key;
  }
  // Each level addresses its own entry.
  EXPECT_EQ(ReadSetting("QJVA", "a", "b/c/d", QStringLiteral("none")), QStringLiteral("none"));
}

TEST(SettingsStore, MissingEntryGivesTheDefaultAndWritingReplaces) {
  TempProgramDir dir;
  EXPECT_EQ(ReadSetting("QJV", "SYS", "POSID", QStringLiteral("WS01")), QStringLiteral("WS01"));
  EXPECT_EQ(ReadSetting("QJV", "SYS", "POSID"), QString());
  WriteSetting("QJV", "SYS", "POSID", QStringLiteral("WS02"));
  WriteSetting("QJV", "SYS", "POSID", QStringLiteral("WS03"));
  EXPECT_EQ(ReadSetting("QJV", "SYS", "POSID", QStringLiteral("WS01")), QStringLiteral("WS03"));
  EXPECT_TRUE(QFile::exists(dir.root() + QStringLiteral("/settings.ini")));
}

}  // namespace
