// The button 預覽異動 of the tab "轉出分店SS檔": the export's checks, the window it opens for
// the selected stores (modal, one at a time), and that it writes nothing into the export folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "common/dates.h"
#include "common/status_line.h"
#include "distribution/fm_ss_preview.h"
#include "distribution/ss_chain.h"
#include "distribution/ss_export.h"
#include "ss_tab_fixture.h"

namespace {

class SSPreviewTab : public SSRunTabTest {};

}  // namespace

// A01 is exported first, so the preview shows it as unchanged (未異動) and A02 as having no earlier
// file. The window opens application-modal with its run already finished, and nothing new appears
// under the FTP root.
TEST_P(SSPreviewTab, OpensTheWindowForTheSelectedStoresAndWritesNothing) {
  ASSERT_TRUE(page->cmdPreviewSS->isEnabled());
  EXPECT_EQ(page->cmdPreviewSS->text(), "預覽異動");
  Select({"A01"});
  page->cmdExportSSMenu_Click();
  const QStringList exported = FilesBelow(ftpRoot);
  ASSERT_FALSE(exported.isEmpty());

  Select({"A01", "A02"});
  page->cmdPreviewSS->click();
  fmSSPreview* window = page->previewWindow();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
  EXPECT_FALSE(window->running());
  EXPECT_EQ(window->fgPreview->rows(), window->fgPreview->fixedRows() + 2);
  EXPECT_EQ(window->fgPreview->textMatrix(1, 1), "未異動");
  EXPECT_EQ(window->fgPreview->textMatrix(2, 1), "無上次轉出檔案");
  EXPECT_EQ(FilesBelow(ftpRoot), exported);

  // One window at a time.
  page->cmdPreviewSS_Click();
  EXPECT_EQ(page->previewWindow(), window);
  window->cmdExit->click();
  // Only once deferred deletes are processed does previewWindow() report that the window is gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(page->previewWindow());
}

// The checks run in order: use date, then FTP root, then the selection. The first two show a
// prompt; an empty selection only writes the status line.
TEST_P(SSPreviewTab, ChecksOfTheExportComeFirst) {
  Select({"A01"});
  page->txtUseDate->setText(DBDateDisp(QDate::currentDate().addDays(-1)));
  page->cmdPreviewSS_Click();
  EXPECT_EQ(prompts->lastText(), "生效日期不可以小於今天");
  EXPECT_FALSE(page->previewWindow());

  page->txtUseDate->setText(DBDateDisp(QDate::currentDate().addDays(1)));
  page->txtFTPRoot->setText(ftpRoot + "/missing");
  page->cmdPreviewSS_Click();
  EXPECT_EQ(prompts->lastText(), "FTP根目錄不存在");
  EXPECT_FALSE(page->previewWindow());

  page->txtFTPRoot->setText(ftpRoot);
  Select({});
  page->cmdPreviewSS_Click();
  EXPECT_EQ(page->elaMsg->text(), "請選取要預覽的分店");
  EXPECT_FALSE(page->previewWindow());
}

INSTANTIATE_TEST_SUITE_P(Db, SSPreviewTab, BothBackends, BackendParamName);
