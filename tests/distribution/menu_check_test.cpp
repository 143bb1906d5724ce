// The menu check window fmCheckMenu on both back ends: the database rows for each kind of
// file, the marks ("V", another category's number, another name), the ERR rows of the file's
// rows the database lacks, the colours, and the files and databases it refuses.
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "common/flexgrid.h"
#include "common/text_file.h"
#include "dialogs/picker_modal.h"
#include "distribution/fm_check_menu.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

class MenuCheckTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    qputenv("ZRX_NO_PAUSE", "1");
    dir = std::make_unique<TempProgramDir>();
    prompts = std::make_unique<ScriptedPrompts>();
    db = std::make_unique<TestDb>(GetParam());
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
    // Category 8, with no items or notes, appears in no check below; category 7, with items but no
    // notes and no MenuType row, appears with an empty name in every check but the note check.
    for (const char* t : {"(3, '麵食')", "(5, '飲料')", "(8, '點心')"})
      db->exec(QStringLiteral("INSERT INTO MenuType (TypeNo, TypeName) VALUES ") + t);
    // Category 7 has items but no MenuType row; category 8 has no items.
    for (const char* i : {"(5, 2, '綠茶')", "(3, 1, '牛肉麵')", "(3, 2, '陽春麵')", "(5, 1, '紅茶')",
                          "(7, 1, '孤兒')"})
      db->exec(QStringLiteral("INSERT INTO MenuItem (TypeNo, ItemNo, ItemName) VALUES ") + i);
    for (const char* n : {"(3, 2, '不要辣')", "(3, 1, '加辣')", "(5, 1, '少冰')"})
      db->exec(QStringLiteral("INSERT INTO MenuNote (TypeNo, ListNo, ItemNote) VALUES ") + n);
    // One window per test, reused by every Check call of that test.
    window = std::make_unique<fmCheckMenu>();
  }
  void TearDown() override {
    SetPickerPlayer({});
    window.reset();
    db.reset();
    prompts.reset();
    dir.reset();
  }

  QString Write(const QString& name, const QStringList& lines) {
    const QString path = files.filePath(name);
    QString error;
    EXPECT_TRUE(WriteStoreFile(path, lines, &error)) << error.toStdString();
    return path;
  }
  // Chooses the file and runs the check; the rows are read while the window is shown.
  bool Check(const QString& path) {
    // played counts how often the window was shown; it and shownRows are reset so each call is
    // judged alone.
    played = 0;
    shownRows.clear();
    prompts->answer(true, path);
    // The player runs while the window is shown: it copies the rows and closes the window with
    // cmdExit, which must hide it.
    SetPickerPlayer([&](QDialog* d) {
      ++played;
      ASSERT_EQ(d, window.get());
      shownRows = Rows();
      EXPECT_TRUE(window->isMaximized());
      window->cmdExit->click();
      EXPECT_FALSE(window->isVisible());
    });
    // ShowForm returns false for the choices of RefusedChoices and the databases of the last two
    // tests, and true once the window was shown.
    return window->ShowForm();
  }
  // The rows of fgList as "typeNo|no|name|result|tag".
  QStringList Rows() const {
    QStringList rows;
    const FlexGrid* fg = window->fgList;
    // Rows from fixedRows onward, each ending in its row data tag: TYPE, ITEM, ERR, or empty for
    // the separator.
    for (int r = fg->fixedRows(); r < fg->rows(); ++r) {
      QStringList cells;
      for (int c = 0; c < fg->cols(); ++c) cells << fg->textMatrix(r, c);
      rows << cells.join('|') + "|" + fg->rowData(r).toString();
    }
    return rows;
  }
  // Finds the row by its start and returns the back colour of the result column; it starts at grid
  // row 1 and pairs it with Rows().value(r - 1), so it assumes one fixed row. -2 marks a missing
  // row, apart from -1 for a plain cell.
  long BackOf(const QString& rowStart) const {
    const FlexGrid* fg = window->fgList;
    for (int r = 1; r < fg->rows(); ++r)
      if (Rows().value(r - 1).startsWith(rowStart)) return fg->cellBackColor(r, 3);
    ADD_FAILURE() << "no row " << rowStart.toStdString();
    return -2;
  }

  // The separator row as Rows renders it: its text in the name column, the other cells and the tag
  // empty.
  static inline const QString kSeparator = "||以下菜式/口味與資料庫不相符||";
  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<ScriptedPrompts> prompts;
  std::unique_ptr<TestDb> db;
  std::unique_ptr<fmCheckMenu> window;
  QTemporaryDir files;
  QStringList shownRows;
  int played = 0;
};

