// Two head-office users on one database: the main window of the first (on HQConnection) and a
// connection of the second. A cell edit writes only over the value its user saw, whichever of
// the two comes first; a category renumbered while the other user inserts an item into it
// takes the item along, or leaves it no category to land in; a tab shown again after the other
// user changed its rows offers to reload them.
#include <QThread>
#include <atomic>
#include <thread>

#include "db/stale_edit.h"
#include "common/status_line.h"
#include "db/row_lock.h"
#include "menu/category/category_page.h"
#include "menu/item/item_page.h"
#include "menu/note/note_page.h"
#include "menu/usage/usage_page.h"
#include "support/other_user.h"
#include "support/window_fixture.h"

namespace {

bool Edit(FlexGrid* fg, int row, int col, const QString& text) {
  if (!fg->startEdit(row, col)) fg->setCurrent(row, col);
  return fg->commitEdit(row, col, text);
}

// One cell of a tab, the column it stores and what each user writes into it.
struct CellCase {
  const char* what;
  int tab;
  QString keyText;  // the row: its text in keyCol
  int keyCol;
  int col;
  QString table, column;
  bool number;
  QString othersSql;    // the second user's value as SQL, and as the cell shows it
  QString othersShown;
  QString typed;        // what the first user types, and how it is stored
  QString typedStored;
};

const CellCase kCells[] = {
    {"category name", fmZRX0103::TabCategory, "2", 1, 2, "MenuType", "TypeName", false, "'果汁'",
     "果汁", "冷飲", "冷飲"},
    {"category discount", fmZRX0103::TabCategory, "2", 1, 6, "MenuType", "Discount", true, "5", "5",
     "8", "8"},
    {"item price", fmZRX0103::TabItem, "牛肉麵", 3, 4, "MenuItem", "Price1", true, "125", "125",
     "130", "130"},
    {"item code", fmZRX0103::TabItem, "陽春麵", 3, 11, "MenuItem", "ItemCode", false, "'N22'", "N22",
     "N99", "N99"},
    {"item control code (NULL)", fmZRX0103::TabItem, "炸醬麵", 3, 12, "MenuItem", "CtrlFlag", false,
     "'X'", "X", "Y", "Y"},
    {"note", fmZRX0103::TabNote, "1", 2, 3, "MenuNote", "ItemNote", false, "'小辣'", "小辣",
     "微辣", "微辣"},
    {"usage quantity", fmZRX0103::TabUsage, "麵條", 2, 3, "MatUsage", "UQty1", true, "1.2", "1.2",
     "1.5", "1.5"},
};

}  // namespace

class TwoUsersTest : public WindowTest {
 protected:
  // The main window on the tab of the case, category 1 chosen (and its first item for the
  // usage tab); the case's grid.
  std::unique_ptr<fmZRX0103> OpenOn(int tab, FlexGrid*& fg) {
    auto w = OpenWindow();
    ChooseCategory(*w, QStringLiteral("1"));
    if (tab != fmZRX0103::TabCategory) {
      EXPECT_EQ(SwitchTo(*w, fmZRX0103::TabItem), fmZRX0103::TabItem);
      if (tab == fmZRX0103::TabUsage) ChooseItem(*w, QStringLiteral("牛肉麵"));
      if (tab != fmZRX0103::TabItem) EXPECT_EQ(SwitchTo(*w, tab), tab);
    }
    switch (tab) {
      case fmZRX0103::TabCategory: fg = w->categoryPage->fg0; break;
      case fmZRX0103::TabItem: fg = w->itemPage->fg1; break;
      case fmZRX0103::TabNote: fg = w->notePage->fgMenuNote; break;
      default: fg = w->usagePage->fg2; break;
    }
    return w;
  }

  QString Stored(const CellCase& k, const QString& rno) {
    return db->scalar(QStringLiteral("select ") + k.column + QStringLiteral(" from ") + k.table +
                      QStringLiteral(" where RNo = ") + rno);
  }
};

