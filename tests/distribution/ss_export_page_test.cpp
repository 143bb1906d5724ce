// The tab "轉出分店SS檔": the export button's checks and run, the FTP root chooser and the
// effective-date picker, offscreen on the main window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QApplication>

#include "common/dates.h"
#include "common/settings_store.h"
#include "common/status_line.h"
#include "distribution/ss_export.h"
#include "distribution/ss_export_page.h"
#include "ss_tab_fixture.h"

namespace {

// The tab fixture supplies page, prompts, w, dir, ftpRoot and Select; this subclass only adds a
// path helper.
class SSExportTab : public SSRunTabTest {
 protected:
  // Builds the full path of a store's file for tomorrow's date. The export tests below expect the
  // tab to use that date when they set none.
  QString FileOf(const QString& store) const {
    return ftpRoot + "/StoreSS/" + SSFileName(QDate::currentDate().addDays(1), store);
  }
};

// Each case breaks exactly one check and keeps the other input valid. The placeholders are filled
// in inside the loop because today's date and the root folder are known only at run time. For
// example, the third case gives a blank root of two spaces with tomorrow's date, so only the root
// check can fire.
TEST_P(SSExportTab, ChecksStopTheExportWithTheirMessage) {
  const QString yesterday = DBDateDisp(QDate::currentDate().addDays(-1));
  const struct {
    QString date, root, message;
  } cases[] = {
      {"", "<root>", "請輸入生效日期"},
      {yesterday, "<root>", "生效日期不可以小於今天"},
      {"<tomorrow>", "  ", "請輸入FTP根目錄的位置"},
      {"<tomorrow>", "<root>/missing", "FTP根目錄不存在"},
  };
  Select({"A01"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    QString date = c.date;
    date.replace("<tomorrow>", DBDateDisp(QDate::currentDate().addDays(1)));
    QString root = c.root;
    root.replace("<root>", ftpRoot);
    page->txtUseDate->setText(date);
    page->txtFTPRoot->setText(root);
    // Cleared so that each case counts only its own prompt.
    prompts->asked.clear();
    page->cmdExportSSMenu_Click();
    ASSERT_EQ(prompts->asked.size(), 1);
    const PromptRequest& r = prompts->asked.front();
    EXPECT_EQ(r.kind, PromptKind::Sure);
    EXPECT_EQ(r.text, c.message);
    EXPECT_EQ(r.title, "訊息視窗");
    EXPECT_FALSE(r.askCancel);
    // No StoreSS folder proves that the check stopped the run before anything was created.
    EXPECT_FALSE(QDir(ftpRoot + "/StoreSS").exists());
  }
}

// Today is the lower bound the date check allows; only earlier dates are refused.
TEST_P(SSExportTab, TodayIsAccepted) {
  Select({"A01"});
  page->txtUseDate->setText(DBDateDisp(QDate::currentDate()));
  page->cmdExportSSMenu_Click();
  EXPECT_EQ(prompts->countKind(PromptKind::Sure), 0);
  EXPECT_TRUE(QFile::exists(ftpRoot + "/StoreSS/" + SSFileName(QDate::currentDate(), "A01")));
}

TEST_P(SSExportTab, EmptyStoreListIsReportedInTheStatusLine) {
  // Leaving only the fixed rows gives an empty store list. That is reported in the status line,
  // not in a prompt.
  page->fgStore->setRows(page->fgStore->fixedRows());
  page->cmdExportSSMenu_Click();
  EXPECT_EQ(page->elaMsg->text(), "未建立分店");
  EXPECT_TRUE(prompts->asked.isEmpty());
}

// A02 is not selected, so it must get no file. After the run the window must be enabled again and
// the page no longer exporting.
TEST_P(SSExportTab, ExportWritesTheSelectedStoresAndEnablesTheWindowAgain) {
  Select({"A01", "B01"});
  page->chkNoMenuNote->setChecked(true);
  page->cmdExportSSMenu_Click();
  EXPECT_TRUE(QFile::exists(FileOf("A01")));
  EXPECT_TRUE(QFile::exists(FileOf("B01")));
  EXPECT_FALSE(QFile::exists(FileOf("A02")));
  EXPECT_EQ(page->elaMsg->text(), "轉檔作業完成");
  EXPECT_TRUE(w->isEnabled());
  EXPECT_FALSE(page->exporting());
  EXPECT_EQ(ErrorBoxes(), 0);
}

// A good run ends in an Information box with the native-separator folder and the store count, each
// part joined by CR LF.
TEST_P(SSExportTab, TheBoxAtTheEndSaysWhereTheFilesWentAndWhatFailed) {
  const QString folder = QDir::toNativeSeparators(ftpRoot + "/StoreSS/");
  Select({"A01", "B01"});
  page->cmdExportSSMenu_Click();
  ASSERT_EQ(prompts->countKind(PromptKind::MessageBox), 1);
  EXPECT_EQ(prompts->asked.back().text, "轉檔作業完成\r\nSS檔存放位置: " + folder +
                                            "\r\n已轉出 2 家分店");
  EXPECT_EQ(prompts->asked.back().icon, MsgIcon::Information);
  EXPECT_EQ(page->elaMsg->text(), "轉檔作業完成");

  // The second run ticks the shift option, which needs the store database, and the run is expected
  // to fail there. The box then turns to a Warning, shows a count of 0 and names the failed file,
  // and the status line changes with it.
  prompts->asked.clear();
  page->chkExportShift->setChecked(true);  // A01's database does not exist
  Select({"A01"});
  page->cmdExportSSMenu_Click();
  ASSERT_FALSE(prompts->asked.isEmpty());
  EXPECT_EQ(prompts->asked.back().kind, PromptKind::MessageBox);
  EXPECT_EQ(prompts->asked.back().text,
            "轉檔作業未全部完成\r\nSS檔存放位置: " + folder + "\r\n已轉出 0 家分店\r\n" +
                "轉出失敗 (原因請見執行記錄檔): " + SSFileName(QDate::currentDate().addDays(1), "A01"));
  EXPECT_EQ(prompts->asked.back().icon, MsgIcon::Warning);
  EXPECT_EQ(page->elaMsg->text(), "轉檔作業未全部完成");
}

TEST_P(SSExportTab, OptionsFollowTheCheckBoxes) {
  QCheckBox* const boxes[] = {page->chkExportCode, page->chkExportShift, page->chkExportReportTime,
                              page->chkExportTable, page->chkExportMat,  page->chkNoMenuNote,
                              page->chkExportAvailQty};
  // The boxes all start unchecked. ExportOptions copies each box into its own flag, so all seven
  // flags come out true once every box is ticked.
  for (QCheckBox* box : boxes) EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
  for (QCheckBox* box : boxes) box->setChecked(true);
  const SSExportOptions o = page->ExportOptions();
  EXPECT_TRUE(o.exportCode && o.exportShift && o.exportReportTime && o.exportTable &&
              o.exportMat && o.noMenuNote && o.exportAvailQty);
}

// Clicks the export button again while the store-database message of the first run is open.
class ClickAgainPrompts : public ScriptedPrompts {
 public:
  explicit ClickAgainPrompts(SSExportPage* page) : page_(page) {}
  // On a Sure prompt, raised mid-run by the store-database message, it records whether the main
  // window is disabled and clicks export again before giving the scripted answer.
  PromptAnswer ask(const PromptRequest& request) override {
    if (request.kind == PromptKind::Sure) {
      busyWhileAsked = !page_->window()->isEnabled();
      page_->cmdExportSSMenu_Click();
    }
    return ScriptedPrompts::ask(request);
  }
  // True when the window was disabled at the moment the nested click was made.
  bool busyWhileAsked = false;

 private:
  SSExportPage* page_;
};

// The nested click must not start a second run: only one Sure message may appear, and the window
// must be disabled while it is shown and enabled again afterwards.
TEST_P(SSExportTab, ExportCannotBeStartedTwice) {
  ClickAgainPrompts again(page);
  Select({"A01"});
  page->chkExportShift->setChecked(true);  // A01's database does not exist: one message
  page->cmdExportSSMenu_Click();
  EXPECT_EQ(again.countKind(PromptKind::Sure), 1);
  EXPECT_TRUE(again.busyWhileAsked);
  EXPECT_FALSE(QFile::exists(FileOf("A01")));
  EXPECT_TRUE(w->isEnabled());
}

// A chosen folder goes into the box and into the ZRX FTPRoot setting.
TEST_P(SSExportTab, ChosenFTPRootIsRemembered) {
  const QString chosen = dir->root() + "/other";
  prompts->answer(true, chosen);
  page->cmdSelectFTPDir->click();
  EXPECT_EQ(page->txtFTPRoot->text(), chosen);
  EXPECT_EQ(ReadSetting("ZRX", "ZRX", "FTPRoot"), chosen);

  // When the dialog is cancelled, the box's current text is written to the setting again, so the
  // setting still holds the chosen folder.
  prompts->answer(false);  // cancelled: the box keeps its folder, which is saved again
  page->cmdSelectFTPDir->click();
  EXPECT_EQ(ReadSetting("ZRX", "ZRX", "FTPRoot"), chosen);

  // With the box empty, a cancel must leave the stored "kept" value as it is.
  page->txtFTPRoot->clear();
  WriteSetting("ZRX", "ZRX", "FTPRoot", "kept");
  prompts->answer(false);
  page->cmdSelectFTPDir->click();
  EXPECT_EQ(ReadSetting("ZRX", "ZRX", "FTPRoot"), "kept");
}

// A folder the settings store cannot keep is told, not lost without a word.
TEST_P(SSExportTab, AFTPRootThatCannotBeRememberedIsTold) {
  // A directory sitting at the settings file's path makes saving fail. The choice still reaches
  // the box, and the failure is reported once under the click routine's name, with the file path
  // in its text.
  ASSERT_TRUE(QDir().mkpath(SettingsStoreFile()));  // a folder under the file's name
  const QString chosen = dir->root() + "/other";
  prompts->answer(true, chosen);
  page->cmdSelectFTPDir->click();
  EXPECT_EQ(page->txtFTPRoot->text(), chosen);
  EXPECT_EQ(prompts->errorRoutines(), QStringList{"fmZRX0103_cmdSelectFTPDir_Click"});
  EXPECT_TRUE(prompts->lastText().contains(SettingsStoreFile())) << prompts->lastText().toStdString();
}

TEST_P(SSExportTab, DoubleClickOnTheDatePicksADate) {
  const QString shown = page->txtUseDate->text();
  // The double-click opens the date picker, seeded with the box's current text, and the picked
  // date replaces that text.
  prompts->answer(true, "2030/01/02");
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(page->txtUseDate, &dbl);
  ASSERT_EQ(prompts->countKind(PromptKind::PickDate), 1);
  EXPECT_EQ(prompts->asked.back().defaultText, shown);
  EXPECT_EQ(page->txtUseDate->text(), "2030/01/02");

  // A cancelled pick keeps the date shown before it.
  prompts->answer(false);
  QApplication::sendEvent(page->txtUseDate, &dbl);
  EXPECT_EQ(page->txtUseDate->text(), "2030/01/02");
}

// Every tab test runs once per database backend.
INSTANTIATE_TEST_SUITE_P(Db, SSExportTab, BothBackends, BackendParamName);

}  // namespace
