// What the item grid lets the user edit, and the hints shown when the current column changes.
#include "common/app_settings.h"
#include "common/status_line.h"
#include "item_page_fixture.h"
#include "menu/item/item_page.h"

class ItemPageProfileTest : public ItemPageTest {};

TEST_P(ItemPageProfileTest, PointOfSaleStationsOfSomeProfilesEditOnlyTheItemNumber) {
  struct Case {
    QString profile, posId;
    bool restricted;
  };
  const Case cases[] = {
      {"BLOU", "WS01", true}, {"A1", "WS02", true},  {"雲川", "WS01", true},
      {"CRT", "WS9", true},   {"GOSU", "WS01", true}, {"GOSU", "POS1", false},
      {"CQB", "WS01", false}, {"", "WS01", false},
  };
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  const int r = RowOf(fg1, "陽春麵");
  for (const Case& k : cases) {
    SCOPED_TRACE((k.profile + " " + k.posId).toStdString());
    SetProfile(k.profile, k.posId);
    // An editor left open is abandoned when the next one opens.
    for (int c : {1, 3, 4, 7, 10, 14, 15})
      EXPECT_EQ(fg1->startEdit(r, c), !k.restricted) << "column " << c;
    EXPECT_FALSE(fg1->startEdit(r, 19));
    EXPECT_FALSE(fg1->startEdit(r, 20));
    EXPECT_TRUE(fg1->startEdit(r, 2));
  }
  SetProfile("BLOU", "WS01");
  EXPECT_TRUE(Type(fg1, r, 2, "12"));
  EXPECT_EQ(Stored("1", "陽春麵", "ItemNo"), "12");
}

TEST_P(ItemPageProfileTest, ColumnHintsWhenTheCurrentColumnChanges) {
  auto w = OpenItems("1");
  FlexGrid* fg1 = Grid(*w);
  EXPECT_EQ(w->elaMsg->text(), "點選類別:麵食");  // loading the rows gives no hint
  struct Step {
    int row, col;
    QString status;
  };
  const Step steps[] = {
      {1, 7, "設定製作部門 (K:主廚房 B:吧台 ..)"},
      {2, 9, "請輸入S1/A1/T1/NS/ND/NT或-"},
      {2, 13, "格式(共9碼): hhmm-hhmm "},
      {1, 4, ""},
      {1, 7, "設定製作部門 (K:主廚房 B:吧台 ..)"},
  };
  for (const Step& s : steps) {
    fg1->setCurrent(s.row, s.col);
    EXPECT_EQ(w->elaMsg->text(), s.status) << "column " << s.col;
  }
  w->elaMsg->setText("其他訊息");
  fg1->setCurrent(2, 7);  // another row, the same column
  EXPECT_EQ(w->elaMsg->text(), "其他訊息");
}

INSTANTIATE_TEST_SUITE_P(Db, ItemPageProfileTest, BothBackends, BackendParamName);
