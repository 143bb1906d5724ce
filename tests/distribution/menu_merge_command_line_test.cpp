// The menu merge on the command line: the option, and runs without a window (summary on
// stdout, refused lines and failures on stderr, the exit code).
#include "app/batch_export.h"
#include "app/command_line.h"
#include "common/big5.h"
#include "distribution/menu_merge.h"
#include "menu_merge_fixture.h"
#include "support/batch_line.h"

// ParseCommandLine resolves a relative folder against its second argument, so "in/menu" from
// "/srv/start" becomes "/srv/start/in/menu". In the second bad case, "--dev" directly after
// --merge-menu is not taken as the folder, so it gives the same error as having no argument at
// all.
TEST(MenuMergeCommandLineTest, OptionOfTheMenuMerge) {
  const CommandLine cl = ParseCommandLine({"--merge-menu", "in/menu", "--dev"}, "/srv/start");
  ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
  EXPECT_EQ(cl.exportKind, BatchExport::MergeMenu);
  EXPECT_EQ(cl.mergeFolder, "/srv/start/in/menu");
  EXPECT_TRUE(cl.dev);
  // An absolute folder is kept exactly as written.
  EXPECT_EQ(ParseCommandLine({"--merge-menu", "/x"}).mergeFolder, "/x");
  const struct {
    QStringList args;
    const char* error;
  } bad[] = {
      {{"--merge-menu"}, "--merge-menu needs a folder"},
      {{"--merge-menu", "--dev"}, "--merge-menu needs a folder"},
      {{"--merge-menu", "/x", "--load-tc", "a.txt"}, "choose one export"},
      {{"--merge-menu", "/x", "--stores", "A01"}, "--stores is not an option of --merge-menu"},
      {{"--merge-menu", "/x", "--folder", "/y"}, "--folder is not an option of --merge-menu"},
  };
  // Each bad case only needs its phrase to appear somewhere in the error, so the message may say
  // more. The trace names the argument list of a failing case.
  for (const auto& b : bad) {
    SCOPED_TRACE(b.args.join(' ').toStdString());
    EXPECT_TRUE(ParseCommandLine(b.args).error.contains(QString::fromUtf8(b.error)))
        << ParseCommandLine(b.args).error.toStdString();
  }
  EXPECT_TRUE(CommandLineHelp().contains("--merge-menu FOLDER"));
}

namespace {

// Run passes the arguments to RunBatchLine, which fills out and err with the stdout and stderr
// lines. Later expectations compare whole lists after a second Run, so each list holds the lines
// of one run only.
class MenuMergeBatchTest : public MenuMergeTest {
 protected:
  int Run(const QStringList& args) { return RunBatchLine(args, out, err); }
  QStringList out, err;
};

}  // namespace

// On the second run the category line has the same number and name, so it counts as "already
// there". The item 蛋塔 is now in category 8, so its line is refused. That single refusal makes the
// exit code kBatchFailed.
TEST_P(MenuMergeBatchTest, MergesTheFolderAndExitsNonZeroWhenALineIsRefused) {
  Write("MenuType.txt", {"TypeNo,TypeName", "8,'點心'"});
  Write("MenuItem.txt", {"TypeNo,ItemNo,ItemName", "8,1,'蛋塔'"});
  EXPECT_EQ(Run({"--merge-menu", files.path()}), kBatchOk) << err.join('\n').toStdString();
  EXPECT_TRUE(err.isEmpty()) << err.join('\n').toStdString();
  EXPECT_EQ(out, (QStringList{"MenuType.txt: 1 inserted, 0 already there, 0 refused",
                              "MenuItem.txt: 1 inserted, 0 already there, 0 refused", "合併MENU完成"}));

  EXPECT_EQ(Run({"--merge-menu", files.path()}), kBatchFailed);
  EXPECT_EQ(out, (QStringList{"MenuType.txt: 0 inserted, 1 already there, 0 refused",
                              "MenuItem.txt: 0 inserted, 0 already there, 1 refused",
                              "合併MENU時,有錯誤資料,請檢查"}));
  EXPECT_EQ(err, (QStringList{"MenuItem.txt 第 2 行: 類別 8 已有品項 蛋塔",
                              "MenuItem.txt: 1 lines refused, see " +
                                  QDir::toNativeSeparators(Path("MenuItem_Err.txt"))}));
}

