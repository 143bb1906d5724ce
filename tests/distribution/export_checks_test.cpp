// The checks of the store file exports and the preparation of their folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/app_settings.h"
#include "common/dates.h"
#include "distribution/export_checks.h"
#include "support/test_env.h"

namespace {

const QDate kToday(2024, 5, 1);

TEST(ExportChecks, StoreListMustHoldStores) {
  EXPECT_EQ(CheckStoreCount(0), "未建立分店");
  EXPECT_EQ(CheckStoreCount(1), "");
}

TEST(ExportChecks, EffectiveDateMayNotLieBeforeToday) {
  const std::pair<QDate, QString> cases[] = {
      {QDate(), "請輸入生效日期"},
      {kToday.addDays(-1), "生效日期不可以小於今天"},
      {kToday.addYears(-1), "生效日期不可以小於今天"},
      {kToday, ""},
      {kToday.addDays(1), ""},
  };
  for (const auto& [date, expected] : cases)
    EXPECT_EQ(CheckUseDate(date, kToday), expected) << date.toString().toStdString();
}

TEST(ExportChecks, EffectiveDateIsReadInTheDisplayFormat) {
  TempProgramDir dir;
  const struct {
    QString calendar;
    QString text;
    QDate expected;
  } cases[] = {
      {"YYYY/MM/DD", "2024/05/01", QDate(2024, 5, 1)},
      {"YYYY/MM/DD", " 2024/5/1 ", QDate(2024, 5, 1)},
      {"YYYY/MM/DD", "20240501", QDate(2024, 5, 1)},
      {"CC/MM/DD", "113/05/01", QDate(2024, 5, 1)},
      {"CCMMDD", "1130501", QDate(2024, 5, 1)},
      {"YY/MM/DD", "24/05/01", QDate(2024, 5, 1)},
      {"YYYY/MM/DD", "", QDate()},
      {"YYYY/MM/DD", "2024/02/30", QDate()},
      {"YYYY/MM/DD", "明天", QDate()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.calendar + " " + c.text).toStdString());
    App().Calendar = c.calendar;
    EXPECT_EQ(UseDateFromText(c.text), c.expected);
  }
}

