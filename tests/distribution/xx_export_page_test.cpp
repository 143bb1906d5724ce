// The tab "轉出分店XX檔" of the main window: the row grids and their buttons and keys, the date
// and folder choosers, and the export with its checks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "common/dates.h"
#include "common/settings_store.h"
#include "common/status_line.h"
#include "common/text_file.h"
#include "distribution/ss_export_page.h"
#include "distribution/xx_export_page.h"
#include "support/window_fixture.h"

namespace {

class XXExportPageTest : public WindowTest {
 protected:
  // Returns before building paths when the base fixture skipped or failed, so later tests never
  // use a half-set-up folder.
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ftpRoot = dir->root() + QStringLiteral("/FTP");
    ASSERT_TRUE(QDir().mkpath(ftpRoot));
    // The trailing slash lets file names be appended directly, as in folder + FileOf(...). The
    // export is expected to create this folder itself.
    folder = ftpRoot + QStringLiteral("/StoreSS/");
  }
  // The main window on the XX tab with the FTP root box set.
  std::unique_ptr<fmZRX0103> OpenTab() {
    // Shows the window and switches to the XX tab. The FTP root box is then pointed at the
    // temporary root, so exports never touch a real folder.
    auto w = OpenWindow();
    w->show();
    EXPECT_EQ(SwitchTo(*w, fmZRX0103::TabXXExport), fmZRX0103::TabXXExport);
    w->xxExportPage->txtFTPRootXX->setText(ftpRoot);
    return w;
  }
  static void AddParam(XXExportPage* page, const QString& id, const QString& value) {
    // The add button appends a row at the end, so the new row is rows()-1; row 0 is the fixed
    // heading, as rows() is 1 with no data.
    page->cmdAddXXParam->click();
    const int r = page->fgXXParam->rows() - 1;
    page->fgXXParam->setTextMatrix(r, 0, id);
    page->fgXXParam->setTextMatrix(r, 1, value);
  }
  static void AddCode(XXExportPage* page, const QStringList& cells) {
    page->cmdAddXXCode->click();
    const int r = page->fgXXCode->rows() - 1;
    for (int c = 0; c < cells.size(); ++c) page->fgXXCode->setTextMatrix(r, c, cells[c]);
  }
  static void SelectStore(XXExportPage* page, const QString& store) {
    // Fails the test unless the store is found below row 0. The selection is then added to, so
    // several calls select several stores.
    const int r = page->fgStoreXX->findRow(store, 1, 0);
    ASSERT_GT(r, 0) << store.toStdString();
    page->fgStoreXX->setSelected(r, true);
  }
  static void SendKey(FlexGrid* fg, int key) {
    // Only a key press is sent, without a release; that is what the grid reacts to in these tests.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(fg, &press);
  }
  QStringList StoreFiles() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }
  // Uses tomorrow's date because the tests that leave the date box untouched expect files under
  // that name. For store A01 the name is XX, then tomorrow as yyyyMMdd, then _A01.txt.
  QString FileOf(const QString& store) const {
    return QStringLiteral("XX") + QDate::currentDate().addDays(1).toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral("_") + store + QStringLiteral(".txt");
  }
  QString WorkFile() const { return dir->bin() + QStringLiteral("/XXFileTmp.txt"); }
  QStringList Lines(const QString& path) const {
    QStringList lines;
    QString error;
    EXPECT_TRUE(ReadStoreFile(path, lines, &error)) << error.toStdString();
    return lines;
  }
  static QStringList Rows(const FlexGrid* fg) {
    QStringList rows;
    // Starts at fixedRows() so the heading is left out. Each row joins its cells with '|', so an
    // empty four-column row reads "|||".
    for (int r = fg->fixedRows(); r < fg->rows(); ++r) {
      QStringList cells;
      for (int c = 0; c < fg->cols(); ++c) cells << fg->textMatrix(r, c);
      rows << cells.join(QLatin1Char('|'));
    }
    return rows;
  }

  QString ftpRoot;
  QString folder;
};