TEST_P(TwoUsersTest, ACellEditWritesOnlyOverTheValueItsUserSaw) {
  OtherUser other(*db);
  ASSERT_TRUE(other.ok());
  for (const CellCase& k : kCells) {
    for (const bool otherFirst : {true, false}) {
      const std::string what = std::string(k.what) + (otherFirst ? ", other user first" : ", window first");
      FlexGrid* fg = nullptr;
      auto w = OpenOn(k.tab, fg);
      const int r = fg->findRow(k.keyText, fg->fixedRows(), k.keyCol);
      ASSERT_GT(r, 0) << what;
      const QString rno = fg->textMatrix(r, 0);
      const QString loaded = fg->textMatrix(r, k.col);
      const int boxes = prompts->countKind(PromptKind::MessageBox);

      if (otherFirst) {
        ASSERT_EQ(other.write(k.table, k.column, rno, k.othersSql, loaded, k.number), 1) << what;
        EXPECT_FALSE(Edit(fg, r, k.col, k.typed)) << what;
        EXPECT_EQ(prompts->lastText(), StaleCellText(k.othersShown)) << what;
        EXPECT_EQ(fg->textMatrix(r, k.col), k.othersShown) << what;
        EXPECT_EQ(Stored(k, rno), k.othersShown) << what;
      } else {
        EXPECT_TRUE(Edit(fg, r, k.col, k.typed)) << what;
        EXPECT_EQ(prompts->countKind(PromptKind::MessageBox), boxes) << what;
        // The other user saw the old value: its write changes nothing.
        EXPECT_EQ(other.write(k.table, k.column, rno, k.othersSql, loaded, k.number), 0) << what;
        EXPECT_EQ(Stored(k, rno), k.typedStored) << what;
      }
      // What either user saw last is what is stored: the next edit goes through.
      EXPECT_TRUE(Edit(fg, r, k.col, k.typed + QStringLiteral("1"))) << what;
    }
  }
  EXPECT_TRUE(prompts->errorRoutines().isEmpty());
}

TEST_P(TwoUsersTest, ARowTheOtherUserDeletedIsToldAndNotWritten) {
  OtherUser other(*db);
  ASSERT_TRUE(other.ok());
  auto w = OpenWindow();
  FlexGrid* fg0 = w->categoryPage->fg0;
  const int r = fg0->findRow(QStringLiteral("2"), 1, 1);
  ASSERT_GT(r, 0);
  ASSERT_EQ(other.conn().exec(QStringLiteral("delete from MenuType where TypeNo = 2")), 1);
  EXPECT_FALSE(Edit(fg0, r, 2, QStringLiteral("冷飲")));
  EXPECT_EQ(prompts->lastText(), StaleRowGoneText());
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from MenuType where TypeName = '冷飲'")), 0);
}

// The second user's side of the structural changes runs in a thread of its own, on its own
// connection, and holds its transaction open for a moment while the window's change starts.
class OtherUserTransaction {
 public:
  // work runs inside the transaction after the category's row was locked as the program
  // locks it.
  OtherUserTransaction(const QString& connStr, std::function<bool(Connection&)> work)
      : thread_([this, connStr, work] {
          std::unique_ptr<Connection> c = Connection::open(connStr);
          bool ok = c && c->begin() && LockCategory(c.get(), QStringLiteral("1")) == 1 && work(*c);
          started_ = true;
          QThread::msleep(400);  // the window's change starts meanwhile, and waits
          ok = ok && c->commit();
          ok_ = ok;
          while (!finished_) QThread::msleep(10);
          c.reset();  // closed once the window is done with the database
        }) {}
  ~OtherUserTransaction() { finish(); }
  void waitStarted() const {
    while (!started_) QThread::msleep(5);
  }
  // Ends the transaction's thread; whether every step of it succeeded.
  bool finish() {
    finished_ = true;
    if (thread_.joinable()) thread_.join();
    return ok_;
  }

 private:
  std::atomic<bool> started_{false}, finished_{false}, ok_{false};
  std::thread thread_;
};

TEST_P(TwoUsersTest, ARenumberingWaitsForAnItemInsertedMeanwhileAndTakesItAlong) {
  auto w = OpenWindow();
  FlexGrid* fg0 = w->categoryPage->fg0;
  const int r = fg0->findRow(QStringLiteral("1"), 1, 1);
  ASSERT_GT(r, 0);
  OtherUserTransaction insert(db->connStr(), [](Connection& c) {
    return c.exec(QStringLiteral("INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, FileDate) "
                                 "VALUES (1, 9, '新品', now())")) == 1;
  });
  insert.waitStarted();
  EXPECT_TRUE(Edit(fg0, r, 1, QStringLiteral("11")));
  EXPECT_TRUE(insert.finish());
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from MenuItem where TypeNo = 1")), 0);
  EXPECT_EQ(db->scalar(QStringLiteral("select TypeNo from MenuItem where ItemName = '新品'")),
            QStringLiteral("11"));
  EXPECT_TRUE(prompts->errorRoutines().isEmpty());
}

