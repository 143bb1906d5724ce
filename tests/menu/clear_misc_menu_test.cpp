// The removal of orphan items and notes before the store files are written.
#include "category_page_fixture.h"
#include "menu/clear_misc_menu.h"

// Checks the clean-up that runs before the store files are written, on both database backends.
// After one category row is deleted, rows of MenuItem and MenuNote whose TypeNo no longer has a
// category go away, and every other TypeNo keeps its count. When MenuType cannot be read, the
// error is logged under the routine's name and nothing is deleted.
class ClearMiscMenuTest : public CategoryPageTest {};

TEST_P(ClearMiscMenuTest, RemovesOnlyRowsOfMissingCategories) {
  struct Case {
    QString table, typeNo;
    int after;
  };
  const Case cases[] = {
      {"MenuItem", "1", 4},     {"MenuItem", "2", 1},     {"MenuItem", "3", 2},
      {"MenuItem", "4", 0},     // its category row was deleted below
      {"MenuItem", "7", 0},     {"MenuItem", "9998", 0},  {"MenuItem", "9999", 1},
      {"MenuItem", "10001", 2}, {"MenuItem", "10002", 2}, {"MenuItem", "10003", 1},
      {"MenuItem", "10004", 1},  // side items of an item that is gone stay
      {"MenuNote", "1", 2},     {"MenuNote", "2", 3},     {"MenuNote", "4", 0},
      {"MenuNote", "7", 0},     {"MenuNote", "998", 0},   {"MenuNote", "999", 1},
      {"MenuNote", "1001", 2},  // automatic notes
  };
  // Deleting category 4 turns its items and notes into orphans, so both TypeNo 4 cases expect 0.
  db->exec("delete from MenuType where TypeNo = 4");
  ClearMiscMenu();
  // Each case counts rows by table and TypeNo after the clean-up, and the streamed message names
  // the case that failed.
  for (const Case& k : cases)
    EXPECT_EQ(db->count("select count(*) from " + k.table + " where TypeNo = " + k.typeNo), k.after)
        << (k.table + " " + k.typeNo).toStdString();
  EXPECT_TRUE(ErrorRoutines().isEmpty());
}

TEST_P(ClearMiscMenuTest, ReportsADatabaseErrorAndStops) {
  // Counts taken before MenuType is hidden let the test prove the failed run deleted nothing.
  const int items = db->count("select count(*) from MenuItem");
  const int notes = db->count("select count(*) from MenuNote");
  HideTable("MenuType");
  ClearMiscMenu();
  // The table is restored before the checks so that the counts below can run.
  RestoreTable("MenuType");
  EXPECT_EQ(ErrorRoutines(), QStringList({"fmZRX0103_ClearMiscData"}));
  EXPECT_TRUE(dir->readErr().contains("處理程序: (fmZRX0103_ClearMiscData)"));
  EXPECT_EQ(db->count("select count(*) from MenuItem"), items);
  EXPECT_EQ(db->count("select count(*) from MenuNote"), notes);
}

INSTANTIATE_TEST_SUITE_P(Db, ClearMiscMenuTest, BothBackends, BackendParamName);
