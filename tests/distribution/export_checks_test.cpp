// The checks of the store file exports and the preparation of their folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/app_settings.h"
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

}  // namespace
