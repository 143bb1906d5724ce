// The comma-separated writer of the files for spreadsheets: quoting, byte-order mark, CR LF, and
// the target replaced only by a complete file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/csv_file.h"

namespace {

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(CsvFile, QuotesOnlyTheFieldsThatNeedIt) {
  EXPECT_EQ(CsvRecord({"A01", "牛肉麵,大", "Joe's \"特調\"", "", "a\r\nb"}),
            "A01,\"牛肉麵,大\",\"Joe's \"\"特調\"\"\",,\"a\r\nb\"");
}

TEST(CsvFile, TargetIsReplacedOnlyWhenCommitted) {
  QTemporaryDir dir;
  const QString path = dir.filePath("out.csv");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  {
    CsvFileWriter csv(path);
    QString error;
    ASSERT_TRUE(csv.open(&error)) << error.toStdString();
    csv.add({"x"});
  }  // not committed: nothing changes, no temporary file stays
  EXPECT_EQ(Bytes(path), "old");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.csv"});

  CsvFileWriter csv(path);
  QString error;
  ASSERT_TRUE(csv.open(&error)) << error.toStdString();
  csv.add({"分店別", "名稱"});
  csv.add({"A01", "紅茶"});
  ASSERT_TRUE(csv.commit(&error)) << error.toStdString();
  EXPECT_EQ(Bytes(path), QByteArray("\xEF\xBB\xBF") + QStringLiteral("分店別,名稱\r\nA01,紅茶\r\n").toUtf8());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.csv"});

  CsvFileWriter missing(dir.filePath("no/such/folder.csv"));
  EXPECT_FALSE(missing.open(&error));
  EXPECT_FALSE(error.isEmpty());
}