// The store grid lists B01, A01, A02 in that order, not sorted by ID. Both other grids start with
// only their heading row.
TEST_P(XXExportPageTest, StartsWithTheStoresAndConnectedButtons) {
  auto w = OpenWindow();
  XXExportPage* page = w->xxExportPage;
  EXPECT_EQ(Column(page->fgStoreXX, 0),
            (QStringList{QStringLiteral("B01"), QStringLiteral("A01"), QStringLiteral("A02")}));
  EXPECT_EQ(page->fgXXParam->rows(), 1);
  EXPECT_EQ(page->fgXXCode->rows(), 1);
  for (QPushButton* b : {page->cmdAddXXParam, page->cmdDelXXParam, page->cmdAddXXCode,
                         page->cmdDelXXCode, page->cmdSelectFTPDirXX, page->cmdExportXXFile})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_P(XXExportPageTest, RowButtonsAddAtTheEndAndDeleteTheCurrentRow) {
  auto w = OpenTab();
  XXExportPage* page = w->xxExportPage;
  // With no data row, delete does nothing and shows no error box.
  page->cmdDelXXParam->click();  // no rows: nothing happens
  EXPECT_EQ(page->fgXXParam->rows(), 1);

  AddParam(page, QStringLiteral("A"), QStringLiteral("1"));
  AddParam(page, QStringLiteral("B"), QStringLiteral("2"));
  AddParam(page, QStringLiteral("C"), QStringLiteral("3"));
  // After each add the current cell is the new row's first column, so three adds leave row 3,
  // column 0 current.
  EXPECT_EQ(page->fgXXParam->row(), 3);
  EXPECT_EQ(page->fgXXParam->col(), 0);
  page->fgXXParam->setRow(2);
  // Deletes the current row, row 2 ("B|2"), and the rows below it move up.
  page->cmdDelXXParam->click();
  EXPECT_EQ(Rows(page->fgXXParam), (QStringList{QStringLiteral("A|1"), QStringLiteral("C|3")}));

  page->cmdAddXXCode->click();
  ASSERT_EQ(page->fgXXCode->rows(), 2);
  EXPECT_EQ(Rows(page->fgXXCode), QStringList{QStringLiteral("|||")});
  EXPECT_EQ(page->fgXXCode->row(), 1);
  page->cmdDelXXCode->click();
  EXPECT_EQ(page->fgXXCode->rows(), 1);
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(XXExportPageTest, EnterMovesOnAndF1MarksTheRow) {
  auto w = OpenTab();
  XXExportPage* page = w->xxExportPage;
  AddCode(page, {QStringLiteral("PAY"), QStringLiteral("01"), QStringLiteral("現金"), QString()});
  FlexGrid* fg = page->fgXXCode;
  fg->setCurrent(1, 0);
  // Return moves to the next column in the same row without opening an editor.
  SendKey(fg, Qt::Key_Return);
  EXPECT_EQ(fg->row(), 1);
  EXPECT_EQ(fg->col(), 1);
  EXPECT_FALSE(fg->isEditing());

  // F1 toggles the current row's selection, so pressing it twice clears it again. It does so on
  // the parameter grid as well.
  SendKey(fg, Qt::Key_F1);
  EXPECT_TRUE(fg->isSelected(1));
  SendKey(fg, Qt::Key_F1);
  EXPECT_FALSE(fg->isSelected(1));

  AddParam(page, QStringLiteral("A"), QStringLiteral("1"));
  page->fgXXParam->setCurrent(1, 0);
  SendKey(page->fgXXParam, Qt::Key_F1);
  EXPECT_TRUE(page->fgXXParam->isSelected(1));
}

TEST_P(XXExportPageTest, DoubleClickOnTheDatePicksADate) {
  auto w = OpenTab();
  QLineEdit* box = w->xxExportPage->txtUseDateXX;
  const QString start = box->text();
  const auto doubleClick = [box] {
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &e);
  };
  // A cancelled date pick leaves the box unchanged. The picker is offered the box's current text
  // as its default.
  prompts->no();
  doubleClick();
  EXPECT_EQ(box->text(), start);
  ASSERT_EQ(prompts->countKind(PromptKind::PickDate), 1);
  EXPECT_EQ(prompts->asked.back().defaultText, start);

  prompts->answer(true, QStringLiteral("2031/02/03"));
  doubleClick();
  EXPECT_EQ(box->text(), QStringLiteral("2031/02/03"));
}

TEST_P(XXExportPageTest, ChosenFolderIsNotRemembered) {
  auto w = OpenTab();
  const QString chosen = dir->root() + QStringLiteral("/Other");
  // The chosen folder goes only into the XX tab's box. It is not written to the ZRX/ZRX/FTPRoot
  // setting, and the SS tab's box is not changed.
  prompts->answer(true, chosen);
  w->xxExportPage->cmdSelectFTPDirXX->click();
  EXPECT_EQ(w->xxExportPage->txtFTPRootXX->text(), chosen);
  EXPECT_EQ(ReadSetting(QStringLiteral("ZRX"), QStringLiteral("ZRX"), QStringLiteral("FTPRoot")),
            QString());
  EXPECT_NE(w->ssExportPage->txtFTPRoot->text(), chosen);

  prompts->no();  // cancelled: the box keeps its text
  w->xxExportPage->cmdSelectFTPDirXX->click();
  EXPECT_EQ(w->xxExportPage->txtFTPRootXX->text(), chosen);
}

// Each bad date or root stops the export with one message: a Sure prompt titled 訊息視窗 and without a
// cancel option. The StoreSS folder and the work file are never created, so these checks come
// before any file work. The cases run in order: empty date, text that is not a date, yesterday, a
// blank-only root, and a root that does not exist.
TEST_P(XXExportPageTest, DateAndRootMessagesStopTheExport) {
  auto w = OpenTab();
  XXExportPage* page = w->xxExportPage;
  AddParam(page, QStringLiteral("A"), QStringLiteral("1"));
  SelectStore(page, QStringLiteral("A01"));
  const QString today = DBDateDisp(QDate::currentDate());
  const QString yesterday = DBDateDisp(QDate::currentDate().addDays(-1));
  struct Case {
    QString date, root, message;
  };
  const Case cases[] = {
      {QString(), ftpRoot, QStringLiteral("請輸入生效日期")},
      {QStringLiteral("不是日期"), ftpRoot, QStringLiteral("請輸入生效日期")},
      {yesterday, ftpRoot, QStringLiteral("生效日期不可以小於今天")},
      {today, QStringLiteral("   "), QStringLiteral("請輸入FTP根目錄的位置")},
      {today, dir->root() + QStringLiteral("/NoSuchFolder"), QStringLiteral("FTP根目錄不存在")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString() + " / " + c.date.toStdString());
    prompts->asked.clear();
    page->txtUseDateXX->setText(c.date);
    page->txtFTPRootXX->setText(c.root);
    page->cmdExportXXFile->click();
    ASSERT_EQ(prompts->asked.size(), 1);
    const PromptRequest& r = prompts->asked.back();
    EXPECT_EQ(r.kind, PromptKind::Sure);
    EXPECT_EQ(r.text, c.message);
    EXPECT_EQ(r.title, QStringLiteral("訊息視窗"));
    EXPECT_FALSE(r.askCancel);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(QFileInfo::exists(WorkFile()));
  }

  // Today's date passes. The store file is then named with today's date, not tomorrow's, because
  // the name follows the box.
  prompts->asked.clear();  // today itself is accepted
  page->txtUseDateXX->setText(today);
  page->txtFTPRootXX->setText(ftpRoot);
  page->cmdExportXXFile->click();
  EXPECT_TRUE(prompts->asked.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("XX") +
                                QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                                QStringLiteral("_A01.txt")));
}

