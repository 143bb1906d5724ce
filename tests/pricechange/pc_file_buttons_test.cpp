// The buttons of the price-change files: 產生變價檔 and 類別更新 of tab 變價檔, 載入變價檔 and
// 載入類別變價 of tab 類別, with their questions, status texts and messages.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "common/flexgrid.h"
#include "common/status_line.h"
#include "menu/category/category_page.h"
#include "pc_file_fixture.h"
#include "pricechange/pc_file_loader.h"
#include "pricechange/price_change_page.h"
#include "pricechange/tc_file_loader.h"

namespace {

// The status line, the price-change page and the category page are built fresh for each test, on
// the database, prompts and files folder of PCFileTest.
class PCFileButtonsTest : public PCFileTest {
 protected:
  void SetUp() override {
    PCFileTest::SetUp();
    // A skipped back end or a failed base setup stops here, before any page is built.
    if (IsSkipped() || HasFatalFailure()) return;
    // Both pages share one status line, so the status text of either page is read from status.
    status = std::make_unique<StatusLine>();
    pcPage = std::make_unique<PriceChangePage>(status.get());
    pcPage->SetupGrid();
    categoryPage = std::make_unique<CategoryPage>(status.get());
    categoryPage->SetupGrid();
    // The category grid is loaded first, so fg0 holds the categories before any TC file changes
    // them.
    categoryPage->LoadCategories();
  }
  void TearDown() override {
    // The pages go before the status line they were given, and the base class tears down last.
    categoryPage.reset();
    pcPage.reset();
    status.reset();
    PCFileTest::TearDown();
  }
  // The batch 2024/05/01 - 2024/05/31 in fg3 (item number, name, class).
  void ShowBatch() {
    // Three rows go into fg3: column 2 is the item number, column 3 the name and column 12 the
    // class. The text boxes get the batch dates and the files folder.
    FlexGrid* fg = pcPage->fg3;
    const QList<QStringList> rows{{"1", "牛肉麵", "-"}, {"3", "Joe's 湯", "-"}, {"1", "商業午餐", "S1"}};
    // The row count is the header rows plus the 3 data rows.
    fg->setRows(fg->fixedRows() + int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
      fg->setTextMatrix(fg->fixedRows() + i, 2, rows[i][0]);
      fg->setTextMatrix(fg->fixedRows() + i, 3, rows[i][1]);
      fg->setTextMatrix(fg->fixedRows() + i, 12, rows[i][2]);
    }
    pcPage->txtDateB->setText(QStringLiteral("2024/05/01"));
    pcPage->txtDateE->setText(QStringLiteral("2024/05/31"));
    pcPage->txtDir->setText(files.path());
  }
  // Sorted by name, so the begin file comes before the end file.
  QStringList FilesWritten() const { return QDir(files.path()).entryList(QDir::Files, QDir::Name); }

  std::unique_ptr<StatusLine> status;
  std::unique_ptr<PriceChangePage> pcPage;
  std::unique_ptr<CategoryPage> categoryPage;
};

}  // namespace

TEST_P(PCFileButtonsTest, GenFileWritesTheBeginAndEndFiles) {
  // With no rows in fg3 the button writes nothing and shows nothing.
  pcPage->cmdGenFile_Click();  // no rows: nothing happens
  EXPECT_TRUE(FilesWritten().isEmpty());
  ShowBatch();
  pcPage->cmdGenFile_Click();
  EXPECT_EQ(status->text(), QStringLiteral("產生變價檔:PC20240501.txt,PC20240531.txt"));
  EXPECT_EQ(FilesWritten(), (QStringList{"PC20240501.txt", "PC20240531.txt"}));
  QFile::remove(Path("PC20240501.txt"));
  QFile::remove(Path("PC20240531.txt"));
  // Without an end date only the begin file is written.
  pcPage->txtDateE->clear();  // open-ended: the begin file only
  pcPage->cmdGenFile_Click();
  EXPECT_EQ(status->text(), QStringLiteral("產生變價檔:PC20240501.txt"));
  EXPECT_EQ(FilesWritten(), QStringList{"PC20240501.txt"});
}

