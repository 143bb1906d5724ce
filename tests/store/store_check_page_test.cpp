// The tab "分店設定檢查": the store columns of 全部分店檢查 and 選取分店檢查, editing a store
// cell, and saving the grid as CSV or spreadsheet.
#include <QDir>
#include <QFile>

#include "common/app_settings.h"
#include "dialogs/pickers.h"
#include "store/store_check_page.h"
#include "store_check_fixture.h"
#include "db/stale_edit.h"
#include "support/other_user.h"

namespace {

// Builds the tab on the shared status line and store grid, then sets up its grid and fills the
// item rows before each test; store columns appear only after a check.
class StoreCheckTest : public StoreChainTest {
 protected:
  void SetUp() override {
    StoreChainTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    page = std::make_unique<StoreCheckPage>(elaMsg.get());
    page->fgStore = fgStore.get();
    page->SetupGrid();
    ASSERT_TRUE(page->FillItems());
  }
  // The page is released before the base TearDown, which resets the status line and store grid the
  // page points to.
  void TearDown() override {
    page.reset();
    StoreChainTest::TearDown();
  }

  FlexGrid* grid() const { return page->fgStoreItem; }
  // The grid row of an item; `nth` counts rows of the same name from 0.
  int ItemRow(const QString& name, int nth = 0) const {
    // Skips category rows, whose row data is "T", and matches the item name in column 1; with nth
    // 1 the first "濃湯" row is passed over and the second is returned, and -1 means no such row.
    for (int r = grid()->fixedRows(); r < grid()->rows(); ++r) {
      if (grid()->rowData(r).toString() != "T" && grid()->textMatrix(r, 1) == name && nth-- == 0)
        return r;
    }
    return -1;
  }
  int StoreCol(const QString& store) const {
    // Store columns start at 4, after the four head-office columns, and carry the store ID as
    // their caption in row 0.
    for (int c = 4; c < grid()->cols(); ++c)
      if (grid()->textMatrix(0, c) == store) return c;
    return -1;
  }
  QStringList StoreCaptions() const {
    QStringList captions;
    for (int c = 4; c < grid()->cols(); ++c) captions << grid()->textMatrix(0, c);
    return captions;
  }
  QString Cell(const QString& store, const QString& name, int nth = 0) const {
    return grid()->textMatrix(ItemRow(name, nth), StoreCol(store));
  }
  // Returns whether the grid accepted the typed text at the item's row and the store's column.
  bool Edit(const QString& store, const QString& name, const QString& text, int nth = 0) {
    return grid()->commitEdit(ItemRow(name, nth), StoreCol(store), text);
  }

