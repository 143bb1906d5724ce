// The whole menu merge of a folder on both back ends: the two-file check, the final messages,
// error files of an earlier merge, merging the same files twice, and a file that fails while
// the others are merged.
#include "distribution/menu_merge.h"
#include "menu_merge_fixture.h"

namespace {

const QString kMissing = QStringLiteral("所指定的目錄中,要有MenuType.txt及MenuItem.txt二個檔案");
const QString kDone = QStringLiteral("合併MENU完成");
const QString kErrors = QStringLiteral("合併MENU時,有錯誤資料,請檢查");

}  // namespace

using MenuMergeFolderTest = MenuMergeTest;

TEST_P(MenuMergeFolderTest, NeedsTheCategoryAndItemFiles) {
  const QStringList menu = Menu();
  const struct {
    const char* what;
    QStringList files;
  } cases[] = {
      {"an empty folder", {}},
      {"MenuType.txt only", {"MenuType.txt"}},
      {"MenuItem.txt and MenuNote.txt", {"MenuItem.txt", "MenuNote.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir folder;
    for (const QString& name : c.files) {
      QFile f(QDir(folder.path()).filePath(name));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("TypeNo,TypeName,ItemNo,ItemName,ListNo,ItemNote\r\n7,'x',1,'y',1,'z'\r\n");
    }
    const MenuMergeResult r = MergeMenuFolder(folder.path());
    EXPECT_TRUE(r.missingFiles);
    EXPECT_EQ(r.message, kMissing);
    EXPECT_FALSE(r.complete());
    EXPECT_TRUE(r.files.isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), c.files);
  }
  EXPECT_EQ(Menu(), menu);
}

TEST_P(MenuMergeFolderTest, MergesAndSaysSo) {
  Write("MenuType.txt", {"TypeNo,TypeName", "3,'麵食'", "8,'點心'"});
  Write("MenuItem.txt", {"TypeNo,ItemNo,ItemName", "8,1,'蛋塔'", "3,5,'炒麵'"});
  // Error files of an earlier merge go, MenuNote_Err.txt too although MenuNote.txt is missing.
  for (const char* e : {"MenuType_Err.txt", "MenuItem_Err.txt", "MenuNote_Err.txt"}) Write(e, {"old"});
  int steps = 0;
  const MenuMergeResult r = MergeMenuFolder(files.path(), [&] { ++steps; });
  EXPECT_EQ(r.message, kDone);
  EXPECT_TRUE(r.complete());
  EXPECT_FALSE(r.errorFiles);
  ASSERT_EQ(r.files.size(), 2);
  EXPECT_EQ(r.files[0].skipped, 1);
  EXPECT_EQ(r.files[0].inserted, 1);
  EXPECT_EQ(r.files[1].inserted, 2);
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), (QStringList{"MenuItem.txt", "MenuType.txt"}));
  EXPECT_EQ(Rows("select TypeNo, ItemNo, ItemName from MenuItem where RNo > 4 order by RNo"),
            (QStringList{"8|1|蛋塔", "3|13|炒麵"}));
}

// The menu of another store: category 3 is known under the same name, 5 under another one.
TEST_P(MenuMergeFolderTest, ClashesGoToTheErrorFilesAndASecondMergeAddsNothing) {
  const QStringList types{"TypeNo,TypeName", "3,'麵食'", "5,'果汁'", "8,'點心'"};
  const QStringList items{"TypeNo,ItemNo,ItemName", "3,5,'炒麵'", "5,1,'柳橙汁'", "8,1,'蛋塔'",
                          "3,1,'牛肉麵'"};
  const QStringList notes{"TypeNo,ListNo,ItemNote", "5,1,'去冰'", "3,2,'不要蔥'", "8,1,'熱的'"};
  Write("MenuType.txt", types);
  Write("MenuItem.txt", items);
  Write("MenuNote.txt", notes);

  MenuMergeResult r = MergeMenuFolder(files.path());
  EXPECT_EQ(r.message, kErrors);
  EXPECT_TRUE(r.errorFiles);
  EXPECT_FALSE(r.complete());
  EXPECT_EQ(Lines("MenuType_Err.txt"), QStringList{"5,'果汁'"});
  EXPECT_EQ(Lines("MenuItem_Err.txt"), (QStringList{"5,1,'柳橙汁'", "3,1,'牛肉麵'"}));
  EXPECT_EQ(Lines("MenuNote_Err.txt"), QStringList{"5,1,'去冰'"});
  const QStringList merged = Menu();
  EXPECT_TRUE(merged.contains("8|點心"));
  EXPECT_TRUE(merged.contains("3|13|炒麵"));
  EXPECT_TRUE(merged.contains("8|1|蛋塔"));
  EXPECT_TRUE(merged.contains("3|2|不要蔥"));
  EXPECT_TRUE(merged.contains("8|1|熱的"));
  EXPECT_TRUE(merged.contains("5|飲料"));
  EXPECT_FALSE(merged.contains("5|果汁"));

  r = MergeMenuFolder(files.path());
  EXPECT_EQ(r.message, kErrors);
  EXPECT_EQ(Menu(), merged);
  EXPECT_EQ(Lines("MenuType_Err.txt"), QStringList{"5,'果汁'"});
  EXPECT_EQ(Lines("MenuItem_Err.txt"), items.mid(1));
  EXPECT_EQ(Lines("MenuNote_Err.txt"), notes.mid(1));
}