// Both buttons run the same checks in the same order: begin date, then folder, then folder
// existence. Nothing is written in any case.
TEST_P(PCFileButtonsTest, BothFileButtonsCheckTheDateAndTheFolderFirst) {
  ShowBatch();
  struct Case {
    const char* what;
    QString begin, folder, status;
  };
  // A folder that is not there is told in the box too (nothing was written), with the folder.
  const QString missing = Path("missing");
  // A missing begin date is told only in the status line; the folder faults also show a box.
  const QList<Case> cases{
      {"no begin date", "", files.path(), "請先指定變價日期"},
      {"no folder", "2024/05/01", "  ", "沒有設定變價檔存放資料夾"},
      {"missing folder", "2024/05/01", missing, "設定變價檔存放資料夾錯誤"},
  };
  const QStringList boxes[] = {{},
                               {"沒有設定變價檔存放資料夾"},
                               {"設定變價檔存放資料夾錯誤\r\n" + QDir::toNativeSeparators(missing)}};
  for (int i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    pcPage->txtDateB->setText(c.begin);
    pcPage->txtDir->setText(c.folder);
    // Each case runs both handlers through a pointer to member, so the checks of both buttons are
    // tested against the same texts.
    for (const auto click : {&PriceChangePage::cmdGenFile_Click, &PriceChangePage::cmdUpdateMenuType_Click}) {
      // The prompts and the status are cleared before each handler, so each run is checked alone.
      prompts->asked.clear();
      status->clear();
      (pcPage.get()->*click)();
      EXPECT_EQ(status->text(), c.status);
      QStringList shown;
      for (const PromptRequest& r : prompts->asked) {
        EXPECT_EQ(r.kind, PromptKind::Sure);
        EXPECT_EQ(r.title, QStringLiteral("訊息視窗"));
        EXPECT_FALSE(r.askCancel);
        shown << r.text;
      }
      EXPECT_EQ(shown, boxes[i]);
    }
  }
  EXPECT_TRUE(FilesWritten().isEmpty());
}

TEST_P(PCFileButtonsTest, UpdateMenuTypeWritesTheChosenCategoriesAndAsksBeforeReplacing) {
  ShowBatch();
  // The scripted answer picks category 1 in the multi-select list prompt.
  prompts->answer(true, "1", QVariant::fromValue(QVariantList{QStringList{"1", "麵食"}}));
  pcPage->cmdUpdateMenuType_Click();
  const QString path = QDir::toNativeSeparators(Path("TC20240501.txt"));
  EXPECT_EQ(status->text(), QStringLiteral("產生類別更新檔:") + path);
  ASSERT_EQ(prompts->asked.size(), 1);
  EXPECT_EQ(prompts->asked[0].title, QStringLiteral("選擇要更新的類別"));
  EXPECT_EQ(prompts->asked[0].extra.value("head").toString(), QStringLiteral("編號|類別名稱"));
  EXPECT_TRUE(prompts->asked[0].extra.value("multi").toBool());
  const QByteArray first = Bytes(Path("TC20240501.txt"));
  // The file begins with the table tag line and a CRLF.
  EXPECT_TRUE(first.startsWith("TABLECSV_MENUTYPE\r\n"));

  // The file exists: "取消" keeps it.
  db->exec(QStringLiteral("update MenuType set TypeName = '麵' where TypeNo = 1"));
  // no() answers the replace question with 取消: the file keeps its bytes and the status stays
  // empty.
  prompts->answer(true, "1", QVariant::fromValue(QVariantList{QStringList{"1", "麵"}})).no();
  status->clear();
  pcPage->cmdUpdateMenuType_Click();
  EXPECT_EQ(prompts->asked.last().text, QStringLiteral("已有類別更新檔，是否要刪除原檔案?"));
  EXPECT_EQ(Bytes(Path("TC20240501.txt")), first);
  EXPECT_TRUE(status->text().isEmpty());
  // "確定" replaces it.
  prompts->answer(true, "1", QVariant::fromValue(QVariantList{QStringList{"1", "麵"}})).yes();
  pcPage->cmdUpdateMenuType_Click();
  EXPECT_NE(Bytes(Path("TC20240501.txt")), first);
  // Cancelled pick: nothing.
  QFile::remove(Path("TC20240501.txt"));
  // Cancelling the category pick writes no file and asks nothing more.
  prompts->no();
  pcPage->cmdUpdateMenuType_Click();
  EXPECT_TRUE(FilesWritten().isEmpty());
}

