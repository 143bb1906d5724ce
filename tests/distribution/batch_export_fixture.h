#pragma once
// The small menu of app_menu.sql with the store overrides of menu_category_store.sql, on either
// back end, a program folder and an FTP root for the exports of a run without a window.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "common/text_file.h"
#include "db/menu_schema.h"
#include "support/batch_line.h"
#include "support/test_env.h"

class BatchExportFixture : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    qputenv("ZRX_NO_PAUSE", "1");
    dir = std::make_unique<TempProgramDir>();
    db = std::make_unique<TestDb>(GetParam(), QStringLiteral("app_menu.sql"));
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
    RunMenuSchemaUpgrade(false);
    // A01 does not sell category 1; A02 has its own prices of 牛肉麵 and 紅茶.
    ASSERT_TRUE(db->runFixture(QStringLiteral("menu_category_store.sql"))) << db->error().toStdString();
    ASSERT_TRUE(ftp.isValid());
  }
  void TearDown() override {
    db.reset();
    dir.reset();
  }

  int Run(const QStringList& args) { return RunBatchLine(args, out, err); }

  QString StoreSS() const { return ftp.path() + QStringLiteral("/StoreSS"); }
  QStringList FilesIn(const QString& folder) const {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
  }
  static QString Ymd(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }
  static QString Iso(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
  static QStringList Lines(const QString& path) {
    QStringList lines;
    QString error;
    EXPECT_TRUE(ReadStoreFile(path, lines, &error)) << path.toStdString() << ": " << error.toStdString();
    return lines;
  }

  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<TestDb> db;
  QTemporaryDir ftp;
  QStringList out, err;
  const QDate tomorrow = QDate::currentDate().addDays(1);
};