TEST_P(XXExportPageTest, NoStoresIsToldInTheStatusLine) {
  // With the Store table emptied, the all-stores export reports only in the status line. It asks
  // nothing and writes no work file.
  db->exec(QStringLiteral("DELETE FROM Store"));
  auto w = OpenTab();
  AddParam(w->xxExportPage, QStringLiteral("A"), QStringLiteral("1"));
  w->xxExportPage->chkXXFileAll->setChecked(true);
  w->xxExportPage->cmdExportXXFile->click();
  EXPECT_EQ(w->elaMsg->text(), QStringLiteral("未建立分店"));
  EXPECT_TRUE(prompts->asked.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(WorkFile()));
}

// Row checks run before any store file or the work file is written. The message is a SelfClosing
// prompt, and the window is enabled again afterwards. The SHOP row comes first, so the bad
// parameter is reported as row 2, while the only code row is row 1.
TEST_P(XXExportPageTest, RowErrorsAreShownBeforeAnyFileIsWritten) {
  struct Case {
    QString id;
    QStringList code;
    QString message;
  };
  const Case cases[] = {
      {QStringLiteral("opdate"), {}, QStringLiteral("參數設定第2列資料錯誤:不能設OPDATE")},
      {QStringLiteral(" "), {}, QStringLiteral("參數設定第2列資料錯誤")},
      {QStringLiteral("B"), {QStringLiteral("PAY"), QStringLiteral("01"), QString(), QString()},
       QStringLiteral("代碼設定第1列資料錯誤,沒有說明")},
      {QStringLiteral("B"), {QStringLiteral("PAY"), QStringLiteral("01"), QStringLiteral("简体"), QString()},
       QStringLiteral("代碼設定第1列資料錯誤,字元「简」無法轉成Big5")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    // A fresh window is opened for each case so that rows from one case do not reach the next.
    auto w = OpenTab();
    XXExportPage* page = w->xxExportPage;
    AddParam(page, QStringLiteral("SHOP"), QStringLiteral("1"));
    AddParam(page, c.id, QStringLiteral("x"));
    if (!c.code.isEmpty()) AddCode(page, c.code);
    page->chkXXFileAll->setChecked(true);
    prompts->asked.clear();
    page->cmdExportXXFile->click();
    ASSERT_EQ(prompts->asked.size(), 1);
    EXPECT_EQ(prompts->asked.back().kind, PromptKind::SelfClosing);
    EXPECT_EQ(prompts->asked.back().text, c.message);
    EXPECT_TRUE(StoreFiles().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(WorkFile()));
    EXPECT_TRUE(w->isEnabled());
  }
}

// Both grids hold no data rows, so the export refuses with one SelfClosing message and writes no
// work file.
TEST_P(XXExportPageTest, EmptyGridsAreRefused) {
  auto w = OpenTab();
  w->xxExportPage->chkXXFileAll->setChecked(true);
  w->xxExportPage->cmdExportXXFile->click();
  ASSERT_EQ(prompts->countKind(PromptKind::SelfClosing), 1);
  EXPECT_EQ(prompts->lastText(), QStringLiteral("沒有輸入資料(參數/代碼)"));
  EXPECT_FALSE(QFileInfo::exists(WorkFile()));
}

TEST_P(XXExportPageTest, SelectedStoresGetTheFile) {
  auto w = OpenTab();
  XXExportPage* page = w->xxExportPage;
  // Blanks around the ID and value are trimmed in the file, which gives "PARAM,SHOP,1".
  AddParam(page, QStringLiteral(" SHOP "), QStringLiteral(" 1 "));
  AddCode(page, {QStringLiteral("PAY"), QStringLiteral("01"), QStringLiteral(" "), QString()});
  SelectStore(page, QStringLiteral("A02"));
  SelectStore(page, QStringLiteral("B01"));
  // Only the two selected stores get files, and the work file holds the same lines. Afterwards the
  // window is enabled and no override cursor is left.
  page->cmdExportXXFile->click();

  // StoreFiles sorts by name, so A02 comes before B01 whatever the export order was.
  EXPECT_EQ(StoreFiles(), (QStringList{FileOf(QStringLiteral("A02")), FileOf(QStringLiteral("B01"))}));
  const QStringList lines = Lines(folder + FileOf(QStringLiteral("A02")));
  EXPECT_TRUE(lines.contains(QStringLiteral("PARAM,SHOP,1")));
  EXPECT_TRUE(lines.contains(QStringLiteral("CODE,PAY,01, ,")));  // a blank description passes
  EXPECT_EQ(Lines(WorkFile()), lines);
  EXPECT_EQ(w->elaMsg->text(), QStringLiteral("分店XX檔作業完成"));
  EXPECT_TRUE(w->isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  const QString log = dir->readLog();
  EXPECT_LT(log.indexOf(QStringLiteral("開始轉出B01的參數代碼設定檔")),
            log.indexOf(QStringLiteral("開始轉出A02的參數代碼設定檔")));  // grid order
  EXPECT_TRUE(log.contains(QStringLiteral("分店XX檔轉出成功: ") + folder + FileOf(QStringLiteral("A02"))));
  EXPECT_EQ(ErrorBoxes(), 0);
}

// With the all-stores box checked and nothing selected, every store in the table gets a file; the
// list is sorted by name.
TEST_P(XXExportPageTest, AllStoresWithoutASelection) {
  auto w = OpenTab();
  AddParam(w->xxExportPage, QStringLiteral("SHOP"), QStringLiteral("1"));
  w->xxExportPage->chkXXFileAll->setChecked(true);
  w->xxExportPage->cmdExportXXFile->click();
  EXPECT_EQ(StoreFiles(), (QStringList{FileOf(QStringLiteral("A01")), FileOf(QStringLiteral("A02")),
                                       FileOf(QStringLiteral("B01"))}));
}

// Neither box checked nor any store selected: no store file is written, but the work file still
// is, and the completion status is shown.
TEST_P(XXExportPageTest, NoSelectionWritesOnlyTheWorkFile) {
  auto w = OpenTab();
  AddParam(w->xxExportPage, QStringLiteral("SHOP"), QStringLiteral("1"));
  w->xxExportPage->cmdExportXXFile->click();
  EXPECT_TRUE(StoreFiles().isEmpty());
  EXPECT_TRUE(Lines(WorkFile()).contains(QStringLiteral("PARAM,SHOP,1")));
  EXPECT_EQ(w->elaMsg->text(), QStringLiteral("分店XX檔作業完成"));
}

// After a restart the grids show the exported rows as they read back from a file: the ID is
// trimmed, "a,b" is cut at its comma to "a", and the description keeps its blanks. The LATER row
// was added only after the export and is absent.
TEST_P(XXExportPageTest, ARestartShowsTheRowsOfTheLastExport) {
  {
    auto w = OpenTab();
    XXExportPage* page = w->xxExportPage;
    AddParam(page, QStringLiteral(" SHOP "), QStringLiteral("台北"));
    AddParam(page, QStringLiteral("MEMO"), QStringLiteral("a,b"));
    AddCode(page, {QStringLiteral(" PAY "), QStringLiteral("01"), QStringLiteral(" 現金 "), QStringLiteral("r")});
    page->cmdExportXXFile->click();
    AddParam(page, QStringLiteral("LATER"), QStringLiteral("not exported"));
  }
  auto w = OpenWindow();
  EXPECT_EQ(Rows(w->xxExportPage->fgXXParam),
            (QStringList{QStringLiteral("SHOP|台北"), QStringLiteral("MEMO|a")}));
  EXPECT_EQ(Rows(w->xxExportPage->fgXXCode), QStringList{QStringLiteral("PAY|01| 現金 |r")});
}

TEST_P(XXExportPageTest, FileNameTakesTheWesternDateOfARepublicDate) {
  auto w = OpenTab();
  // The calendar setting changes how DBDateDisp renders tomorrow in the box, yet the file name
  // still uses the yyyyMMdd form that FileOf builds.
  App().Calendar = QStringLiteral("CC/MM/DD");
  XXExportPage* page = w->xxExportPage;
  page->txtUseDateXX->setText(DBDateDisp(QDate::currentDate().addDays(1)));
  AddParam(page, QStringLiteral("SHOP"), QStringLiteral("1"));
  SelectStore(page, QStringLiteral("A01"));
  page->cmdExportXXFile->click();
  EXPECT_EQ(StoreFiles(), QStringList{FileOf(QStringLiteral("A01"))});
}

// Scripted prompts that also note whether the main window was enabled when each question came.
class WindowStateProbe : public ScriptedPrompts {
 public:
  // The window is only observed, not owned; it must outlive the probe.
  explicit WindowStateProbe(QWidget* window) : window_(window) {}
  PromptAnswer ask(const PromptRequest& request) override {
    // Records whether the window was enabled before the scripted answer is given, one entry per
    // question.
    enabledWhenAsked << window_->isEnabled();
    return ScriptedPrompts::ask(request);
  }
  QList<bool> enabledWhenAsked;

 private:
  QWidget* window_;
};

TEST_P(XXExportPageTest, AStoreFileThatFailsIsReportedWhileTheOthersAreWritten) {
  auto w = OpenTab();
  XXExportPage* page = w->xxExportPage;
  AddParam(page, QStringLiteral("SHOP"), QStringLiteral("1"));
  page->chkXXFileAll->setChecked(true);
  // A folder at A01's file path makes that one write fail. A02 and B01 are still written, and so
  // is the work file.
  ASSERT_TRUE(QDir().mkpath(folder + FileOf(QStringLiteral("A01"))));  // a folder in the way
  prompts.reset();
  auto* probe = new WindowStateProbe(w.get());
  // From here the probe answers the prompts, so the single error box also records the window
  // state.
  prompts.reset(probe);

  page->cmdExportXXFile->click();
  ASSERT_EQ(ErrorBoxes(), 1);
  EXPECT_TRUE(prompts->asked.back().text.contains(QStringLiteral("fmZRX0103_ExportXXFile")));
  // The only question, the error box, came while the window was disabled; afterwards it is enabled
  // again.
  EXPECT_EQ(probe->enabledWhenAsked, QList<bool>{false});  // the window is busy meanwhile
  EXPECT_TRUE(w->isEnabled());
  EXPECT_TRUE(QFileInfo(folder + FileOf(QStringLiteral("A02"))).isFile());
  EXPECT_TRUE(QFileInfo(folder + FileOf(QStringLiteral("B01"))).isFile());
  EXPECT_TRUE(QFileInfo::exists(WorkFile()));
  EXPECT_TRUE(dir->readLog().contains(QStringLiteral("分店XX檔轉出失敗: ") + folder +
                                      FileOf(QStringLiteral("A01"))));
  EXPECT_EQ(w->elaMsg->text(), QStringLiteral("分店XX檔作業完成"));
}

INSTANTIATE_TEST_SUITE_P(Db, XXExportPageTest, BothBackends, BackendParamName);

}  // namespace
