// The tab "變價檔": the grid, the period boxes and loading a batch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "common/settings_store.h"
#include "common/status_line.h"
#include "dialogs/pickers.h"
#include "price_change_page_fixture.h"
#include "pricechange/price_change_grid.h"

// Adds batch fixtures and a double-click helper for the period boxes.
class PriceChangeLoadTest : public PriceChangePageTest {
 protected:
  // Batch 2024/05/01-2024/05/31 with 陽春麵 and 牛肉麵, the open-ended batch of 2024/05/01
  // with 紅茶, and batch 2024/06/01- with 炸醬麵.
  void AddBatches() {
    // Three rows begin on 2024/05/01 but belong to two batches, told apart by their end date
    // (05/31 or open-ended).
    may = AddRow("2024/05/01", "2024/05/31", "1", "2", "陽春麵", "60", "65");
    mayBeef = AddRow("2024/05/01", "2024/05/31", "1", "1", "牛肉麵", "120", "130");
    open = AddRow("2024/05/01", "", "2", "1", "紅茶", "30.5", "35");
    AddRow("2024/06/01", "", "1", "3", "炸醬麵", "90", "95");
  }
  // Double-clicks at (5,5) inside the box, which is how a date picker is opened.
  void DoubleClick(QLineEdit* box) {
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &e);
  }
  QString may, mayBeef, open;
};

// A three-row grid is the header plus the two rows of the closed May batch. 紅茶's open-ended batch
// and the June batch are left out.
TEST_P(PriceChangeLoadTest, GridShowsTheBatchInCategoryAndItemOrder) {
  AddBatches();
  db->exec("update PriceChange set ItemType = 'A1', Remark = '備註', ItemCode = 'N01', CtrlFlag = 'C',"
           " AvailTime = '1100-1400', ImgFile = '&H00FF00', Price2 = 150, NewPrice3 = 12.5"
           " where RNo = " + mayBeef);
  Open("2024/05/01", "2024/05/31");

  EXPECT_EQ(fg3->cols(), Fg3ColCount);
  EXPECT_EQ(fg3->colCaption(1), "類別編號");
  EXPECT_EQ(fg3->colCaption(18), "顏色代碼");
  EXPECT_TRUE(fg3->colHidden(Fg3Key));
  EXPECT_TRUE(fg3->colHidden(Fg3RNo));
  ASSERT_EQ(fg3->rows(), 3);
  // Both items are in category 1, so item number decides: 牛肉麵 (1) before 陽春麵 (2).
  EXPECT_EQ(Column(fg3, Fg3ItemName), QStringList({"牛肉麵", "陽春麵"}));
  QStringList cells;
  for (int c = 0; c < fg3->cols(); ++c) cells << fg3->textMatrix(1, c);
  // Fields that were not set show as 0 (Price3, NewPrice2), and NewPrice3 12.5 keeps its decimal.
  EXPECT_EQ(cells, QStringList({"1_牛肉麵", "1", "1", "牛肉麵", "120", "150", "0", "130", "0",
                                "12.5", "K", "N", "A1", "備註", "N01", "C", "1100-1400", mayBeef,
                                "&H00FF00"}));
  // Old price cells are coloured 0xFFFF80 and new price cells 0x00FFFF. The name cell has no
  // colour (-1).
  for (int r = 1; r < fg3->rows(); ++r) {
    for (int c = Fg3Price1; c <= Fg3Price3; ++c) EXPECT_EQ(fg3->cellBackColor(r, c), 0xFFFF80);
    for (int c = Fg3NewPrice1; c <= Fg3NewPrice3; ++c) EXPECT_EQ(fg3->cellBackColor(r, c), 0x00FFFF);
    EXPECT_EQ(fg3->cellBackColor(r, Fg3ItemName), -1);
  }
}

// A blank begin date makes GetPCData keep the grid as it was. Each action button then only sets
// the status line, asks nothing and stores nothing. The unchanged ItemNo shows that 停售 did not act
// on the current row 1.
TEST_P(PriceChangeLoadTest, EmptyBeginDateLoadsNothingAndTheButtonsAskForIt) {
  AddBatches();
  Open("2024/05/01", "2024/05/31");
  ASSERT_EQ(fg3->rows(), 3);
  fg3->setRow(1);
  // Two spaces count as an empty begin date.
  page->txtDateB->setText("  ");
  page->GetPCData();
  EXPECT_EQ(fg3->rows(), 3);

  const int rows = StoredRows();
  for (QPushButton* b : {page->cmdAddNewItem, page->cmdAddPCItem, page->cmdStopSale}) {
    w->elaMsg->clear();
    prompts->asked.clear();
    b->click();
    EXPECT_EQ(Status(), "請先指定變價日期") << b->objectName().toStdString();
    EXPECT_TRUE(prompts->asked.isEmpty()) << b->objectName().toStdString();
  }
  EXPECT_EQ(StoredRows(), rows);
  EXPECT_EQ(fg3->textMatrix(1, Fg3ItemNo), "1");
  EXPECT_EQ(Stored(mayBeef, "ItemNo"), "1");
}

