// The tab "轉出共用資料" of the main window: the folder chooser and the export button.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "common/status_line.h"
#include "common/text_file.h"
#include "db/adodb.h"
#include "distribution/shared_export_page.h"
#include "support/window_fixture.h"

namespace {

// Runs each test on the main window through WindowTest; `folder` is the export folder under the
// temporary program directory, which the tests expect the export to create.
class SharedExportPageTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // WindowTest::SetUp may skip the test or fail fatally, and `dir` cannot be relied on then, so
    // the folder is left unset.
    if (IsSkipped() || HasFatalFailure()) return;
    // The folder is not created here; NothingTickedStopsAfterTheFolderIsCreated depends on the
    // export making it.
    folder = dir->root() + QStringLiteral("/FTP/Update");
  }
  // The main window on the shared-export tab, its export folder set to `box`.
  std::unique_ptr<fmZRX0103> OpenTab(const QString& box) {
    auto w = OpenWindow();
    w->show();
    // SwitchTo returns the tab it reached, so a mismatch shows that the switch did not happen.
    EXPECT_EQ(SwitchTo(*w, fmZRX0103::TabSharedExport), fmZRX0103::TabSharedExport);
    // The box is read-only to the user, so the tests set its text directly instead of going
    // through the chooser.
    w->sharedExportPage->txtUpdateDir->setText(box);
    return w;
  }
  // Reads the folder that the page saved into xxPARAM under the ID UpdateDir.
  QString StoredParam() {
    return db->scalar(QStringLiteral("SELECT ParamValue FROM xxPARAM WHERE ParamID = 'UpdateDir'"));
  }

  QString folder;
};

TEST_P(SharedExportPageTest, ButtonsAreConnected) {
  auto w = OpenWindow();
  EXPECT_TRUE(w->sharedExportPage->cmdUpdateDir->isEnabled());
  EXPECT_TRUE(w->sharedExportPage->cmdExportSharedData->isEnabled());
  EXPECT_TRUE(w->sharedExportPage->txtUpdateDir->isReadOnly());
}

TEST_P(SharedExportPageTest, ExportWritesTheFileAndSaysSo) {
  auto w = OpenTab(folder);
  SharedExportPage* page = w->sharedExportPage;
  // Only codes and materials are ticked, so the file gets MATLIST and xxCODE sections and no
  // MENUTYPE section.
  page->chkAddxxCode->setChecked(true);
  page->chkAddMatList->setChecked(true);
  page->cmdExportSharedData->click();

  EXPECT_EQ(w->elaMsg->text(), QStringLiteral("轉出完成"));
  EXPECT_TRUE(w->isEnabled());
  EXPECT_EQ(w->tabPage->currentIndex(), fmZRX0103::TabSharedExport);
  QStringList lines;
  QString error;
  ASSERT_TRUE(ReadStoreFile(folder + QStringLiteral("/StoreMenu.txt"), lines, &error))
      << error.toStdString();
  EXPECT_TRUE(lines.value(0).startsWith(QLatin1String("FILEDATE_")));
  EXPECT_TRUE(lines.contains(QStringLiteral("TABLECSV_MATLIST")));
  EXPECT_TRUE(lines.contains(QStringLiteral("TABLECSV_xxCODE")));
  EXPECT_FALSE(lines.contains(QStringLiteral("TABLECSV_MENUTYPE")));
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(SharedExportPageTest, NoFolderSendsTheUserToTheItemTab) {
  // Two spaces count as no folder, and the page then moves to the item tab instead of staying on
  // this one.
  auto w = OpenTab(QStringLiteral("  "));
  w->sharedExportPage->chkAddMenu->setChecked(true);
  w->sharedExportPage->cmdExportSharedData->click();
  EXPECT_EQ(w->elaMsg->text(), QStringLiteral("未設定存放目錄的位置"));
  EXPECT_EQ(w->tabPage->currentIndex(), fmZRX0103::TabItem);
  EXPECT_TRUE(w->isEnabled());
}

// With no type ticked the folder is still created, but StoreMenu.txt is not written.
TEST_P(SharedExportPageTest, NothingTickedStopsAfterTheFolderIsCreated) {
  auto w = OpenTab(folder);
  w->sharedExportPage->cmdExportSharedData->click();
  EXPECT_EQ(w->elaMsg->text(), QStringLiteral("請勾選要轉出的資料類型"));
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/StoreMenu.txt")));
  EXPECT_EQ(w->tabPage->currentIndex(), fmZRX0103::TabSharedExport);
}

TEST_P(SharedExportPageTest, DatabaseErrorIsLoggedAndTheWindowComesBack) {
  auto w = OpenTab(folder);
  ASSERT_EQ(ErrorBoxes(), 0);
  // Dropping xxCODE makes the export's read fail, which must give exactly one error box, an entry
  // in the error log and a window that is enabled again.
  db->exec(QStringLiteral("DROP TABLE xxCODE"));
  w->sharedExportPage->chkAddxxCode->setChecked(true);
  w->sharedExportPage->cmdExportSharedData->click();

  ASSERT_EQ(ErrorBoxes(), 1);
  EXPECT_TRUE(dir->readErr().contains(QStringLiteral("fmZRX0103_cmdExportSharedData_Click")));
  EXPECT_NE(w->elaMsg->text(), QStringLiteral("轉出完成"));
  EXPECT_FALSE(w->elaMsg->text().isEmpty());
  EXPECT_TRUE(w->isEnabled());
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/StoreMenu.txt")));
}

TEST_P(SharedExportPageTest, ChosenFolderBecomesTheUpdateDirParameter) {
  auto w = OpenTab(QString());
  // The scripted chooser returns `folder`; the click must store it both in the box and in the
  // parameter row.
  prompts->answer(true, folder);
  w->sharedExportPage->cmdUpdateDir_Click();
  ASSERT_FALSE(prompts->asked.isEmpty());
  EXPECT_EQ(prompts->asked.back().kind, PromptKind::Folder);
  EXPECT_EQ(w->sharedExportPage->txtUpdateDir->text(), folder);
  EXPECT_EQ(StoredParam(), folder);

  // A cancelled chooser leaves the box as it was; its text stays the parameter.
  const QString other = dir->root() + QStringLiteral("/Other");
  // The parameter is changed without the page knowing; after the cancelled chooser it reads
  // `folder` again, as the box still says.
  SetParamValue(QStringLiteral("UpdateDir"), other);
  prompts->answer(false);
  w->sharedExportPage->cmdUpdateDir_Click();
  EXPECT_EQ(w->sharedExportPage->txtUpdateDir->text(), folder);
  EXPECT_EQ(StoredParam(), folder);
}

TEST_P(SharedExportPageTest, CancelledChooserOnAnEmptyBoxStoresNothing) {
  auto w = OpenTab(QString());
  prompts->answer(false);
  w->sharedExportPage->cmdUpdateDir_Click();
  EXPECT_TRUE(w->sharedExportPage->txtUpdateDir->text().isEmpty());
  // With an empty box and a cancelled chooser, no UpdateDir row is created at all.
  EXPECT_EQ(db->count(QStringLiteral("SELECT COUNT(*) FROM xxPARAM WHERE ParamID = 'UpdateDir'")), 0);
}

// Each test runs once for each backend in BothBackends.
INSTANTIATE_TEST_SUITE_P(Db, SharedExportPageTest, BothBackends, BackendParamName);

}  // namespace
