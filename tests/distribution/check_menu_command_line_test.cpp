// zrx0103 --check-menu DIR: the menu check of the window 餐飲MENU檢查 for every menu file of a
// folder, its differences on stdout, and the folders it refuses.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/batch_export.h"
#include "app/command_line.h"
#include "common/text_file.h"
#include "support/batch_line.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// Each test gets its own program folder, scripted prompts and a test database for the back end it
// runs with; the menu files go into the temporary folder files.
class CheckMenuCommandLine : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    dir = std::make_unique<TempProgramDir>();
    prompts = std::make_unique<ScriptedPrompts>();
    db = std::make_unique<TestDb>(GetParam());
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
    // Two categories and three items: these rows give the summary counts below, 3 database rows
    // for MenuItem.txt and 2 for MenuType.txt.
    for (const char* t : {"(3, '麵食')", "(5, '飲料')"})
      db->exec(QStringLiteral("INSERT INTO MenuType (TypeNo, TypeName) VALUES ") + t);
    for (const char* i : {"(3, 1, '牛肉麵')", "(3, 2, '陽春麵')", "(5, 1, '紅茶')"})
      db->exec(QStringLiteral("INSERT INTO MenuItem (TypeNo, ItemNo, ItemName) VALUES ") + i);
    ASSERT_TRUE(files.isValid());
  }
  // Releases the database before the prompts and the program folder, the reverse of the order
  // SetUp made them in.
  void TearDown() override {
    db.reset();
    prompts.reset();
    dir.reset();
  }
  // An ASSERT inside this void helper ends only the helper, so the test goes on and fails later on
  // the missing file.
  void Write(const QString& name, const QStringList& lines) {
    QString error;
    ASSERT_TRUE(WriteStoreFile(files.filePath(name), lines, &error)) << error.toStdString();
  }
  int Run(const QStringList& args) { return RunBatchLine(args, out, err); }

  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<ScriptedPrompts> prompts;
  std::unique_ptr<TestDb> db;
  QTemporaryDir files;
  QStringList out, err;
};

}  // namespace

// Traced: 3/1 牛肉麵 is in the file; 3/2 陽春麵 appears only as 5,9, so it counts under another
// category; 5/1 紅茶 is missing from the file; 3,5 炸醬麵 has no database row. readme.txt is not a menu
// file, so the summary counts 2 files.
TEST_P(CheckMenuCommandLine, ComparesEveryMenuFileOfTheFolder) {
  Write("MenuItem.txt", {"TYPENO,ITEMNO,ITEMNAME", "3,1,'牛肉麵'", "5,9,'陽春麵'", "3,5,'炸醬麵'"});
  Write("MenuType.txt", {"TYPENO,TYPENAME", "3,'麵食'", "5,'飲品'"});
  Write("readme.txt", {"not a menu file"});
  // Differences found in the files still end in kBatchOk and leave err empty.
  EXPECT_EQ(Run({"--check-menu", files.path()}), kBatchOk) << err.join('\n').toStdString();
  EXPECT_TRUE(err.isEmpty()) << err.join('\n').toStdString();
  EXPECT_EQ(out, (QStringList{
                     "MenuItem.txt: 3 rows of the database, 1 in the file, 1 not in the file, 1 under "
                     "another category or name; 1 rows of the file not in the database",
                     "  在其他類別: 3/2 陽春麵 -> 5",
                     "  不在檔案中: 5/1 紅茶",
                     "  不在資料庫中: 3 炸醬麵",
                     "MenuType.txt: 2 rows of the database, 1 in the file, 0 not in the file, 1 under "
                     "another category or name; 0 rows of the file not in the database",
                     "  名稱不同: 5 飲料 -> 飲品",
                     "menu check: 2 of 2 files compared"}));
}

// The three refusals run in turn on one fixture; each check of err.value(0) reads the first error
// line of the run just made.
TEST_P(CheckMenuCommandLine, FoldersWithoutMenuFilesAndUnreadableFilesFail) {
  EXPECT_EQ(Run({"--check-menu", files.filePath("missing")}), kBatchFailed);
  EXPECT_TRUE(err.value(0).endsWith("does not exist; nothing compared")) << err.value(0).toStdString();
  Write("other.txt", {"x"});
  EXPECT_EQ(Run({"--check-menu", files.path()}), kBatchFailed);
  EXPECT_TRUE(err.value(0).startsWith("no menu file")) << err.value(0).toStdString();
  // MenuNote.txt is taken as a menu file by its name, so it is counted in the summary although it
  // cannot be compared; other.txt is still in the folder and is not counted.
  Write("MenuNote.txt", {"LISTNO,ITEMNOTE", "1,'少冰'"});  // no TYPENO column
  EXPECT_EQ(Run({"--check-menu", files.path()}), kBatchFailed);
  EXPECT_TRUE(err.contains("MenuNote.txt: not compared")) << err.join('\n').toStdString();
  EXPECT_EQ(out.last(), "menu check: 0 of 1 files compared");
}

INSTANTIATE_TEST_SUITE_P(Db, CheckMenuCommandLine, BothBackends, BackendParamName);