TEST_P(PCFileButtonsTest, UpdateMenuTypeWithoutCategoriesSaysSo) {
  ShowBatch();
  // With no categories the button shows one message box and asks for no pick.
  db->exec(QStringLiteral("delete from MenuType"));
  pcPage->cmdUpdateMenuType_Click();
  ASSERT_EQ(prompts->asked.size(), 1);
  EXPECT_EQ(prompts->asked[0].text, QStringLiteral("沒有設定任何類別"));
  EXPECT_EQ(prompts->asked[0].title, QStringLiteral("訊息視窗"));
  EXPECT_FALSE(prompts->asked[0].askCancel);
}

// Loading asks twice, first for the file and then for confirmation. The file prompt starts in the
// DAT folder beside bin, with the path cleaned.
TEST_P(PCFileButtonsTest, LoadPCFileAsksForTheFileConfirmsLoadsAndShowsTheCount) {
  const QString pc = WriteFile(QStringLiteral("PC20240501.txt"),
                               {PCHeader(), QStringLiteral("1,1,'牛肉麵','-',131,0,0,'K','N','N01','','','',''")});
  prompts->answer(true, pc).yes();
  // Going through click() shows that the button is connected to cmdLoadPCFile_Click.
  categoryPage->cmdLoadPCFile->click();  // the button is wired to its handler
  ASSERT_EQ(prompts->asked.size(), 2);
  EXPECT_EQ(prompts->asked[0].kind, PromptKind::OpenFile);
  EXPECT_EQ(prompts->asked[0].filter, QStringLiteral("PC檔案(PC*.txt)|PC*.txt|"));
  EXPECT_EQ(prompts->asked[0].defaultText, QDir::cleanPath(dir->bin() + "/../DAT"));
  EXPECT_EQ(prompts->asked[1].text, QStringLiteral("確定要載入") + pc + QStringLiteral("??"));
  EXPECT_TRUE(prompts->asked[1].askCancel);
  EXPECT_EQ(status->text(), QStringLiteral("異動品項數: 1"));
  // The fixture's Item writes the row as fields joined by "|"; the loaded line sets this item to
  // 131.
  EXPECT_EQ(Item("1", "牛肉麵"), QStringLiteral("1|1|131|"));
}

// The prompts add up to 5. An unchosen file gives 1. A chosen file followed by 取消 gives 2 (file
// and confirmation). The missing TC file gives 2 (file and "not found" box).
TEST_P(PCFileButtonsTest, LoadButtonsStopOnACancelOrAMissingFile) {
  const QString pc = WriteFile(QStringLiteral("PC20240501.txt"),
                               {PCHeader(), QStringLiteral("1,1,'牛肉麵','-',131,0,0,'K','N','N01','','','',''")});
  const QStringList before = MenuRows();
  prompts->no();  // no file chosen
  categoryPage->cmdLoadPCFile_Click();
  prompts->answer(true, pc).no();  // "取消"
  categoryPage->cmdLoadPCFile_Click();
  prompts->answer(true, Path("TC20990101.txt"));
  categoryPage->cmdLoadTCFile_Click();
  EXPECT_EQ(prompts->asked.last().text, Path("TC20990101.txt") + QStringLiteral("檔案找不到"));
  EXPECT_FALSE(prompts->asked.last().askCancel);
  EXPECT_EQ(prompts->asked.size(), 5);
  // None of the three stops touches the menu or writes to the load log.
  EXPECT_EQ(MenuRows(), before);
  EXPECT_TRUE(LoadLog().isEmpty());
}

