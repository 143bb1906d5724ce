// The button 合併MENU of the tab "轉出分店SS檔": the folder chooser, the merge and its final
// message, offscreen on the main window.
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/text_file.h"
#include "ss_tab_fixture.h"

namespace {

class MenuMergeButton : public SSTabTest {
 protected:
  void Write(const QString& name, const QStringList& lines) {
    QString error;
    EXPECT_TRUE(WriteStoreFile(QDir(folder.path()).filePath(name), lines, &error)) << error.toStdString();
  }
  // Clicks the button choosing the folder (cancelled when folderPath is empty); the texts of
  // the confirmation windows shown.
  QStringList Click(const QString& folderPath) {
    prompts->asked.clear();
    prompts->answer(!folderPath.isEmpty(), folderPath);
    page->cmdAddMenu->click();
    QStringList shown;
    for (const PromptRequest& r : prompts->asked) {
      if (r.kind == PromptKind::Folder) EXPECT_EQ(r.title, QStringLiteral("選擇轉入檔案目錄"));
      if (r.kind == PromptKind::Sure) {
        EXPECT_EQ(r.title, QStringLiteral("訊息視窗"));
        EXPECT_FALSE(r.askCancel);
        shown << r.text;
      }
    }
    EXPECT_TRUE(w->isEnabled());
    return shown;
  }

  QTemporaryDir folder;
};

}  // namespace

TEST_P(MenuMergeButton, ChoosesTheFolderMergesAndShowsTheFinalMessage) {
  const int types = db->count("select count(*) from MenuType");
  EXPECT_EQ(Click(QString()), QStringList{});
  EXPECT_EQ(prompts->asked.size(), 1);

  Write("MenuType.txt", {"TypeNo,TypeName", "77,'甜點'"});
  EXPECT_EQ(Click(folder.path()),
            QStringList{"所指定的目錄中,要有MenuType.txt及MenuItem.txt二個檔案"});
  EXPECT_EQ(db->count("select count(*) from MenuType"), types);

  Write("MenuItem.txt", {"TypeNo,ItemNo,ItemName", "77,1,'布丁'"});
  EXPECT_EQ(Click(folder.path()), QStringList{"合併MENU完成"});
  EXPECT_EQ(db->scalar("select ItemName from MenuItem where TypeNo = 77"), "布丁");

  // The box names the error file and why its line was refused.
  EXPECT_EQ(Click(folder.path()),
            QStringList{"合併MENU時,有錯誤資料,請檢查\r\n\r\nMenuItem.txt: 1 筆錯誤資料已寫入 " +
                        QDir::toNativeSeparators(QDir(folder.path()).filePath("MenuItem_Err.txt")) +
                        "\r\n  第 2 行: 類別 77 已有品項 布丁"});
  EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath("MenuItem_Err.txt")));
  EXPECT_EQ(db->count("select count(*) from MenuType"), types + 1);
}

INSTANTIATE_TEST_SUITE_P(Db, MenuMergeButton, BothBackends, BackendParamName);
