// Where the store menu window opens: the button 分店實際菜單 of the tab "轉出分店SS檔" for the
// current store of fgStore, and a double-clicked store column header of the store check tab,
// both with the effective date of the SS tab (tomorrow when its box holds no date).
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include "common/dates.h"
#include "common/status_line.h"
#include "distribution/fm_store_menu.h"
#include "store/store_check_page.h"
#include "ss_tab_fixture.h"

namespace {

class StoreMenuOpenTest : public SSTabTest {
 protected:
  QList<fmStoreMenu*> Windows() const { return w->findChildren<fmStoreMenu*>(); }
  void MakeCurrent(const QString& store) {
    FlexGrid* fg = page->fgStore;
    const int r = fg->findRow(store, fg->fixedRows(), 0);
    ASSERT_GT(r, 0);
    fg->setCurrent(r, 0);
  }

};

TEST_P(StoreMenuOpenTest, ButtonOfTheSSTabOpensTheCurrentStoreForTheTabsDate) {
  const struct {
    QString dateText;
    QDate expected;
  } cases[] = {
      {DBDateDisp(QDate::currentDate().addDays(5)), QDate::currentDate().addDays(5)},
      {"", QDate::currentDate().addDays(1)},
  };
  MakeCurrent("B01");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dateText.toStdString());
    qDeleteAll(Windows());
    page->txtUseDate->setText(c.dateText);
    page->cmdStoreMenu->click();
    const QList<fmStoreMenu*> windows = Windows();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->storeID(), "B01");
    EXPECT_EQ(windows[0]->useDate(), c.expected);
    EXPECT_GT(windows[0]->fgType->rows(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
  }
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_P(StoreMenuOpenTest, ButtonWithoutStoresSaysSo) {
  page->fgStore->setRows(page->fgStore->fixedRows());
  page->cmdStoreMenu->click();
  EXPECT_TRUE(Windows().isEmpty());
  EXPECT_EQ(page->elaMsg->text(), "未建立分店");
}

TEST_P(StoreMenuOpenTest, DoubleClickedStoreColumnHeaderOfTheCheckOpensThatStore) {
  SwitchTo(*w, fmZRX0103::TabStoreCheck);
  StoreCheckPage* check = w->storeCheckPage;
  ASSERT_TRUE(check->CheckStores({"A01", "B01"}));
  QHeaderView* header = check->fgStoreItem->horizontalHeader();
  const int b01 = check->fgStoreItem->cols() - 1;
  ASSERT_EQ(check->fgStoreItem->textMatrix(0, b01), "B01");
  // The head-office columns open nothing.
  for (int c = 0; c < b01 - 1; ++c) emit header->sectionDoubleClicked(c);
  EXPECT_TRUE(Windows().isEmpty());
  page->txtUseDate->setText(DBDateDisp(QDate::currentDate().addDays(2)));
  emit header->sectionDoubleClicked(b01);
  const QList<fmStoreMenu*> windows = Windows();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_EQ(windows[0]->storeID(), "B01");
  EXPECT_EQ(windows[0]->useDate(), QDate::currentDate().addDays(2));
}

INSTANTIATE_TEST_SUITE_P(Db, StoreMenuOpenTest, BothBackends, BackendParamName);

}  // namespace