TEST_P(MenuCheckTest, ItemFileMarks) {
  const QString path = Write("MenuItem.txt", {"TYPENO,ITEMNO,ITEMNAME,PRICE1",
                                              "3,1,'牛肉麵',120",
                                              "5,9,'陽春麵',60",  // listed under another category
                                              "3,2,'陽春麵',60",
                                              "3,5,'炸醬麵',90",  // not in the database
                                              "3,6,'麵食',0"});   // a category name is no item
  ASSERT_TRUE(Check(path));
  EXPECT_EQ(played, 1);
  // Traced: 陽春麵 is in the file both as 5,9 and 3,2, giving "5,V"; 紅茶 and 綠茶 are not in the file,
  // so their result is empty; 炸醬麵 and the category name 麵食 follow the separator as ERR rows. Items
  // sort by number within each category, though 5/2 was inserted first.
  EXPECT_EQ(shownRows, (QStringList{
                           "3||麵食||TYPE", "3|1|牛肉麵|V|ITEM", "3|2|陽春麵|5,V|ITEM",
                           "5||飲料||TYPE", "5|1|紅茶||ITEM", "5|2|綠茶||ITEM",
                           "7||||TYPE", "7|1|孤兒||ITEM", kSeparator,
                           "3||炸醬麵||ERR", "3||麵食||ERR"}));
  EXPECT_EQ(window->lblFile->text(), "比對檔案 - " + path);
  EXPECT_FALSE(window->lblDate->text().isEmpty());
  EXPECT_EQ(window->windowTitle(), "餐飲MENU檢查");
  EXPECT_EQ(window->fgList->colCaption(2), "類別/菜式名稱");
  EXPECT_EQ(window->fgList->colCaption(3), "比對結果");
  // Category rows cyan, the separator red, the others plain.
  EXPECT_EQ(BackOf("3||麵食|"), 0xFFFF00);
  EXPECT_EQ(BackOf("7|||"), 0xFFFF00);
  EXPECT_EQ(BackOf(kSeparator), 0xFF);
  EXPECT_EQ(BackOf("3|1|牛肉麵"), -1);
  const PromptRequest& open = prompts->asked.front();
  EXPECT_EQ(open.kind, PromptKind::OpenFile);
  EXPECT_EQ(open.filter, "文字檔案(*.txt)|*.txt|All Files (*.*)|*.*|");
}

TEST_P(MenuCheckTest, CategoryFileMarks) {
  ASSERT_TRUE(Check(Write("menutype.txt", {"TYPENAME,TYPENO", "'麵食',3", "'飲品',5",
                                           "'甜點',9"})));
  // The reversed header TYPENAME,TYPENO is read by name; a changed name shows the file's name 飲品
  // as the result, and a category only in the file gets 不在資料庫中 instead of an empty result.
  EXPECT_EQ(shownRows, (QStringList{"3||麵食|V|TYPE", "5||飲料|飲品|TYPE", "7||||TYPE", kSeparator,
                                    "9||甜點|不在資料庫中|ERR"}));
  // A category file leaves the category rows unpainted.
  EXPECT_EQ(BackOf("3||麵食|"), -1);
}

// 不要辣 is listed only under 5 in the file, so its result is 5 without V; 5/1 少冰 is missing from the
// file and stays empty.
TEST_P(MenuCheckTest, NoteFileMarks) {
  ASSERT_TRUE(Check(Write("MenuNote.txt", {"TYPENO,LISTNO,ITEMNOTE", "3,1,'加辣'",
                                           "5,1,'不要辣'", "5,2,'去冰'"})));
  // Category 7 has no notes: its row goes.
  EXPECT_EQ(shownRows, (QStringList{"3||麵食||TYPE", "3|1|加辣|V|ITEM", "3|2|不要辣|5|ITEM",
                                    "5||飲料||TYPE", "5|1|少冰||ITEM", kSeparator,
                                    "5||去冰||ERR"}));
}