  std::unique_ptr<StoreCheckPage> page;
};

// A cell reads "Y" when the store sells at the head-office price, a number when it sells at its
// own price, and empty when it does not sell.
TEST_P(StoreCheckTest, AllStoresShowWhetherAndAtWhichPriceEachStoreSells) {
  page->cmdListAllStore->click();
  EXPECT_EQ(StoreCaptions(), (QStringList{"S1", "S2", "S3"})) << "stores of zone XXX are not listed";
  EXPECT_EQ(grid()->fixedCols(), 4);
  EXPECT_EQ(grid()->colWidth(4), 1000);
  EXPECT_EQ(grid()->colAlignment(4), Qt::AlignHCenter);
  const struct {
    const char* store;
    const char* item;
    int nth;
    const char* cell;
  } cases[] = {
      {"S1", "牛肉麵", 0, "Y"},     // item override at the head-office price
      {"S1", "陽春麵", 0, "65.5"},  // item override at another price
      {"S1", "紅茶", 0, ""},        // its category is not sold
      {"S1", "濃湯", 0, "Y"},
      {"S2", "牛肉麵", 0, "99"},
      {"S2", "陽春麵", 0, ""},      // item not sold
      {"S2", "紅茶", 0, "Y"},
      {"S2", "濃湯", 0, "Y"},       // the side item of 商業午餐 is sold ...
      {"S2", "濃湯", 1, ""},        // ... that of 晚餐 is not
      {"S3", "牛肉麵", 0, "Y"},     // no overrides at all
      {"S3", "陽春麵", 0, "Y"},
      {"S3", "商業午餐", 0, "Y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.store) + " " + c.item);
    EXPECT_EQ(Cell(c.store, c.item, c.nth), QString::fromUtf8(c.cell));
  }
  // Starts at 1 to skip the caption row; category rows stay empty in every store column.
  for (int r = 1; r < grid()->rows(); ++r) {
    if (grid()->rowData(r).toString() == "T")
      for (int c = 4; c < grid()->cols(); ++c) EXPECT_EQ(grid()->textMatrix(r, c), "") << r;
  }
}

TEST_P(StoreCheckTest, ChosenStoresReplaceTheEarlierColumnsAndACancelledPickerChangesNothing) {
  page->cmdListAllStore->click();
  // The picker returns S3 before S1, and the columns follow that order, replacing those of the
  // full check.
  prompts->answer(true, {}, QVariantList{QStringList{"B", "S3"}, QStringList{"A", "S1"}});
  page->cmdSelectStore->click();
  ASSERT_EQ(prompts->asked.size(), 1);
  EXPECT_EQ(prompts->asked[0].extra.value("method").toString(), "SelectStore");
  EXPECT_EQ(StoreCaptions(), (QStringList{"S3", "S1"}));
  EXPECT_EQ(Cell("S1", "陽春麵"), "65.5");
  EXPECT_EQ(Cell("S3", "陽春麵"), "Y");

  // A cancelled picker must leave the columns and cells from the earlier choice in place.
  prompts->no();
  page->cmdSelectStore->click();
  EXPECT_EQ(StoreCaptions(), (QStringList{"S3", "S1"}));
  EXPECT_EQ(Cell("S1", "陽春麵"), "65.5");
}

TEST_P(StoreCheckTest, WithoutStoresTheCheckSaysSo) {
  // With an empty store list, the check reports this on the status line and the grid keeps only
  // its four fixed columns.
  fgStore->clearData();
  page->cmdListAllStore->click();
  EXPECT_EQ(elaMsg->text(), "未建立分店");
  EXPECT_EQ(grid()->cols(), 4);
}

TEST_P(StoreCheckTest, AFailedReadingIsLoggedAndLeavesNoUncheckedColumn) {
  // With MenuSS gone the reading fails; the error file names the click handler, and no column is
  // left half filled.
  db->exec("DROP TABLE MenuSS");
  page->cmdListAllStore->click();
  EXPECT_EQ(grid()->cols(), 4);
  EXPECT_TRUE(dir->readErr().contains("fmZRX0103_cmdListAllStore_Click"));
}

TEST_P(StoreCheckTest, EnteringTheTabAgainDropsTheStoreColumns) {
  page->cmdListAllStore->click();
  // Filling the items again, as when the tab is entered, removes the columns of the earlier check.
  ASSERT_TRUE(page->FillItems());
  EXPECT_EQ(grid()->cols(), 4);
}

// The cases run in order on one database, so each expected row list includes the writes of the
// cases before it. Typing "120" over a head-office "Y" is refused; a blank stops the sale by
// updating an existing override or adding one with NoSale "V"; "y" restores the head-office values
// by deleting the override. Each accepted write adds one log message.
TEST_P(StoreCheckTest, EditedCellsWriteTheOverridesTheNextCheckShows) {
  page->cmdListAllStore->click();
  const struct {
    const char* store;
    const char* item;
    int nth;
    const char* typed;
    bool accepted;
    const char* cell;     // the cell afterwards
    const char* rows;     // the store's MenuSS rows afterwards, joined with ";"
    const char* logged;   // the application-log message, "" when none
  } cases[] = {
      {"S1", "牛肉麵", 0, "120", false, "Y",
       "2||V|0|;1|牛肉麵||120|;1|陽春麵||65.5|", ""},
      {"S1", "陽春麵", 0, " ", true, "",  // an existing override stops the sale
       "2||V|0|;1|牛肉麵||120|;1|陽春麵|V|65.5|", "修改設定=> 店代號:S1 類別:1-陽春麵"},
      {"S3", "紅茶", 0, "", true, "",  // a new override stops the sale
       "2|紅茶|V|0|", "新增設定=> 店代號:S3 類別:2-紅茶"},
      {"S2", "陽春麵", 0, "y", true, "Y",  // back to the head-office values
       "1|牛肉麵||99|;10001|濃湯|V|0|晚餐", "刪除設定=> 店代號:S2 類別:1-陽春麵"},
      {"S2", "濃湯", 0, "", true, "",  // a side item's override names its set item
       "1|牛肉麵||99|;10001|濃湯|V|0|晚餐;10001|濃湯|V|0|商業午餐",
       "新增設定=> 店代號:S2 類別:10001-濃湯"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.store) + " " + c.item + " '" + c.typed + "'");
    // Counts the messages before the edit, so a write must add exactly one and a refused edit
    // none.
    const int logged = int(APLog("設定分店MENU").size());
    EXPECT_EQ(Edit(c.store, c.item, QString::fromUtf8(c.typed), c.nth), c.accepted);
    EXPECT_EQ(Cell(c.store, c.item, c.nth), QString::fromUtf8(c.cell));
    EXPECT_EQ(OverrideRows(c.store).join(';'), QString::fromUtf8(c.rows));
    const QStringList log = APLog("設定分店MENU");
    if (*c.logged) {
      ASSERT_EQ(log.size(), logged + 1);
      EXPECT_EQ(log.back(), QString::fromUtf8(c.logged));
    } else {
      EXPECT_EQ(log.size(), logged);
    }
  }
  // The log rows of these writes carry program ID "ZRX".
  EXPECT_EQ(db->scalar("SELECT ProgID FROM xxAPLOG WHERE ActionID = '設定分店MENU'"), "ZRX");

  // What was written is what the next check shows.
  const QStringList before = [&] {
    QStringList cells;
    for (int r = 1; r < grid()->rows(); ++r)
      for (int c = 4; c < grid()->cols(); ++c) cells << grid()->textMatrix(r, c);
    return cells;
  }();
  page->cmdListAllStore->click();
  QStringList after;
  for (int r = 1; r < grid()->rows(); ++r)
    for (int c = 4; c < grid()->cols(); ++c) after << grid()->textMatrix(r, c);
  EXPECT_EQ(after, before);
  EXPECT_EQ(Cell("S2", "濃湯", 1), "") << "the other side item of that name keeps its own row";
}

TEST_P(StoreCheckTest, CategoryRowsAndHeadOfficeColumnsRefuseEditing) {
  page->cmdListAllStore->click();
  // A category row is looked up so that editing it can be refused.
  const int categoryRow = grid()->findRow("1", 1, 0);
  ASSERT_GT(categoryRow, 0);
  EXPECT_FALSE(grid()->commitEdit(categoryRow, StoreCol("S1"), ""));
  // Columns 0 to 3 are head-office columns and refuse any text.
  for (int c = 0; c < 4; ++c) EXPECT_FALSE(grid()->commitEdit(ItemRow("牛肉麵"), c, "Y")) << c;
  EXPECT_EQ(OverrideRows("S3"), QStringList());
}

// Saving writes whatever the grid holds, so a small grid is built by hand in place of a check.
TEST_P(StoreCheckTest, SaveWritesCsvWithBomOrASpreadsheetAndCancelSavesNothing) {
  FlexGrid* fg = grid();
  fg->clearData();
  fg->setCols(5);
  fg->setColCaption(4, "S1");
  fg->addRow({"1", "   麵類", "", "", ""});
  fg->addRow({"", "牛肉麵,大", "120", "B001", "Y"});
  fg->addRow({"", "Joe's \"特調\"", "60", "", "65"});
  const QString csv = QDir(dir->dat()).filePath("check.csv");

  // The two answers are used in order: the first cancels, and the second returns only the
  // suggested bare name; neither save may leave a CSV in DAT.
  prompts->no();                         // cancelled
  prompts->answer(true, "ZRX_MENU.CSV");  // the bare suggested name comes back
  page->cmdSaveListCSV->click();
  page->cmdSaveListCSV->click();
  ASSERT_EQ(prompts->asked.size(), 2);
  EXPECT_EQ(prompts->asked[0].kind, PromptKind::SaveFile);
  // The suggested name is ZRX_MENU.CSV in the DAT folder.
  EXPECT_EQ(prompts->asked[0].defaultText, DatPath("ZRX_MENU.CSV"));
  EXPECT_TRUE(QDir(dir->dat()).entryList({"*.csv", "*.CSV"}).isEmpty());

  prompts->answer(true, csv);
  page->cmdSaveListCSV->click();
  QFile f(csv);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Expected output: a UTF-8 BOM, a header row made of the column captions, CRLF line ends,
  // leading spaces kept, and fields that contain a comma or quote wrapped in quotes with inner
  // quotes doubled.
  EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF") +
                             QStringLiteral(", 品 名,,,S1\r\n"
                                            "1,   麵類,,,\r\n"
                                            ",\"牛肉麵,大\",120,B001,Y\r\n"
                                            ",\"Joe's \"\"特調\"\"\",60,,65\r\n")
                                 .toUtf8());
  EXPECT_EQ(elaMsg->text(), "存入:" + csv + " - EXCEL資料檔");
  // Saving leaves the grid's single fixed row as it was.
  EXPECT_EQ(fg->fixedRows(), 1);

