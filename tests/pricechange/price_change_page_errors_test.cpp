// Database errors of the tab "變價檔" are logged under the action's name and end the action.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "price_change_page_fixture.h"
#include "pricechange/price_change_grid.h"

// Act runs one action on the loaded batch, so each case can make exactly that action fail.
class PriceChangeErrorTest : public PriceChangePageTest {
 protected:
  enum class Action { Load, Delete, StopSale, Edit, AddNewItem, AddPCItem };
  void Act(Action a) {
    switch (a) {
      case Action::Load: page->GetPCData(); break;
      case Action::Delete: page->cmdDelete->click(); break;
      case Action::StopSale: page->cmdStopSale->click(); break;
      // The edit must be refused, because its update statement fails while the table is renamed.
      case Action::Edit: EXPECT_FALSE(Edit(1, Fg3Price1, "99")); break;
      case Action::AddNewItem:
        PickItems({{"1", "陽春麵"}});
        page->cmdAddNewItem->click();
        break;
      case Action::AddPCItem:
        prompts->answer(true, "N02");
        page->cmdAddPCItem->click();
        break;
    }
  }
};

// During each action one table is renamed away and then restored. Exactly one error box must name
// the routine, the grid must keep its row, and the stored prices must be unchanged.
TEST_P(PriceChangeErrorTest, EachActionLogsUnderItsName) {
  struct Case {
    const char* routine;
    QString table;  // taken away during the action
    Action action;
    bool stoppedBeforeLoad;  // the row's sale was stopped before the batch was loaded
  };
  const Case cases[] = {
      {"fmZRX0103_GetPCData", "PriceChange", Action::Load, false},
      {"fmZRX0103_cmdDelete_Click", "PriceChange", Action::Delete, false},
      {"fmZRX0103_cmdStopSale_Click", "PriceChange", Action::StopSale, false},
      {"fmZRX0103_cmdStopSale_Click", "MenuItem", Action::StopSale, true},
      {"fmZRX0103_fg3_ValidateEdit", "PriceChange", Action::Edit, false},
      {"fmZRX0103_cmdAddNewItem_Click", "PriceChange", Action::AddNewItem, false},
      {"fmZRX0103_cmdAddNewItem_Click", "MenuItem", Action::AddNewItem, false},
      {"fmZRX0103_cmdAddPCItem_Click", "MenuItem", Action::AddPCItem, false},
  };
  const QString rno = AddRow("2024/05/01", "", "1", "1", "牛肉麵", "120", "130");
  for (const Case& k : cases) {
    const std::string what = k.routine + (" " + k.table).toStdString();
    // The stored row is reset before each case, so cases cannot affect each other. ItemNo 0 stands
    // for a sale stopped before loading, per the stoppedBeforeLoad field.
    db->exec("update PriceChange set ItemNo = " + QString(k.stoppedBeforeLoad ? "0" : "1") +
             ", Price1 = 120");
    Open("2024/05/01", "");
    ASSERT_EQ(fg3->rows(), 2) << what;
    fg3->setRow(1);
    prompts->asked.clear();
    // The rename makes every statement on that table fail. Renaming it back before the checks lets
    // Stored and StoredRows read again.
    db->exec("ALTER TABLE " + k.table + " RENAME TO " + k.table + "_away");
    Act(k.action);
    db->exec("ALTER TABLE " + k.table + "_away RENAME TO " + k.table);
    EXPECT_EQ(ErrorRoutines(), QStringList{k.routine}) << what;
    EXPECT_EQ(fg3->rows(), 2) << what;
    EXPECT_EQ(StoredRows(), 1) << what;
    EXPECT_EQ(Stored(rno, "ItemNo"), k.stoppedBeforeLoad ? "0" : "1") << what;
    EXPECT_EQ(Stored(rno, "Price1"), "120") << what;
  }
}

INSTANTIATE_TEST_SUITE_P(Db, PriceChangeErrorTest, BothBackends, BackendParamName);
