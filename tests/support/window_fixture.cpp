/*
 * Sets up and drives the main window in tests over each back end: SetUp skips PostgreSQL runs
 * without a server, then creates the program folder, the scripted prompts and a database with
 * app_menu.sql in that order, and TearDown destroys them in reverse. The helpers open the window
 * with Form_Load, change tabs, and pick grid rows by the text in a column.
 */
#include "support/window_fixture.h"

#include "db/adodb.h"
#include "db/messages.h"
#include "menu/category/category_page.h"
#include "menu/item/item_page.h"

void WindowTest::SetUp() {
  REQUIRE_BACKEND(GetParam());
  qputenv("ZRX_NO_PAUSE", "1");
  dir = std::make_unique<TempProgramDir>();
  prompts = std::make_unique<ScriptedPrompts>();
  db = std::make_unique<TestDb>(GetParam(), QStringLiteral("app_menu.sql"));
  ASSERT_TRUE(db->ok()) << db->error().toStdString();
}

void WindowTest::TearDown() {
  db.reset();
  prompts.reset();
  dir.reset();
}

void WindowTest::WriteParam(const QString& id, const QString& value) {
  ASSERT_TRUE(SetParamValue(id, value));
}

std::unique_ptr<fmZRX0103> WindowTest::OpenWindow() {
  auto w = std::make_unique<fmZRX0103>();
  w->Form_Load();
  return w;
}

int WindowTest::SwitchTo(fmZRX0103& w, int tab) {
  w.tabPage->setCurrentIndex(tab);
  return w.tabPage->currentIndex();
}

void WindowTest::ChooseCategory(fmZRX0103& w, const QString& typeNo) {
  FlexGrid* fg0 = w.categoryPage->fg0;
  // A result above 0 is required, so a missing category or the header row fails the test.
  const int r = fg0->findRow(typeNo, 1, 1);
  ASSERT_GT(r, 0) << "category " << typeNo.toStdString();
  fg0->setRow(r);
}

void WindowTest::ChooseItem(fmZRX0103& w, const QString& itemName) {
  FlexGrid* fg1 = w.itemPage->fg1;
  const int r = fg1->findRow(itemName, 1, 3);
  ASSERT_GT(r, 0) << "item " << itemName.toStdString();
  fg1->setRow(r);
}

std::unique_ptr<fmZRX0103> WindowTest::OpenItems(const QString& typeNo) {
  auto w = OpenWindow();
  ChooseCategory(*w, typeNo);
  // The switch must take effect; a tab change that is refused leaves another index current and
  // fails the test.
  EXPECT_EQ(SwitchTo(*w, fmZRX0103::TabItem), fmZRX0103::TabItem);
  return w;
}

QStringList WindowTest::Column(const FlexGrid* fg, int c) {
  QStringList texts;
  // Rows from fixedRows on are data, so header rows are left out.
  for (int r = fg->fixedRows(); r < fg->rows(); ++r) texts << fg->textMatrix(r, c);
  return texts;
}

int WindowTest::ErrorBoxes() const { return int(prompts->errorRoutines().size()); }