  const QString xlsx = QDir(dir->dat()).filePath("check.xlsx");
  prompts->answer(true, xlsx);
  page->cmdSaveListCSV->click();
  QFile x(xlsx);
  ASSERT_TRUE(x.open(QIODevice::ReadOnly));
  EXPECT_TRUE(x.readAll().startsWith("PK\x03\x04")) << "a zip container";
  EXPECT_EQ(elaMsg->text(), "存入:" + xlsx + " - EXCEL資料檔");
  // Writing the spreadsheet leaves no temporary file in DAT.
  EXPECT_EQ(QDir(dir->dat()).entryList({"*.tmp"}), QStringList()) << "no temporary file left";
}

TEST_P(StoreCheckTest, ACellAnotherUserChangedMeanwhileIsNotWrittenOver) {
  page->cmdListAllStore->click();
  OtherUser other(*db);
  ASSERT_TRUE(other.ok());
  // The other user stops the sale of 牛肉麵 at S3 while the grid still says "Y".
  ASSERT_EQ(other.conn().exec("INSERT INTO MenuSS (StoreID, TypeNo, ItemNo, ItemName, NoSale, Price1) "
                              "VALUES ('S3', 1, 0, '牛肉麵', 'V', 0)"),
            1);
  EXPECT_EQ(Cell("S3", "牛肉麵"), "Y");
  // The edit is refused because the row changed after the check; the stale-cell prompt is shown,
  // the cell is refreshed to what is stored now, and no second override is added.
  EXPECT_FALSE(Edit("S3", "牛肉麵", ""));
  EXPECT_EQ(prompts->lastText(), StaleCellText(""));
  EXPECT_EQ(Cell("S3", "牛肉麵"), "");
  EXPECT_EQ(OverrideRows("S3"), QStringList{"1|牛肉麵|V|0|"}) << "no second row";

  // The window first: the other user, who saw the override selling, writes nothing.
  const QString rno = db->scalar("SELECT RNo FROM MenuSS WHERE StoreID = 'S1' AND ItemName = '陽春麵'");
  EXPECT_TRUE(Edit("S1", "陽春麵", " "));
  EXPECT_EQ(other.write("MenuSS", "NoSale", rno, "'X'", ""), 0);
  EXPECT_EQ(db->scalar("SELECT NoSale FROM MenuSS WHERE RNo = " + rno), "V");
  // Neither case ends in an error routine.
  EXPECT_TRUE(prompts->errorRoutines().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, StoreCheckTest, BothBackends, BackendParamName);

}  // namespace