// A file that fails is told in the final message; the files before and after it are merged.
TEST_P(MenuMergeFolderTest, AFailedFileIsToldAndTheOthersAreMerged) {
  db->exec("CREATE UNIQUE INDEX ux_merge_test ON MenuItem (ItemCode)");
  Write("MenuType.txt", {"TypeNo,TypeName", "8,'點心'"});
  Write("MenuItem.txt", {"TypeNo,ItemNo,ItemName,ItemCode", "8,1,'蛋塔','A1'", "8,2,'酥餅','A1'"});
  Write("MenuNote.txt", {"TypeNo,ListNo,ItemNote,Bogus", "8,1,'熱的',1"});
  const MenuMergeResult r = MergeMenuFolder(files.path());
  EXPECT_EQ(r.message, kErrors + QStringLiteral("\r\n") + r.files.value(1).failure +
                           QStringLiteral("\r\n") + QStringLiteral("MenuNote.txt 欄位名稱錯誤: Bogus"));
  EXPECT_TRUE(r.files.value(1).failure.startsWith(QStringLiteral("MenuItem.txt 合併失敗,此檔案的資料均未合併")));
  EXPECT_EQ(Rows("select TypeName from MenuType where TypeNo = 8"), QStringList{"點心"});
  EXPECT_EQ(Rows("select count(*) from MenuItem where TypeNo = 8"), QStringList{"0"});
  EXPECT_EQ(Lines("MenuItem_Err.txt"), (QStringList{"8,1,'蛋塔','A1'", "8,2,'酥餅','A1'"}));
  EXPECT_EQ(Lines("MenuType_Err.txt"), QStringList{"<none>"});
  EXPECT_EQ(Lines("MenuNote_Err.txt"), QStringList{"<none>"});
}

// A category file that was refused or rolled back merged none of its categories: which
// category an item or note means cannot be told, so all of them are refused with the reason
// (today's category 5 is 飲料, the file's 5 is 果汁; category 40 exists nowhere).
TEST_P(MenuMergeFolderTest, ItemsAndNotesOfACategoryFileNotMergedAreRefused) {
  const struct {
    const char* what;
    QStringList types;
    const char* index;  // created first: makes the category file fail in the database
  } cases[] = {
      {"a column the table lacks", {"TypeNo,TypeName,Bogus", "5,'果汁',1", "40,'新類別',1"}, nullptr},
      {"rolled back", {"TypeNo,TypeName", "40,'重複'", "41,'重複'"},
       "CREATE UNIQUE INDEX ux_merge_type ON MenuType (TypeName)"},
  };
  const QStringList items{"TypeNo,ItemNo,ItemName", "5,1,'柳橙汁'", "40,1,'新品'", "3,1,'炒麵'"};
  const QStringList notes{"TypeNo,ListNo,ItemNote", "5,2,'去冰'", "40,1,'加蔥'"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.index) db->exec(c.index);
    const QStringList menu = Menu();
    Write("MenuType.txt", c.types);
    Write("MenuItem.txt", items);
    Write("MenuNote.txt", notes);
    const MenuMergeResult r = MergeMenuFolder(files.path());
    ASSERT_EQ(r.files.size(), 3);
    EXPECT_FALSE(r.files[0].merged);
    EXPECT_TRUE(r.message.startsWith(kErrors + "\r\n" + r.files[0].failure)) << r.message.toStdString();
    EXPECT_EQ(r.files[1].reasons, (QStringList{"第 2 行: 類別檔未合併", "第 3 行: 類別檔未合併",
                                               "第 4 行: 類別檔未合併"}));
    EXPECT_EQ(r.files[2].reasons, (QStringList{"第 2 行: 類別檔未合併", "第 3 行: 類別檔未合併"}));
    EXPECT_EQ(Lines("MenuItem_Err.txt"), items.mid(1));
    EXPECT_EQ(Lines("MenuNote_Err.txt"), notes.mid(1));
    EXPECT_EQ(Menu(), menu);
  }
}

