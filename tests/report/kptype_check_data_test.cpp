// What the department check reads from the menu, on both back ends.
#include <gtest/gtest.h>

#include "report/kptype_check_data.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Parameterised over both back ends, these tests load the kptype_check.sql fixture into a TestDb
// inside a temporary program folder. They check what ReadKPTypeCodes and ReadKPTypeCheckItems
// return and what WriteKPTypeCheckReport writes as PDF. PdfPageText extracts one page's text with
// the pdftotext tool, so the PDF test can check what appears on each page.
class KPTypeCheckDataTest : public ::testing::TestWithParam<Backend> {};

TEST_P(KPTypeCheckDataTest, CodesWithDescriptionsOrUnset) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam(), QStringLiteral("kptype_check.sql"));
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  std::vector<QStringList> codes;
  ASSERT_TRUE(ReadKPTypeCodes(codes));
  ASSERT_EQ(codes.size(), 3u);
  EXPECT_EQ(codes[0], (QStringList{"B", "吧台"}));
  EXPECT_EQ(codes[1], (QStringList{"K", "廚房"}));
  // Each code comes as code and description, ordered by code; a code with no description gets 未設定.
  EXPECT_EQ(codes[2], (QStringList{"X", "未設定"}));
}

TEST_P(KPTypeCheckDataTest, ItemsOfOneCodeByCategoryAndItem) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam(), QStringLiteral("kptype_check.sql"));
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  std::vector<QStringList> items;
  ASSERT_TRUE(ReadKPTypeCheckItems(QStringLiteral("K"), items));
  ASSERT_EQ(items.size(), 3u);
  // Item numbers sort as numbers: 3 comes before 12, where text order would put "12" first.
  EXPECT_EQ(items[0], (QStringList{"1", "3", "牛肉麵"}));
  EXPECT_EQ(items[1], (QStringList{"1", "12", "Joe's 麵"}));
  EXPECT_EQ(items[2], (QStringList{"2", "1", "滷肉飯"}));
  // A code containing a quote and an OR clause succeeds with no rows, so the code is matched only
  // as a literal value.
  EXPECT_TRUE(ReadKPTypeCheckItems(QStringLiteral("Z' OR '1'='1"), items));
  EXPECT_TRUE(items.empty());
}

TEST_P(KPTypeCheckDataTest, NoItemsNoCodes) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  // A database without the fixture, so there are no items and no codes.
  TestDb db(GetParam());
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  // Pre-filled with a stale entry to prove the reader clears its output even when nothing is
  // found.
  std::vector<QStringList> codes{{"stale"}};
  EXPECT_TRUE(ReadKPTypeCodes(codes));
  EXPECT_TRUE(codes.empty());
}

QString PdfPageText(const QString& path, int page) {
  QProcess p;
  // -f and -l name the same page, -layout keeps the column layout, and "-" sends the text to
  // standard output.
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
          {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
           QStringLiteral("-layout"), path, QStringLiteral("-")});
  // Waits at most 60 s before reading whatever output there is.
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_P(KPTypeCheckDataTest, FixtureMenuAsPdfRepeatsTheHeaderOnPageTwo) {
  REQUIRE_BACKEND(GetParam());
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      << "poppler-utils missing (scripts/install-deps.sh)";
  TempProgramDir dir;
  TestDb db(GetParam(), QStringLiteral("kptype_check.sql"));
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  // 160 extra items in category 5, inserted in one transaction, push the report onto a second
  // page.
  db.exec(QStringLiteral("BEGIN"));
  for (int i = 1; i <= 160; ++i)
    db.exec(QStringLiteral("INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, KPtype) "
                           "VALUES (5, %1, '套餐%1', 'K')").arg(i));
  db.exec(QStringLiteral("COMMIT"));
  const QString path = QDir(dir.root()).filePath(QStringLiteral("kp.pdf"));
  QString error;
  ASSERT_TRUE(WriteKPTypeCheckReport(QStringLiteral("K"), ReportFileKind::Pdf, path, &error)) << error.toStdString();
  const QString page1 = PdfPageText(path, 1);
  const QString page2 = PdfPageText(path, 2);
  EXPECT_TRUE(page1.contains(QStringLiteral("品項部門檢查 (K)"))) << page1.toStdString();
  EXPECT_TRUE(page1.contains(QStringLiteral("牛肉麵")));
  EXPECT_TRUE(page1.contains(QStringLiteral("Joe's 麵")));
  // Page 2 repeats the column header but not the title, and it holds the last added item.
  EXPECT_TRUE(page2.contains(QStringLiteral("類別")) && page2.contains(QStringLiteral("名稱")))
      << page2.toStdString();
  EXPECT_FALSE(page2.contains(QStringLiteral("品項部門檢查")));
  EXPECT_TRUE(page2.contains(QStringLiteral("套餐160"))) << page2.toStdString();
}

TEST_P(KPTypeCheckDataTest, CodeWithoutItemsWritesNoPdf) {
  REQUIRE_BACKEND(GetParam());
  TempProgramDir dir;
  TestDb db(GetParam(), QStringLiteral("kptype_check.sql"));
  ASSERT_TRUE(db.ok()) << db.error().toStdString();
  const QString path = QDir(dir.root()).filePath(QStringLiteral("none.pdf"));
  QString error;
  // Code Q has no items, so the writer fails with a reason and creates no file.
  EXPECT_FALSE(WriteKPTypeCheckReport(QStringLiteral("Q"), ReportFileKind::Pdf, path, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Db, KPTypeCheckDataTest, BothBackends, BackendParamName);

}  // namespace