TEST_P(TwoUsersTest, AnItemAddedWhileItsCategoryIsRenumberedLandsNowhereAndSaysSo) {
  auto w = OpenItems(QStringLiteral("1"));
  const int itemsBefore = db->count(QStringLiteral("select count(*) from MenuItem"));
  OtherUserTransaction renumber(db->connStr(), [](Connection& c) {
    return c.exec(QStringLiteral("UPDATE MenuItem SET TypeNo = 11 WHERE TypeNo = 1")) >= 0 &&
           c.exec(QStringLiteral("UPDATE MenuType SET TypeNo = 11 WHERE TypeNo = 1")) == 1;
  });
  renumber.waitStarted();
  w->itemPage->cmdAddMenuItem_Click();
  EXPECT_TRUE(renumber.finish());
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from MenuItem where TypeNo = 1")), 0);
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from MenuItem")), itemsBefore);
  EXPECT_EQ(w->elaMsg->text(), QStringLiteral("類別編號1已不存在, 請回類別頁重新選擇類別"));
  EXPECT_TRUE(prompts->errorRoutines().isEmpty());
}

TEST_P(TwoUsersTest, ATabShownAgainOffersToReloadWhatTheOtherUserChanged) {
  OtherUser other(*db);
  ASSERT_TRUE(other.ok());
  auto w = OpenItems(QStringLiteral("1"));  // the category tab was left with category 1 current
  FlexGrid* fg0 = w->categoryPage->fg0;
  const QString reload = QStringLiteral("此頁的資料已被其他使用者修改，是否重新載入？");

  // Nothing changed: no question.
  SwitchTo(*w, fmZRX0103::TabCategory);
  EXPECT_EQ(prompts->countKind(PromptKind::YesNo), 0);

  // Changed while the tab was hidden: reloaded on yes, the current row kept.
  SwitchTo(*w, fmZRX0103::TabItem);
  const int r2 = fg0->findRow(QStringLiteral("2"), 1, 1);
  ASSERT_EQ(other.write("MenuType", "TypeName", fg0->textMatrix(r2, 0), "'果汁'",
                        fg0->textMatrix(r2, 2)),
            1);
  prompts->yes();
  SwitchTo(*w, fmZRX0103::TabCategory);
  EXPECT_EQ(prompts->lastText(), reload);
  EXPECT_EQ(fg0->textMatrix(fg0->findRow(QStringLiteral("2"), 1, 1), 2), QStringLiteral("果汁"));
  EXPECT_EQ(fg0->textMatrix(fg0->row(), 1), QStringLiteral("1"));

  // On no the rows stay as they were shown.
  SwitchTo(*w, fmZRX0103::TabNote);
  ASSERT_EQ(other.conn().exec(QStringLiteral("delete from MenuType where TypeNo = 3")), 1);
  prompts->no();
  SwitchTo(*w, fmZRX0103::TabCategory);
  EXPECT_EQ(prompts->lastText(), reload);
  EXPECT_GT(fg0->findRow(QStringLiteral("3"), 1, 1), 0);

  // The item tab, shown again from another tab, offers the same.
  ChooseCategory(*w, QStringLiteral("1"));
  SwitchTo(*w, fmZRX0103::TabItem);
  FlexGrid* fg1 = w->itemPage->fg1;
  const int beef = fg1->findRow(QStringLiteral("牛肉麵"), 1, 3);
  ASSERT_GT(beef, 0);
  fg1->setRow(beef);
  SwitchTo(*w, fmZRX0103::TabNote);
  ASSERT_EQ(other.write("MenuItem", "Price1", fg1->textMatrix(beef, 0), "125",
                        fg1->textMatrix(beef, 4), true),
            1);
  const int asked = prompts->countKind(PromptKind::YesNo);
  prompts->yes();
  SwitchTo(*w, fmZRX0103::TabItem);
  EXPECT_EQ(prompts->countKind(PromptKind::YesNo), asked + 1);
  EXPECT_EQ(fg1->textMatrix(fg1->row(), 3), QStringLiteral("牛肉麵"));
  EXPECT_EQ(fg1->textMatrix(fg1->row(), 4), QStringLiteral("125"));
  EXPECT_TRUE(prompts->errorRoutines().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, TwoUsersTest, BothBackends, BackendParamName);
