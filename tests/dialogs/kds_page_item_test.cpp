// 設定KDS代碼 on the item page: the chosen position and colour are stored in the item's
// ItemCode and Remark (the whole remark replaced, green as an empty remark) and shown in its
// row; leaving the window changes nothing.
#include <QPushButton>

#include "dialogs/fm_kds_page.h"
#include "dialogs/picker_modal.h"
#include "menu/item/item_page.h"
#include "support/window_fixture.h"

class KdsPageItemTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // If the base setup skipped this backend or failed, nothing is inserted.
    if (IsSkipped() || HasFatalFailure()) return;
    qputenv("ZRX_NO_PAUSE", "1");
    // Page 1 gives positions 101 and up; 陽春麵 is put on 101 so that position shows as taken.
    db->exec("INSERT INTO xxCODE (CodeType, Code, Dscp) VALUES ('KDSPage', '1', '熱食')");
    db->exec("UPDATE MenuItem Set ItemCode = '101' WHERE ItemName = '陽春麵'");
  }
  void TearDown() override {
    SetPickerPlayer({});
    WindowTest::TearDown();
  }
  QString Stored(const QString& column, const QString& itemName) {
    // The SQL is built from the column and item name exactly as given and returns one value.
    return db->scalar("Select " + column + " from MenuItem Where ItemName = '" + itemName + "'");
  }
};

TEST_P(KdsPageItemTest, ChosenPositionAndColourAreStored) {
  struct Case {
    QString position;
    PromptAnswer pick;
    QString remark;
  };
  const Case cases[] = {
      {"103", {true, "1", QStringList{"1", "紅色"}}, "1"},
      {"104", {true, "", QStringList{"", "綠色"}}, ""},  // green: the remark emptied
  };
  auto w = OpenItems("1");
  ItemPage* page = w->itemPage;
  ASSERT_TRUE(page->cmdSetKDS->isEnabled());
  EXPECT_FALSE(page->cmdSetKDS->isHidden());
  for (const Case& k : cases) {
    // The remark is reset on every round, so the result shows the whole remark being replaced: "1"
    // or "", nothing left of "AN/x/y".
    db->exec("UPDATE MenuItem Set Remark = 'AN/x/y' WHERE ItemName = '牛肉麵'");
    ChooseItem(*w, "牛肉麵");
    const int row = page->fg1->row();
    ASSERT_TRUE(page->RefreshRow(row));  // the row shows the remark as stored
    // The colour pick that fmKDSPage asks for after OK takes this queued answer.
    prompts->answer(k.pick.ok, k.pick.text, k.pick.value);
    SetPickerPlayer([&](QDialog* d) {
      auto* kds = qobject_cast<fmKDSPage*>(d);
      ASSERT_NE(kds, nullptr);
      // Position 101 is taken by 陽春麵.
      EXPECT_EQ(kds->fgMenu->textMatrix(1, 1), "陽春麵");
      // findRow looks for the code in column 0, starting from row 1.
      kds->fgMenu->setRow(kds->fgMenu->findRow(k.position, 1, 0));
      kds->cmdOK->click();
    });
    page->cmdSetKDS->click();
    EXPECT_EQ(Stored("ItemCode", "牛肉麵"), k.position);
    EXPECT_EQ(Stored("Remark", "牛肉麵"), k.remark);
    EXPECT_FALSE(Stored("UpdDate", "牛肉麵").isEmpty());
    // In the item grid, column 11 holds ItemCode and column 10 holds Remark.
    EXPECT_EQ(page->fg1->textMatrix(row, 11), k.position);
    EXPECT_EQ(page->fg1->textMatrix(row, 10), k.remark);
  }
  EXPECT_EQ(ErrorBoxes(), 0);
}

// 紅茶 takes 103 after the grid was filled. On OK the position is checked again against the
// database, the user is told, and 牛肉麵 keeps its earlier N01 and AN.
TEST_P(KdsPageItemTest, APositionAnotherUserTookMeanwhileIsNotGivenTwice) {
  auto w = OpenItems("1");
  ChooseItem(*w, "牛肉麵");
  prompts->answer(true, "1", QStringList{"1", "紅色"});
  SetPickerPlayer([&](QDialog* d) {
    auto* kds = qobject_cast<fmKDSPage*>(d);
    ASSERT_NE(kds, nullptr);
    kds->fgMenu->setRow(kds->fgMenu->findRow("103", 1, 0));
    // Another user puts 紅茶 on position 103 while the window shows it free.
    db->exec("UPDATE MenuItem Set ItemCode = '103' WHERE ItemName = '紅茶'");
    kds->cmdOK->click();
  });
  w->itemPage->cmdSetKDS->click();
  EXPECT_EQ(prompts->lastText(), QStringLiteral("代碼103已被其他使用者使用，請重新選擇"));
  EXPECT_EQ(Stored("ItemCode", "牛肉麵"), "N01");
  EXPECT_EQ(Stored("Remark", "牛肉麵"), "AN");
  EXPECT_EQ(w->itemPage->fg1->textMatrix(w->itemPage->fg1->row(), 11), "N01");
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(KdsPageItemTest, LeavingTheWindowChangesNothing) {
  auto w = OpenItems("1");
  ChooseItem(*w, "牛肉麵");
  SetPickerPlayer([](QDialog* d) {
    auto* kds = qobject_cast<fmKDSPage*>(d);
    ASSERT_NE(kds, nullptr);
    kds->cmdCancel->click();
  });
  w->itemPage->cmdSetKDS->click();
  EXPECT_EQ(Stored("ItemCode", "牛肉麵"), "N01");
  EXPECT_EQ(Stored("Remark", "牛肉麵"), "AN");
  // UpdDate stays empty, so leaving the window writes nothing to the item.
  EXPECT_EQ(Stored("UpdDate", "牛肉麵"), "");
  EXPECT_EQ(w->itemPage->fg1->textMatrix(w->itemPage->fg1->row(), 11), "N01");
}

// Each test runs once for every backend in BothBackends.
INSTANTIATE_TEST_SUITE_P(Db, KdsPageItemTest, BothBackends, BackendParamName);