TEST_P(MenuCheckTest, SectionFileComparesTheItemSection) {
  ASSERT_TRUE(Check(Write("DDMENU20240305.txt",
                          {"TABLECSV_MENUTYPE", "TYPENO,TYPENAME", "3,'牛肉麵'", "TABLECSV_MENUITEM",
                           "TYPENO,ITEMNO,ITEMNAME,PRICE1", "3,1,'牛肉麵',120", "3,7,'紅茶',30",
                           "3,8,'豆花',30", "TABLECSV_MENUNOTE", "TYPENO,LISTNO,ITEMNAME",
                           "5,1,'綠茶'"})));
  // Only the item section counts: the type row 3 牛肉麵 and the note row 5 綠茶 mark nothing. 紅茶, 5/1
  // in the database, is under 3 in the file and so gets 3.
  EXPECT_EQ(shownRows, (QStringList{"3||麵食||TYPE", "3|1|牛肉麵|V|ITEM", "3|2|陽春麵||ITEM",
                                    "5||飲料||TYPE", "5|1|紅茶|3|ITEM", "5|2|綠茶||ITEM",
                                    "7||||TYPE", "7|1|孤兒||ITEM", kSeparator, "3||豆花||ERR"}));
}

// A cancelled choice and a missing file both return false with no message: only the two open-file
// prompts are asked.
TEST_P(MenuCheckTest, RefusedChoices) {
  // No file chosen, or one that does not exist: nothing more is asked.
  prompts->no();
  EXPECT_FALSE(window->ShowForm());
  prompts->answer(true, files.filePath("MenuItem_missing.txt"));
  EXPECT_FALSE(window->ShowForm());
  EXPECT_EQ(prompts->asked.size(), 2);

  struct Case {
    QString name;
    QStringList lines;
    QString message;
  };
  const Case cases[] = {
      {"Menu.txt", {"TYPENO,ITEMNAME", "3,'牛肉麵'"}, "選擇檔案錯誤"},
      {"StoreMenuItem.txt", {"TYPENO,ITEMNAME"}, "選擇檔案錯誤"},
      {"MenuItem.txt", {"TYPENO,ITEMNO,PRICE1", "3,1,0"}, "比對檔案的標題行缺少欄位 ITEMNAME"},
      {"DDMENU.txt", {"TABLECSV_MENUTYPE", "TYPENO,TYPENAME"}, "比對檔案中沒有菜式資料"},
  };
  // Each refusal is a message box of kind Sure without a cancel button, and the window is never
  // shown.
  for (const Case& k : cases) {
    EXPECT_FALSE(Check(Write(k.name, k.lines))) << k.name.toStdString();
    EXPECT_EQ(played, 0);
    const PromptRequest& told = prompts->asked.back();
    EXPECT_EQ(told.kind, PromptKind::Sure);
    EXPECT_TRUE(told.text.startsWith(k.message)) << told.text.toStdString();
    EXPECT_EQ(told.title, "訊息視窗");
    EXPECT_FALSE(told.askCancel);
  }
}

// Only MenuItem is emptied; the category rows left in MenuType do not keep the check from
// refusing.
TEST_P(MenuCheckTest, DatabaseWithoutMenu) {
  db->exec("DELETE FROM MenuItem");
  EXPECT_FALSE(Check(Write("MenuItem.txt", {"TYPENO,ITEMNAME", "3,'牛肉麵'"})));
  EXPECT_EQ(played, 0);
  EXPECT_EQ(prompts->lastText(), "未建立MENU");
}

// A query that fails is an error logged under InitForm, not a menu without rows: nothing is
// shown and "未建立MENU" is not said.
TEST_P(MenuCheckTest, AFailedQueryIsAnErrorNotAnEmptyMenu) {
  const struct {
    const char* table;
    const char* file;
  } cases[] = {{"MenuItem", "MenuItem.txt"}, {"MenuType", "MenuItem.txt"}, {"MenuNote", "MenuNote.txt"}};
  // The MenuType case uses an item file, so a failing category query also stops the item check.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    const QString path = Write(c.file, {"TYPENO,ITEMNAME,ITEMNOTE", "3,'牛肉麵','加辣'"});
    prompts->asked.clear();
    // The table is renamed away for one call and back at once, so the next case and TearDown find
    // it again.
    db->exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1_away").arg(c.table));
    EXPECT_FALSE(Check(path));
    db->exec(QStringLiteral("ALTER TABLE %1_away RENAME TO %1").arg(c.table));
    EXPECT_EQ(played, 0);
    EXPECT_EQ(prompts->errorRoutines(), QStringList{"fmCheckMenu_InitForm"});
    for (const PromptRequest& r : prompts->asked) EXPECT_NE(r.text, "未建立MENU");
  }
}

INSTANTIATE_TEST_SUITE_P(Db, MenuCheckTest, BothBackends, BackendParamName);
