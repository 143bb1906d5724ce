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

INSTANTIATE_TEST_SUITE_P(Db, MenuMergeFolderTest, BothBackends, BackendParamName);
