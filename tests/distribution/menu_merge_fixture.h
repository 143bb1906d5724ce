#pragma once
// A head-office menu to merge into, on either back end, and a folder for the menu text files:
// category 3 "麵食" with the visible items 1 and 12 and the hidden item 950, category 5 "飲料"
// with one item, and the notes 3/1 "加辣" and 5/1 "少冰".
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "common/text_file.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

class MenuMergeTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    dir = std::make_unique<TempProgramDir>();
    prompts = std::make_unique<ScriptedPrompts>();
    db = std::make_unique<TestDb>(GetParam());
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
    for (const char* t : {"(3, '麵食')", "(5, '飲料')"})
      db->exec(QStringLiteral("INSERT INTO MenuType (TypeNo, TypeName) VALUES ") + t);
    for (const char* i : {"(3, 1, '牛肉麵')", "(3, 12, '陽春麵')", "(3, 950, '外帶袋')", "(5, 1, '紅茶')"})
      db->exec(QStringLiteral("INSERT INTO MenuItem (TypeNo, ItemNo, ItemName) VALUES ") + i);
    for (const char* n : {"(3, 1, '加辣')", "(5, 1, '少冰')"})
      db->exec(QStringLiteral("INSERT INTO MenuNote (TypeNo, ListNo, ItemNote) VALUES ") + n);
  }
  void TearDown() override {
    db.reset();
    prompts.reset();
    dir.reset();
  }

  QString Path(const QString& name) const { return files.filePath(name); }
  QString Write(const QString& name, const QStringList& lines) {
    QString error;
    EXPECT_TRUE(WriteStoreFile(Path(name), lines, &error)) << error.toStdString();
    return Path(name);
  }
  // The lines of a file of the folder; {"<none>"} when it does not exist.
  QStringList Lines(const QString& name) const {
    if (!QFile::exists(Path(name))) return {QStringLiteral("<none>")};
    QStringList lines;
    QString error;
    EXPECT_TRUE(ReadStoreFile(Path(name), lines, &error)) << error.toStdString();
    return lines;
  }
  // The rows of a query as "a|b|...", NULL shown as "<null>".
  QStringList Rows(const QString& sql) {
    QStringList rows;
    RecordSet rs = db->conn().query(sql);
    EXPECT_TRUE(rs.isOpen()) << sql.toStdString();
    for (; !rs.eof(); rs.moveNext()) {
      QStringList cells;
      for (int c = 0; c < rs.fieldCount(); ++c)
        cells << (rs.isNull(c) ? QStringLiteral("<null>") : rs.text(c));
      rows << cells.join(QLatin1Char('|'));
    }
    return rows;
  }
  QStringList Menu() {
    return Rows("select TypeNo, TypeName from MenuType order by TypeNo, RNo") +
           Rows("select TypeNo, ItemNo, ItemName from MenuItem order by TypeNo, ItemNo, RNo") +
           Rows("select TypeNo, ListNo, ItemNote from MenuNote order by TypeNo, ListNo, RNo");
  }

  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<ScriptedPrompts> prompts;
  std::unique_ptr<TestDb> db;
  QTemporaryDir files;
};
