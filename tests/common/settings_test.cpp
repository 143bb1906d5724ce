/*
 * Tests ReadIni, which reads one key of an INI file, and the per-user settings store behind
 * WriteSetting and ReadSetting, which is addressed by app, section and key and includes files a
 * person wrote by hand. Each test works in its own TempProgramDir, and the store file returned by
 * SettingsStoreFile lies there as settings.ini at the root. The last test ties the store to db/:
 * basADODB_InitGCNT opens the head-office connection from the string under QJVCNT, ADOCntStr, ZRX.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "common/big5.h"
#include "common/settings_store.h"
#include "db/adodb.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// The fixture writes the given bytes as IDPARAM.INI in the temporary dat folder, replacing earlier
// content, and returns the path.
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
  // Keys outside any section or in other sections must not be found under PARAM; blanks around the
  // key and value are dropped, and surrounding double quotes are removed.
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
  // Section and key match whatever their case, a value keeps everything after its first "=", and a
  // missing key or section reads as empty text.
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

// A 300-character value comes back as its first 255 characters, and one of exactly 255 comes back
// whole, so the cut falls at 255.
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
  // Big5, UTF-8 and UTF-8 with a byte-order mark must all give the same text, so the reader tells
  // the encoding from the bytes alone.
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
  // The values cover a trailing backslash, blanks at both ends, "=" and ";" inside, quotes and
  // commas, an empty value, and "/" inside section and key names.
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
  // Without a default, a missing entry reads as empty text.
  EXPECT_EQ(ReadSetting("QJV", "SYS", "POSID"), QString());
  WriteSetting("QJV", "SYS", "POSID", QStringLiteral("WS02"));
  // The second write must replace the first, since the read afterwards gives WS03.
  WriteSetting("QJV", "SYS", "POSID", QStringLiteral("WS03"));
  EXPECT_EQ(ReadSetting("QJV", "SYS", "POSID", QStringLiteral("WS01")), QStringLiteral("WS03"));
  EXPECT_TRUE(QFile::exists(dir.root() + QStringLiteral("/settings.ini")));
}

// The settings file as a person writes it with an editor.
void WriteStoreFile(const QByteArray& bytes) {
  // Writes straight to the store's file without going through WriteSetting, so the reader meets
  // the bytes exactly as given.
  QFile f(SettingsStoreFile());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QByteArray ReadStoreFile() {
  QFile f(SettingsStoreFile());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The connection strings of the README, as a person copies them into the file.
const char* const kReadmeConnStrings[] = {
    "Provider=PostgreSQL;Data Source=dbhost;Port=5432;Initial Catalog=ZRXHQ;User ID=zrx",
    "Provider=MSDASQL;Driver={PostgreSQL Unicode};Server=dbhost;Port=5432;Database=ZRXHQ;UID=zrx",
    "Provider=SQLOLEDB;Data Source=dbhost;Initial Catalog=ZRXHQ;User ID=sa",
    "Provider=SQLite;Data Source=ZRXHQ",
};

TEST(SettingsStore, HandWrittenValuesAreReadWholeQuotedOrNot) {
  TempProgramDir dir;
  // Each connection string is read from three hand-written shapes: unquoted with LF endings,
  // quoted with CR LF, and in a lower-case section with blanks and "/" in place of "\". All three
  // must give the string unchanged, semicolons and "=" included.
  for (const char* cnt : kReadmeConnStrings) {
    const QByteArray value(cnt);
    const struct {
      const char* form;
      QByteArray lines;
    } forms[] = {
        {"unquoted", "[QJVCNT]\nADOCntStr\\ZRX=" + value + "\n"},
        {"quoted", "[QJVCNT]\r\nADOCntStr\\ZRX=\"" + value + "\"\r\n"},
        {"blanks and slash", "; written by hand\n[qjvcnt]\n  ADOCntStr/ZRX =  " + value + "  \n"},
    };
    for (const auto& f : forms) {
      WriteStoreFile(f.lines);
      EXPECT_EQ(ReadSetting("QJVCNT", "ADOCntStr", "ZRX"), QString::fromUtf8(value))
          << f.form << ": " << cnt;
    }
  }
  // Other values a person may write: commas, backslashes, a Windows path in quotes, escapes.
  WriteStoreFile(
      "[ZRX]\n"
      "ZRX\\FTPRoot=D:\\FTP\\總部\\\n"
      "ZRX\\PPOut=\"C:\\QJVA\\DAT\"\n"
      "[QJVCNT]\n"
      "ADOCntStr\\ZRX=Provider=SQLOLEDB;Data Source=HQ,1433;Initial Catalog=HQ\n"
      "ADOCntStr\\QJ=\"Provider=SQLite;Data Source=\\\"q\\\";\\x41\\t\"\n");
  EXPECT_EQ(ReadSetting("ZRX", "ZRX", "FTPRoot"), QStringLiteral("D:\\FTP\\總部\\"));
  EXPECT_EQ(ReadSetting("ZRX", "ZRX", "PPOut"), QStringLiteral("C:\\QJVA\\DAT"));
  EXPECT_EQ(ReadSetting("QJVCNT", "ADOCntStr", "ZRX"),
            QStringLiteral("Provider=SQLOLEDB;Data Source=HQ,1433;Initial Catalog=HQ"));
  // Inside quotes, \" gives a quote, \x41 gives A and \t gives a tab, while backslashes before
  // other letters, as in the quoted PPOut path, are kept; unquoted values keep every backslash.
  EXPECT_EQ(ReadSetting("QJVCNT", "ADOCntStr", "QJ"),
            QStringLiteral("Provider=SQLite;Data Source=\"q\";A\t"));
}

TEST(SettingsStore, WritingKeepsTheOtherLinesOfAHandWrittenFile) {
  TempProgramDir dir;
  WriteStoreFile(
      "; suite settings\r\n"
      "[SYS]\r\n"
      "ID\\APID=ZRX\r\n"
      "ID\\UserID=mary\r\n"
      "\r\n"
      "[QJVCNT]\r\n"
      "ADOCntStr\\ZRX=Provider=SQLite;Data Source=ZRXHQ\r\n");
  // A file kept readable by its owner only stays so.
  const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  // Owner-only permissions are set before the writes; the check at the end shows the rewrite did
  // not widen them for group or others.
  ASSERT_TRUE(QFile::setPermissions(SettingsStoreFile(), ownerOnly));
  // The writes change an existing key, add a key after the last one of an existing section, and
  // add a new section at the end after a blank line. The comment, the blank line and the other
  // section keep their bytes and CR LF endings.
  WriteSetting("SYS", "ID", "UserID", "");
  WriteSetting("SYS", "ID", "GrpID", "");
  // A value with blanks at its ends is written quoted, so the reader, which drops blanks around
  // unquoted values, gives it back whole.
  WriteSetting("QJV", "SYS", "POSID", "  WS01  ");
  EXPECT_EQ(ReadStoreFile(),
            QByteArray("; suite settings\r\n"
                       "[SYS]\r\n"
                       "ID\\APID=ZRX\r\n"
                       "ID\\UserID=\r\n"
                       "ID\\GrpID=\r\n"
                       "\r\n"
                       "[QJVCNT]\r\n"
                       "ADOCntStr\\ZRX=Provider=SQLite;Data Source=ZRXHQ\r\n"
                       "\r\n"
                       "[QJV]\r\n"
                       "SYS\\POSID=\"  WS01  \"\r\n"));
  EXPECT_EQ(ReadSetting("QJVCNT", "ADOCntStr", "ZRX"), QStringLiteral("Provider=SQLite;Data Source=ZRXHQ"));
  const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                          QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::WriteOther | QFileDevice::ExeOther;
  EXPECT_EQ(QFile::permissions(SettingsStoreFile()) & others, QFileDevice::Permissions());
}

TEST(SettingsStore, TheHeadOfficeConnectsThroughAHandWrittenString) {
  TempProgramDir dir;
  ScriptedPrompts prompts;
  TestDb hq(Backend::SQLite);
  ASSERT_TRUE(hq.ok()) << hq.error().toStdString();
  // Clearing the shared head-office connection first means the connection checked is the one
  // basADODB_InitGCNT opens from the file. It is cleared again at the end so it does not reach
  // later tests.
  SetHQConnection(nullptr);
  WriteStoreFile("[SYS]\nID\\APID=ZRX\n[QJVCNT]\nADOCntStr\\ZRX=" + hq.connStr().toUtf8() + "\n");
  ASSERT_TRUE(basADODB_InitGCNT()) << prompts.lastText().toStdString();
  // The connection's string need only begin with the one written in the file.
  EXPECT_TRUE(HQConnection()->connectionString().startsWith(hq.connStr()));
  // No prompt may be asked, since the string from the file is enough to connect.
  EXPECT_TRUE(prompts.asked.isEmpty());
  SetHQConnection(nullptr);
}

}  // namespace