// A TypeName of '*DELETE*' removes category 2, and the category grid is reloaded with one row
// fewer.
TEST_P(PCFileButtonsTest, LoadTCFileReloadsTheCategoryGridAndShowsFailures) {
  const int rowsBefore = categoryPage->fg0->rows();
  const QString tc = WriteFile(QStringLiteral("TC20240501.txt"),
                               {QStringLiteral("TABLECSV_MENUTYPE"), QStringLiteral("TypeNo,TypeName"),
                                QStringLiteral("2,'*DELETE*'")});
  prompts->answer(true, tc).yes();
  categoryPage->cmdLoadTCFile_Click();
  EXPECT_EQ(prompts->asked[0].filter, QStringLiteral("TC檔案(TC*.txt)|TC*.txt|"));
  EXPECT_EQ(status->text(), QStringLiteral("異動類別數: 1"));
  EXPECT_EQ(categoryPage->fg0->rows(), rowsBefore - 1);

  const QString bad = WriteFile(QStringLiteral("TC20240502.txt"),
                                {QStringLiteral("TABLECSV_MENUTYPE"), QStringLiteral("TypeNo,Nonsense"),
                                 QStringLiteral("3,'x'")});
  prompts->answer(true, bad).yes();
  categoryPage->cmdLoadTCFile_Click();
  // The box says why, not only that the load failed.
  EXPECT_EQ(prompts->asked.last().text,
            TCLoadFailureText(bad) + QStringLiteral("\r\n類別更新檔欄位名稱錯誤: Nonsense, Line:2"));
  EXPECT_FALSE(prompts->asked.last().askCancel);
  // The refused file leaves MenuType as the first load left it.
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from MenuType")), 2);
}

// A PC file refused whole, and one whose usable lines were loaded while others were skipped:
// both are told in the box with the file, the line numbers and the reasons.
TEST_P(PCFileButtonsTest, LoadPCFileTellsRefusalsAndSkippedLinesInTheBox) {
  // A header that is not the PC header refuses the file before any line is read.
  const QString bad = WriteFile(QStringLiteral("PC20240502.txt"),
                                {QStringLiteral("typeno,ItemNo,ItemName"), QStringLiteral("1,1,'x'")});
  prompts->answer(true, bad).yes();
  categoryPage->cmdLoadPCFile_Click();
  EXPECT_EQ(prompts->asked.last().text,
            PCLoadFailureText(bad) + QStringLiteral("\r\n變價檔第一行欄位名稱錯誤"));
  EXPECT_FALSE(prompts->asked.last().askCancel);

  const QString pc = WriteFile(QStringLiteral("PC20240501.txt"),
                               {PCHeader(), QStringLiteral("1,1,'牛肉麵','-',131,0,0,'K','N','N01','','','',''"),
                                QStringLiteral("8,1,'無類別','-',1,0,0,'K','N','','','','',''"),
                                QStringLiteral("1,1,'陽春麵','-',1,0,0,'K','NN','','','','',''")});
  // Cleared so that this load's prompts are at indexes 0 to 2: the file, the confirmation and the
  // summary.
  prompts->asked.clear();
  prompts->answer(true, pc).yes();
  categoryPage->cmdLoadPCFile_Click();
  EXPECT_EQ(status->text(), QStringLiteral("異動品項數: 1"));
  ASSERT_EQ(prompts->asked.size(), 3);
  EXPECT_EQ(prompts->asked[2].text,
            QStringLiteral("異動品項數: 1\r\n有 2 行未載入, 檔名: ") + pc +
                QStringLiteral("\r\n變價檔項目類別無法對應, Line:3: 類別 8"
                               "\r\n變價檔資料格式錯誤, Line:4: OpenCode 超過 1 個字: NN"));
  EXPECT_FALSE(prompts->asked[2].askCancel);
  EXPECT_EQ(Item("1", "牛肉麵"), QStringLiteral("1|1|131|"));
  // The skipped 陽春麵 line leaves that item as the fixture made it.
  EXPECT_EQ(Item("1", "陽春麵"), QStringLiteral("1|2|60|"));
}

INSTANTIATE_TEST_SUITE_P(Db, PCFileButtonsTest, BothBackends, BackendParamName);