TEST(ExportChecks, FTPRootMustBeAnExistingFolder) {
  TempProgramDir dir;
  EXPECT_EQ(CheckFTPRoot(""), "請輸入FTP根目錄的位置");
  EXPECT_EQ(CheckFTPRoot("   "), "請輸入FTP根目錄的位置");
  EXPECT_EQ(CheckFTPRoot(dir.root() + "/missing"), "FTP根目錄不存在");
  QFile file(dir.root() + "/plain.txt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EQ(CheckFTPRoot(dir.root() + "/plain.txt"), "FTP根目錄不存在");
  EXPECT_EQ(CheckFTPRoot(" " + dir.root() + " "), "");
}

TEST(ExportChecks, StoreIDMustStayInsideTheFileName) {
  const struct {
    QString id;
    bool refused;
  } cases[] = {
      {"A01", false},      {"中山店", false},   {"A-01", false},     {"A.01", false},
      {"A 01", false},     {"", false},         {"../A01", true},    {"..", true},
      {"A..1", true},      {"a/b", true},       {"/abs", true},      {"a\\b", true},
      {"C:", true},        {"A*", true},        {"A?", true},        {"A|B", true},
      {"<A>", true},       {"A\"", true},      {"A\t1", true},     {"A\r\n", true},
      {QString(QChar(0x7F)), true},
  };
  for (const auto& c : cases) {
    const QString message = CheckStoreIDForFileName(c.id);
    EXPECT_EQ(message.isEmpty(), !c.refused) << c.id.toStdString();
    if (c.refused)
      EXPECT_EQ(message, "分店代號「" + c.id + "」含有不能用在檔名的字元, 此分店不轉出");
  }
}

TEST(ExportChecks, TargetFolderIsCreatedBelowTheFTPRoot) {
  TempProgramDir dir;
  for (const QString& root : {dir.root(), dir.root() + "/"}) {
    QString folder;
    EXPECT_TRUE(PrepareStoreFileFolder(root, folder));
    EXPECT_EQ(folder, dir.root() + "/StoreSS/");
    EXPECT_TRUE(QDir(folder).exists());
  }
}

TEST(ExportChecks, OutdatedFilesGoOnTheBoundaryDay) {
  TempProgramDir dir;
  const QString folder = dir.root() + "/";
  const QStringList names = {"SS20240430_A01.txt", "SS20240501_A01.txt", "SS20240502_A01.txt",
                             "SS1_A.txt",          "SS20240430A01.txt",  "XX20240430_A01.txt",
                             "SS20231231_B01.txt", "SS20240430_A01.dat"};
  for (const QString& name : names) {
    QFile f(folder + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QStringList removed = RemoveOutdatedFiles(folder, "SS", kToday);
  removed.sort();
  EXPECT_EQ(removed, (QStringList{"SS20231231_B01.txt", "SS20240430_A01.txt"}));
  // A name whose date piece is shorter than 8 characters stays although it sorts lower.
  QStringList left = QDir(folder).entryList(QDir::Files);
  left.sort();
  EXPECT_EQ(left, (QStringList{"SS1_A.txt", "SS20240430A01.txt", "SS20240430_A01.dat",
                               "SS20240501_A01.txt", "SS20240502_A01.txt", "XX20240430_A01.txt"}));
  EXPECT_EQ(RemoveOutdatedFiles(folder, "XX", kToday), QStringList{"XX20240430_A01.txt"});
}

TEST(ExportChecks, OnlyNamesOfTheStoreFileFormAreStoreFiles) {
  struct Case {
    const char* name;
    bool ss;  // an SS file (and so judged by its date by the SS clean-up)
  };
  const Case cases[] = {
      {"SS20240430_A01.txt", true},
      {"SS20240229_A01.txt", true},               // a leap day
      {"SS20240430_A_1.txt", true},               // "_" may stand in a store ID
      {"SS20240430_123456789012.txt", true},      // the longest store ID
      {"SS20240430_1234567890123.txt", false},    // longer than any store ID
      {"SS1_readme.txt", false},
      {"SS0_keep.txt", false},
      {"SS-1_x.txt", false},
      {"SS 2_x.txt", false},
      {"SS2024043_A01.txt", false},               // seven digits
      {"SS202404300_A01.txt", false},             // nine digits
      {"SS20241301_A01.txt", false},              // no 13th month
      {"SS20230229_A01.txt", false},              // no leap day that year
      {"SS2024-4-1_A01.txt", false},
      {"SS20240430_.txt", false},                 // no store ID
      {"SS20240430A01.txt", false},
      {"SS20240430_A01.txt.bak", false},
      {"SS20240430_A01.TXT", false},
      {"ss20240430_A01.txt", false},
      {"XX20240430_A01.txt", false},              // an XX file, not an SS one
      {"SS20240430_A:1.txt", false},              // not a store ID that can name a file
      {"SS20240430_A01.txt.k3J9aQ.tmp", false},
  };
  for (const Case& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    EXPECT_EQ(IsStoreFileName(name, "SS"), c.ss) << c.name;
    if (name.startsWith("SS"))  // the same name as an XX file
      EXPECT_EQ(IsStoreFileName("XX" + name.mid(2), "XX"), c.ss) << c.name;
  }
  QDate date;
  EXPECT_TRUE(IsStoreFileName("XX20240229_B7.txt", "XX", &date));
  EXPECT_EQ(date, QDate(2024, 2, 29));
}

TEST(ExportChecks, OutdatedCleanUpLeavesFilesThatAreNotTheProgramsAlone) {
  TempProgramDir dir;
  const QString folder = dir.root() + "/";
  const QStringList foreign = {"SS1_readme.txt", "SS0_keep.txt",        "SS-1_x.txt",
                               "SS 2_x.txt",     "SS19991399_A01.txt",  "SS2024013_A01.txt",
                               "SS20240101_.txt", "SS20240101_A01.txt.tmp"};
  for (const QString& name : foreign + QStringList{"SS20240101_A01.txt"}) {
    QFile f(folder + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(RemoveOutdatedFiles(folder, "SS", kToday), QStringList{"SS20240101_A01.txt"});
  QStringList left = QDir(folder).entryList(QDir::Files);
  left.sort();
  QStringList expected = foreign;
  expected.sort();
  EXPECT_EQ(left, expected);
}

// Temporary files of the store-file writer that a killed run left: only the writer's names
// for the export's own kind of file, and only those written before the export started.
TEST(ExportChecks, StaleTemporaryFilesOfKilledRunsGo) {
  TempProgramDir dir;
  const QString folder = dir.root() + "/";
  const QDateTime start = QDateTime::currentDateTime();
  struct Case {
    const char* name;
    int ageSeconds;  // last written this long before the export started (negative: after)
    bool removed;
  };
  const Case cases[] = {
      {"SS20240430_A01.txt.k3J9aQ.tmp", 3600, true},
      {"SS20240501_B01.txt.000000.tmp", 2, true},
      {"SS20240501_B02.txt.tmp", 3600, true},         // the older versions' name
      {"SS20240501_C01.txt.k3J9aQ.tmp", -5, false},   // a run going on now
      {"XX20240501_A01.txt.k3J9aQ.tmp", 3600, false}, // the XX export's
      {"SS1_readme.txt.k3J9aQ.tmp", 3600, false},     // not of a store file
      {"SS20240501_A01.txt.k3J9a.tmp", 3600, false},  // not a name the writer draws
      {"keep.tmp", 3600, false},
      {"SS20240501_A01.txt", 3600, false},
  };
  for (const Case& c : cases) {
    QFile f(folder + c.name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.setFileTime(start.addSecs(-c.ageSeconds), QFileDevice::FileModificationTime));
  }
  // A link under a temporary name is not the writer's file: it stays, and so does its target.
  ASSERT_TRUE(QFile::link(folder + "SS20240501_A01.txt",
                          folder + "SS20240501_D01.txt.AAAAAA.tmp"));
  QStringList removed = RemoveStaleTempFiles(folder, "SS", start);
  removed.sort();
  QStringList expected;
  for (const Case& c : cases)
    if (c.removed) expected << c.name;
  expected.sort();
  EXPECT_EQ(removed, expected);
  for (const Case& c : cases) EXPECT_EQ(QFile::exists(folder + c.name), !c.removed) << c.name;
  EXPECT_TRUE(QFileInfo(folder + "SS20240501_D01.txt.AAAAAA.tmp").isSymLink());
}

}  // namespace