// Items and notes of a category line that was refused (here: its name is too long) find no
// category in the menu and are refused; those of merged categories go in.
TEST_P(MenuMergeFolderTest, ItemsOfARefusedCategoryLineAreRefused) {
  Write("MenuType.txt", {"TypeNo,TypeName", "40,'" + QString(41, QChar(0x9EB5)) + "'", "41,'湯品'"});
  Write("MenuItem.txt", {"TypeNo,ItemNo,ItemName", "40,1,'長品'", "41,1,'濃湯'"});
  Write("MenuNote.txt", {"TypeNo,ListNo,ItemNote", "40,1,'加蔥'", "41,1,'加辣'"});
  const MenuMergeResult r = MergeMenuFolder(files.path());
  ASSERT_EQ(r.files.size(), 3);
  EXPECT_EQ(r.files[1].reasons, QStringList{"第 2 行: 類別 40 不在總部MENU中"});
  EXPECT_EQ(r.files[2].reasons, QStringList{"第 2 行: 類別 40 不在總部MENU中"});
  EXPECT_EQ(Rows("select TypeNo, ItemName from MenuItem where TypeNo >= 40"), QStringList{"41|濃湯"});
  EXPECT_EQ(Rows("select TypeNo, ItemNote from MenuNote where TypeNo >= 40"), QStringList{"41|加辣"});
  // The window's box says where the error files went and why.
  const QString report = r.report();
  EXPECT_TRUE(report.startsWith(kErrors + "\r\n\r\nMenuType.txt: 1 筆錯誤資料已寫入 " +
                                QDir::toNativeSeparators(Path("MenuType_Err.txt")) + "\r\n  第 2 行: TYPENAME 超過 40 個字"))
      << report.toStdString();
  EXPECT_TRUE(report.contains("MenuItem.txt: 1 筆錯誤資料已寫入 " +
                              QDir::toNativeSeparators(Path("MenuItem_Err.txt")) +
                              "\r\n  第 2 行: 類別 40 不在總部MENU中"))
      << report.toStdString();
}

// Files from a Windows PC may be named in any letter case; two files of one name in
// different case cannot be told apart and nothing is merged.
TEST_P(MenuMergeFolderTest, FindsTheFilesWhateverTheCaseOfTheirNames) {
  Write("MENUTYPE.TXT", {"TypeNo,TypeName", "8,'點心'"});
  Write("menuitem.txt", {"TypeNo,ItemNo,ItemName", "8,1,'蛋塔'", "3,1,'牛肉麵'"});
  Write("MenuNote.TXT", {"TypeNo,ListNo,ItemNote", "8,1,'熱的'"});
  Write("MENUITEM_ERR.TXT", {"left from an earlier merge"});
  MenuMergeResult r = MergeMenuFolder(files.path());
  ASSERT_EQ(r.files.size(), 3);
  EXPECT_FALSE(r.missingFiles);
  EXPECT_EQ(r.files[0].inserted + r.files[1].inserted + r.files[2].inserted, 3);
  EXPECT_EQ(QDir(files.path()).entryList(QDir::Files, QDir::Name),
            (QStringList{"MENUTYPE.TXT", "MenuNote.TXT", "menuitem.txt", "menuitem_Err.txt"}));
  EXPECT_EQ(Lines("menuitem_Err.txt"), QStringList{"3,1,'牛肉麵'"});

  const QStringList menu = Menu();
  Write("MenuType.txt", {"TypeNo,TypeName", "9,'湯品'"});
  r = MergeMenuFolder(files.path());
  EXPECT_TRUE(r.missingFiles);
  EXPECT_TRUE(r.files.isEmpty());
  EXPECT_EQ(r.message, QStringLiteral("所指定的目錄中,同一個檔案有大小寫不同的多個名稱,請只留一個: ") +
                           "MENUTYPE.TXT, MenuType.txt");
  EXPECT_EQ(Menu(), menu);
}

INSTANTIATE_TEST_SUITE_P(Db, MenuMergeFolderTest, BothBackends, BackendParamName);
