// Unexpected database errors in the item page's handlers: shown under the handler's name, the
// window usable again and the grid showing what is stored.
#include <functional>

#include "item_page_fixture.h"
#include "menu/item/item_page.h"

// Runs each item-page handler while one table it uses is renamed away, on both backends. Each case
// must show exactly one error box headed by the handler's name, write that name to the error file,
// leave the window enabled and pass its own check that the grid matches what is stored.
class ItemPageErrorTest : public ItemPageTest {};

TEST_P(ItemPageErrorTest, DatabaseErrorsAreShownUnderTheHandlersName) {
  struct Case {
    QString routine;
    QString table;  // renamed away while the handler runs
    std::function<void(fmZRX0103&, FlexGrid*)> act;
    std::function<void(fmZRX0103&, FlexGrid*)> check;
  };
  const Case cases[] = {
      {"fg1_ValidateEdit", "MenuSS",
       [](fmZRX0103&, FlexGrid* fg1) { Type(fg1, RowOf(fg1, "牛肉麵"), 12, "X1"); },
       [this](fmZRX0103&, FlexGrid* fg1) {
         // The item was written before its store overrides failed; the row shows it.
         const int r = RowOf(fg1, "牛肉麵");
         // The CtrlFlag and the update stamp in column 20 must match the item row that was stored.
         EXPECT_EQ(Stored("1", "牛肉麵", "CtrlFlag"), "X1");
         EXPECT_EQ(fg1->textMatrix(r, 12), "X1");
         EXPECT_EQ(fg1->textMatrix(r, 20), Stored("1", "牛肉麵", "UpdDate"));
       }},
      {"cmdAddMenuItem_Click", "MenuItem",
       [](fmZRX0103& w, FlexGrid*) { w.itemPage->cmdAddMenuItem->click(); },
       [](fmZRX0103&, FlexGrid* fg1) { EXPECT_EQ(fg1->rows(), 5); }},
      {"cmdDelMenuItem_Click", "MenuNote",
       [this](fmZRX0103& w, FlexGrid* fg1) {
         fg1->setRow(1);
         fg1->setSelected(RowOf(fg1, "牛肉麵"), true);
         prompts->yes();
         w.itemPage->cmdDelMenuItem->click();
       },
       [this](fmZRX0103&, FlexGrid* fg1) {
         // The row is gone from the grid and the item from the table even though MenuNote was
         // missing.
         EXPECT_EQ(Column(fg1, 3), QStringList({"陽春麵", "炸醬麵", "停售麵"}));
         EXPECT_EQ(Stored("1", "牛肉麵", "Count(*)"), "0");
       }},
      {"fmZRX0103_fg1_Click", "MenuItem",
       [this](fmZRX0103&, FlexGrid* fg1) {
         // The scripted answer of 5 would fill the quantity cell, but with MenuItem hidden the
         // cell must stay empty.
         prompts->answer(true, "5");
         emit fg1->cellClicked(RowOf(fg1, "陽春麵"), 14);
       },
       [](fmZRX0103&, FlexGrid* fg1) { EXPECT_EQ(fg1->textMatrix(RowOf(fg1, "陽春麵"), 14), ""); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.routine.toStdString());
    // Clearing prompts and opening a fresh window per case makes each case count only its own
    // error box.
    prompts->asked.clear();
    auto w = OpenItems("1");
    FlexGrid* fg1 = Grid(*w);
    db->exec("ALTER TABLE " + k.table + " RENAME TO Hidden_" + k.table);
    k.act(*w, fg1);
    // The table is renamed back before any check, so the checks and the next case read the real
    // data.
    db->exec("ALTER TABLE Hidden_" + k.table + " RENAME TO " + k.table);
    ASSERT_EQ(ErrorBoxes(), 1);
    EXPECT_TRUE(prompts->lastText().startsWith("處理程序: (" + k.routine + ")"))
        << prompts->lastText().toStdString();
    EXPECT_TRUE(dir->readErr().contains("(" + k.routine + ")"));
    EXPECT_TRUE(w->isEnabled());
    k.check(*w, fg1);
  }
}

INSTANTIATE_TEST_SUITE_P(Db, ItemPageErrorTest, BothBackends, BackendParamName);
