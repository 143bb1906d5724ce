// zrx0103 --export-ss --preview [--preview-detail FILE] on the small chain: the options, one line
// per store, the detail file, the exit codes, and no SS file written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/batch_export.h"
#include "app/command_line.h"
#include "distribution/ss_chain.h"
#include "distribution/ss_export.h"

namespace {

// Tomorrow satisfies the export's rule that the use date is not before today, and the expected
// file names are built from this same date.
const QDate kUseDate = QDate::currentDate().addDays(1);
const QString kDate = kUseDate.toString("yyyy-MM-dd");

// Every run gets the use date and the chain's FTP root appended, so each test passes only the
// options it is about.
class SSPreviewCommandLine : public SSChainCommandLine {
 protected:
  // The run for the use date on the chain's FTP root.
  int Run(QStringList args) {
    args << "--date" << kDate << "--ftp-root" << chain->ftpRoot();
    return SSChainCommandLine::Run(args);
  }
  QString Detail() const { return out.filePath("detail.csv"); }
};

}  // namespace

TEST(SSPreviewOptions, BelongToTheSSExport) {
  // A relative --preview-detail path is resolved against the start directory given here: d.csv
  // becomes /srv/start/d.csv.
  const CommandLine cl = ParseCommandLine(
      {"--export-ss", "--all-stores", "--preview", "--preview-detail", "d.csv"}, "/srv/start");
  ASSERT_TRUE(cl.error.isEmpty()) << cl.error.toStdString();
  EXPECT_TRUE(cl.preview);
  EXPECT_EQ(cl.previewDetail, "/srv/start/d.csv");
  const struct {
    QStringList args;
    const char* error;
  } bad[] = {
      {{"--export-ss", "--all-stores", "--preview-detail", "d.csv"}, "--preview-detail belongs to --export-ss --preview"},
      {{"--export-xx", "--all-stores", "--preview"}, "--preview is not an option of --export-xx"},
      {{"--export-ss", "--all-stores", "--preview", "--preview-detail"}, "--preview-detail needs a file"},
  };
  // Each bad combination must fail parsing with a message containing the given text.
  for (const auto& b : bad)
    EXPECT_TRUE(ParseCommandLine(b.args).error.contains(QString::fromUtf8(b.error)))
        << ParseCommandLine(b.args).error.toStdString();
  EXPECT_TRUE(CommandLineHelp().contains("--preview-detail FILE"));
}

TEST_P(SSPreviewCommandLine, OneLinePerStoreAndEveryChangeInTheDetailFile) {
  // A real export first, so A01 has an earlier file; B01 is left without one.
  ASSERT_EQ(Run({"--export-ss", "--stores", "A01"}), kBatchOk) << stderrLines.join('\n').toStdString();
  const QStringList exported = FilesBelow(chain->ftpRoot());
  chain->db->exec("UPDATE MenuItem SET Price1 = 35 WHERE ItemName = '紅茶'");
  chain->db->exec("UPDATE MenuType SET TypeName = '飲品' WHERE TypeNo = 2");

  EXPECT_EQ(Run({"--export-ss", "--stores", "A01,B01", "--preview", "--preview-detail", Detail()}), kBatchOk)
      << stderrLines.join('\n').toStdString();
  EXPECT_TRUE(stderrLines.isEmpty()) << stderrLines.join('\n').toStdString();
  // Four lines are expected: one per store, the summary, and the path of the detail file.
  ASSERT_EQ(stdoutLines.size(), 4) << stdoutLines.join('\n').toStdString();
  EXPECT_TRUE(stdoutLines[0].startsWith("[1/2] A01: 有異動, 類別 +0 -0 ~1, 單品 +0 -0 ~1,"))
      << stdoutLines[0].toStdString();
  EXPECT_EQ(stdoutLines[1], "[2/2] B01: 無上次轉出檔案, " + SSFileName(kUseDate, "B01") + " 的內容全部為新增");
  EXPECT_TRUE(stdoutLines[2].startsWith("SS preview: 2 stores, 1 with changes, 0 unchanged, 1 without an "
                                        "earlier file, 0 failed"))
      << stdoutLines[2].toStdString();
  EXPECT_EQ(stdoutLines[3], "written: " + QDir::toNativeSeparators(Detail()));
  // The FTP root must match the listing taken after the real export, byte for byte in names.
  EXPECT_EQ(FilesBelow(chain->ftpRoot()), exported);  // no SS file, no copy

  ASSERT_TRUE(QFile::exists(Detail()));
  // Lines follow section order (MENUTYPE before MENUITEM), each prefixed with the store. The final
  // empty string is what follows the file's last line break.
  EXPECT_EQ(CsvLines(Detail()),
            (QStringList{"分店別,區段,種類,異動,類別,編號,名稱,欄位,原值,新值",
                         "A01,MENUTYPE,類別,修改,2,,飲品,TypeName,飲料,飲品",
                         "A01,MENUITEM,單品,修改,2,1,紅茶,Price1,30,35", ""}));
}

TEST_P(SSPreviewCommandLine, AStoreThatFailsEndsWithExitCodeOneAndNoDetailFile) {
  // A02's database does not exist: with the codes of the store databases its file cannot be
  // composed, as in the export.
  EXPECT_EQ(Run({"--export-ss", "--stores", "A01,A02", "--code", "--preview", "--preview-detail", Detail()}),
            kBatchFailed);
  EXPECT_TRUE(stdoutLines.join('\n').contains("[1/2] A01: 無上次轉出檔案")) << stdoutLines.join('\n').toStdString();
  EXPECT_TRUE(stdoutLines.join('\n').contains("[2/2] A02: 失敗: ")) << stdoutLines.join('\n').toStdString();
  EXPECT_TRUE(stderrLines.join('\n').contains("the detail file was not written, a store failed"))
      << stderrLines.join('\n').toStdString();
  EXPECT_FALSE(QFile::exists(Detail()));
  // The output folder stays empty, hidden files included, so no partial detail file is left
  // behind.
  EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  // No real export runs in this test, so the preview must leave the FTP root empty.
  EXPECT_TRUE(FilesBelow(chain->ftpRoot()).isEmpty());

  // The export's checks come first: a store the list does not hold.
  EXPECT_EQ(Run({"--export-ss", "--stores", "Z99", "--preview"}), kBatchFailed);
  EXPECT_EQ(stderrLines, QStringList{"not in the store list: Z99"});
  EXPECT_TRUE(stdoutLines.isEmpty());
}

// Each test runs once per database backend.
INSTANTIATE_TEST_SUITE_P(Db, SSPreviewCommandLine, BothBackends, BackendParamName);