// Rare characters of the user-defined areas (FA40 is U+E000, 8E40 U+E311, as the stores'
// systems read them) are merged, and a refused line reaches its error file with the bytes it
// had: A2CC, one of two codes of 十, is not written back as the other one (A451).
TEST_P(MenuMergeBatchTest, RareCharactersAreMergedAndRefusedLinesKeepTheirBytes) {
  // Fails the test when a character has no Big5 code, so the bytes below are never silently
  // incomplete.
  const auto big5 = [](const QString& text) {
    QByteArray bytes;
    EXPECT_TRUE(ToBig5(text, bytes)) << text.toStdString();
    return bytes;
  };
  const auto writeBytes = [&](const QString& name, const QByteArray& bytes) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  };
  // The item lines are kept as one byte array so the error file of the second run can be compared
  // with them byte for byte. Both lines are refused then, because each name is already in category
  // 8.
  const QByteArray itemLines = "8,1,'\x8E\x40" + big5("蛋塔") + "'\r\n" +
                               "8,2,'\xA2\xCC" + big5("全") + "'\r\n";
  writeBytes("MenuType.txt", "TypeNo,TypeName\r\n8,'\xFA\x40" + big5("記點心") + "'\r\n");
  writeBytes("MenuItem.txt", "TypeNo,ItemNo,ItemName\r\n" + itemLines);
  EXPECT_EQ(Run({"--merge-menu", files.path()}), kBatchOk) << err.join('\n').toStdString();
  EXPECT_EQ(Rows("select TypeName from MenuType where TypeNo = 8"), QStringList{"\uE000記點心"});
  EXPECT_EQ(Rows("select ItemNo, ItemName from MenuItem where TypeNo = 8 order by ItemNo"),
            (QStringList{"1|\uE311蛋塔", "2|十全"}));

  EXPECT_EQ(Run({"--merge-menu", files.path()}), kBatchFailed);
  QFile errFile(Path("MenuItem_Err.txt"));
  ASSERT_TRUE(errFile.open(QIODevice::ReadOnly));
  // Comparing hex dumps shows which byte differs when the written bytes are not the ones read.
  EXPECT_EQ(errFile.readAll().toHex(' '), itemLines.toHex(' '));
}

// Failures come in three steps: the folder does not exist, MenuItem.txt is missing (nothing at all
// on stdout), and MenuItem.txt lacks a required column.
TEST_P(MenuMergeBatchTest, FailuresAreToldOnStderr) {
  EXPECT_EQ(Run({"--merge-menu", Path("missing")}), kBatchFailed);
  EXPECT_TRUE(err.value(0).contains("does not exist; nothing merged")) << err.join('\n').toStdString();

  Write("MenuType.txt", {"TypeNo,TypeName", "8,'點心'"});
  EXPECT_EQ(Run({"--merge-menu", files.path()}), kBatchFailed);
  EXPECT_EQ(err, QStringList{"所指定的目錄中,要有MenuType.txt及MenuItem.txt二個檔案: " +
                             QDir::toNativeSeparators(files.path())});
  EXPECT_TRUE(out.isEmpty());

  Write("MenuItem.txt", {"TypeNo,ItemName", "8,'蛋塔'"});
  EXPECT_EQ(Run({"--merge-menu", files.path()}), kBatchFailed);
  // The second stdout line, because MenuType.txt is merged and summarised first. The final line
  // appends the file's failure to the error message.
  EXPECT_EQ(out.value(1), "MenuItem.txt: not merged");
  EXPECT_TRUE(err.contains("MenuItem.txt 缺少欄位: ITEMNO")) << err.join('\n').toStdString();
  EXPECT_EQ(out.last(), "合併MENU時,有錯誤資料,請檢查 MenuItem.txt 缺少欄位: ITEMNO");
}

// Each test runs once for every value of BothBackends, named by BackendParamName.
INSTANTIATE_TEST_SUITE_P(Db, MenuMergeBatchTest, BothBackends, BackendParamName);
