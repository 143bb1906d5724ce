// zrx0103 --gen-tc DATE --categories N,... on the menu of pc_files.sql: the options, the file
// byte for byte the one the button 類別更新 writes for the same choice, and the refusals.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "app/batch_export.h"
#include "app/command_line.h"
#include "common/status_line.h"
#include "pc_file_fixture.h"
#include "pricechange/price_change_page.h"
#include "support/batch_line.h"

TEST(TCFileCommandLineTest, Options) {
  // The second argument is the base for a relative folder, so "tc" becomes "/srv/tc". The category
  // list "5, 1,901,5" is trimmed and the repeated 5 dropped, leaving 5, 1, 901 in their first
  // order.
  const CommandLine cl = ParseCommandLine(
      {"--gen-tc", "2024-05-01", "--categories", "5, 1,901,5", "--folder", "tc", "--replace"}, "/srv");
  ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
  EXPECT_EQ(cl.exportKind, BatchExport::GenTC);
  EXPECT_EQ(cl.tcDate, QDate(2024, 5, 1));
  EXPECT_EQ(cl.categories, (QStringList{"5", "1", "901"}));
  EXPECT_EQ(cl.folder, "/srv/tc");
  EXPECT_TRUE(cl.replace);
  // Each case gives the arguments of a refused command line and a piece of the error text it must
  // produce.
  const struct {
    QStringList args;
    const char* error;
  } bad[] = {
      {{"--gen-tc", "2024-05-01"}, "--gen-tc needs --categories"},
      {{"--gen-tc"}, "請先指定變價日期"},
      {{"--gen-tc", "2024-05-01", "--categories", "1,x"}, "--categories needs category numbers"},
      {{"--gen-tc", "2024-05-01", "--categories", ","}, "--categories needs at least one"},
      {{"--gen-pc", "2024-05-01", "--categories", "1"}, "--categories is not an option of --gen-pc"},
  };
  // The error need only contain the expected text, and on a mismatch the full error is printed.
  for (const auto& b : bad)
    EXPECT_TRUE(ParseCommandLine(b.args).error.contains(QString::fromUtf8(b.error)))
        << ParseCommandLine(b.args).error.toStdString();
  EXPECT_TRUE(CommandLineHelp().contains("--gen-tc"));
}

namespace {

class TCFileBatchTest : public PCFileTest {
 protected:
  // RunBatchLine fills out and err with the run's standard output and error lines, and Run returns
  // its exit code.
  int Run(const QStringList& args) { return RunBatchLine(args, out, err); }
  QStringList out, err;
};

}  // namespace

TEST_P(TCFileBatchTest, WritesTheFileTheButtonWritesForTheSameChoice) {
  // Category 2 is marked deleted first, so the two files compared include a deleted category as
  // well as ordinary ones.
  db->exec("UPDATE MenuType SET TypeName = '*delete*' WHERE TypeNo = 2");
  // The button, categories 1, 2 (to be deleted) and 3 chosen.
  StatusLine status;
  PriceChangePage page(&status);
  page.SetupGrid();
  page.txtDateB->setText("2024/05/01");
  page.txtDir->setText(files.path());
  // The prompt answers on the button's behalf: it is confirmed, and the list of chosen categories
  // gives each one's number and name, here categories 1, 2 and 3.
  prompts->answer(true, "1", QVariant::fromValue(QVariantList{QStringList{"1", "麵食"}, QStringList{"2", "*delete*"},
                                                              QStringList{"3", "套餐"}}));
  page.cmdUpdateMenuType_Click();
  const QByteArray button = Bytes(Path("TC20240501.txt"));
  ASSERT_TRUE(button.startsWith("TABLECSV_MENUTYPE\r\n")) << status.text().toStdString();
  ASSERT_TRUE(button.contains("TABLECSV_MENUITEM"));

  QTemporaryDir other;
  // The command line names the categories as 3,2,1, the reverse of the button's choice, and the
  // file must still be the same bytes.
  EXPECT_EQ(Run({"--gen-tc", "2024-05-01", "--categories", "3,2,1", "--folder", other.path()}), kBatchOk)
      << err.join('\n').toStdString();
  EXPECT_TRUE(err.isEmpty()) << err.join('\n').toStdString();
  const QString path = QDir(other.path()).filePath("TC20240501.txt");
  // The first output line names the written file with the platform's separators.
  EXPECT_EQ(out.value(0), "產生類別更新檔:" + QDir::toNativeSeparators(path));
  EXPECT_EQ(Bytes(path), button);
}

TEST_P(TCFileBatchTest, RefusalsWriteNothing) {
  // An unknown category number (901) fails the whole run, and the message names it.
  EXPECT_EQ(Run({"--gen-tc", "2024-05-01", "--categories", "1,901", "--folder", files.path()}), kBatchFailed);
  EXPECT_EQ(err, QStringList{"沒有這些類別: 901; no TC file written"});
  // A folder that does not exist is refused.
  EXPECT_EQ(Run({"--gen-tc", "2024-05-01", "--categories", "1", "--folder", Path("missing")}), kBatchFailed);
  EXPECT_TRUE(err.value(0).startsWith("設定變價檔存放資料夾錯誤")) << err.value(0).toStdString();
  // After both refusals the folder holds no file at all.
  EXPECT_TRUE(QDir(files.path()).entryList(QDir::Files).isEmpty());

  // An existing file of the date is kept unless --replace is given.
  const QString path = WriteFile("TC20240501.txt", {"old"});
  const QByteArray old = Bytes(path);
  // Without --replace, an existing file for the same date fails the run and keeps its old bytes.
  EXPECT_EQ(Run({"--gen-tc", "2024-05-01", "--categories", "1", "--folder", files.path()}), kBatchFailed);
  EXPECT_TRUE(err.value(0).startsWith("已有類別更新檔: ")) << err.value(0).toStdString();
  EXPECT_EQ(Bytes(path), old);
  // With --replace, the old file is overwritten by a TC file that starts with the category
  // section.
  EXPECT_EQ(Run({"--gen-tc", "2024-05-01", "--categories", "1", "--folder", files.path(), "--replace"}), kBatchOk);
  EXPECT_TRUE(Bytes(path).startsWith("TABLECSV_MENUTYPE\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Db, TCFileBatchTest, BothBackends, BackendParamName);