// The end picker offers the current end text as its default. Cancelling it clears the end box and
// loads the open-ended batch, where only 紅茶 remains.
TEST_P(PriceChangeLoadTest, CancelledEndPickerOpensTheOpenEndedBatch) {
  AddBatches();
  Open("2024/05/01", "2024/05/31");
  ASSERT_EQ(fg3->rows(), 3);
  prompts->no();
  DoubleClick(page->txtDateE);
  ASSERT_EQ(prompts->countKind(PromptKind::PickDate), 1);
  EXPECT_EQ(prompts->asked.back().defaultText, "2024/05/31");
  EXPECT_EQ(page->txtDateE->text(), "");
  EXPECT_EQ(Column(fg3, Fg3ItemName), QStringList({"紅茶"}));
  EXPECT_EQ(fg3->textMatrix(1, Fg3RNo), open);

  // A picked end date closes it again.
  prompts->answer(true, "2024/05/31");
  DoubleClick(page->txtDateE);
  EXPECT_EQ(page->txtDateE->text(), "2024/05/31");
  EXPECT_EQ(Column(fg3, Fg3ItemName), QStringList({"牛肉麵", "陽春麵"}));
}

// The begin picker reloads even when cancelled, so 商業午餐, stored after the first load, appears.
TEST_P(PriceChangeLoadTest, BeginPickerReloadsAlsoWhenCancelled) {
  AddBatches();
  Open("2024/05/01", "");
  EXPECT_EQ(Column(fg3, Fg3ItemName), QStringList({"紅茶"}));
  AddRow("2024/05/01", "", "3", "1", "商業午餐", "150", "160");
  prompts->no();
  DoubleClick(page->txtDateB);
  EXPECT_EQ(page->txtDateB->text(), "2024/05/01");
  EXPECT_EQ(Column(fg3, Fg3ItemName), QStringList({"紅茶", "商業午餐"}));

  prompts->answer(true, "2024/06/01");
  DoubleClick(page->txtDateB);
  EXPECT_EQ(page->txtDateB->text(), "2024/06/01");
  EXPECT_EQ(Column(fg3, Fg3ItemName), QStringList({"炸醬麵"}));

  // A date without a batch empties the grid.
  prompts->answer(true, "2024/07/01");
  DoubleClick(page->txtDateB);
  // One row is the header only.
  EXPECT_EQ(fg3->rows(), 1);
}

// 編輯變價檔 asks through the Combo pick window with the distinct-period query. The answer's two texts
// carry date and time, but the boxes show only the date. An empty end opens the open-ended batch.
TEST_P(PriceChangeLoadTest, PickedBatchFillsBothBoxesAndLoads) {
  AddBatches();
  prompts->answer(true, "", QStringList{"2024/05/01 00:00:00", "2024/05/31 00:00:00"});
  page->cmdeEditPCfile->click();
  ASSERT_EQ(prompts->asked.size(), 1);
  const PromptRequest& pick = prompts->asked.back();
  EXPECT_EQ(pick.extra.value("window").toString(), PickWindow::Combo);
  EXPECT_EQ(pick.extra.value("sql").toString(),
            " Select Distinct DateB, DateE From PriceChange Order By DateB desc");
  EXPECT_EQ(page->txtDateB->text(), "2024/05/01");
  EXPECT_EQ(page->txtDateE->text(), "2024/05/31");
  EXPECT_EQ(Column(fg3, Fg3ItemName), QStringList({"牛肉麵", "陽春麵"}));

  prompts->answer(true, "", QStringList{"2024/05/01 00:00:00", ""});
  page->cmdeEditPCfile->click();
  EXPECT_EQ(page->txtDateE->text(), "");
  EXPECT_EQ(Column(fg3, Fg3ItemName), QStringList({"紅茶"}));

  // Cancelled: boxes and grid stay.
  prompts->no();
  page->cmdeEditPCfile->click();
  EXPECT_EQ(page->txtDateB->text(), "2024/05/01");
  EXPECT_EQ(Column(fg3, Fg3ItemName), QStringList({"紅茶"}));
}

// Enter moves the current cell one column right, from Price1 to Price2, without starting an edit.
TEST_P(PriceChangeLoadTest, EnterMovesToTheNextCell) {
  AddBatches();
  Open("2024/05/01", "2024/05/31");
  fg3->setCurrent(1, Fg3Price1);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(fg3, &enter);
  EXPECT_EQ(fg3->row(), 1);
  EXPECT_EQ(fg3->col(), Fg3Price2);
  EXPECT_FALSE(fg3->isEditing());
}

// A cancelled chooser leaves the box and the SaveDir setting unchanged. A chosen folder goes into
// both.
TEST_P(PriceChangeLoadTest, FolderChooserKeepsTheFolderAsSaveDir) {
  page->txtDir->setText("/old");
  prompts->no();
  page->cmdSelectDir->click();
  EXPECT_EQ(page->txtDir->text(), "/old");
  EXPECT_EQ(ReadSetting("QJVA", "ZRX0103", "SaveDir"), "");

  prompts->answer(true, "/data/pc");
  page->cmdSelectDir->click();
  EXPECT_EQ(prompts->asked.back().kind, PromptKind::Folder);
  EXPECT_EQ(page->txtDir->text(), "/data/pc");
  EXPECT_EQ(ReadSetting("QJVA", "ZRX0103", "SaveDir"), "/data/pc");
}

TEST_P(PriceChangeLoadTest, AFolderThatCannotBeSavedAsSaveDirIsTold) {
  // A folder is created at the settings file's path so the setting cannot be written. The box
  // still shows the folder, and the error box names the routine and the file.
  ASSERT_TRUE(QDir().mkpath(SettingsStoreFile()));  // a folder under the file's name
  prompts->answer(true, "/data/pc");
  page->cmdSelectDir->click();
  EXPECT_EQ(page->txtDir->text(), "/data/pc");
  EXPECT_EQ(prompts->errorRoutines(), QStringList{"fmZRX0103_cmdSelectDir_Click"});
  EXPECT_TRUE(prompts->lastText().contains(SettingsStoreFile())) << prompts->lastText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Db, PriceChangeLoadTest, BothBackends, BackendParamName);
