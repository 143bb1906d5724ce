/*
 * Prepares the category tab tests: loads the menu fixtures into the test database, creates the
 * MenuSS table and its fields through the program's own routines, then opens and shows the main
 * window and keeps its category page and grid fg0. The default scripted prompts are replaced by
 * WatchingPrompts, which note for each question whether the window was enabled at that moment
 * before answering as scripted. The helpers read stored columns and application-log rows by plain
 * SQL, drive one cell edit, and rename tables away and back so that tests can make statements
 * fail.
 */
#include "category_page_fixture.h"

#include "db/menu_schema.h"

PromptAnswer WatchingPrompts::ask(const PromptRequest& request) {
  // The state is noted before the scripted answer is given, so a handler that disables the window
  // while it works shows false here.
  enabledAtQuestion << (window && window->isEnabled());
  return ScriptedPrompts::ask(request);
}

void CategoryPageTest::SetUp() {
  WindowTest::SetUp();
  // A skipped backend or a failed base set-up leaves nothing to build on.
  if (IsSkipped() || HasFatalFailure()) return;
  // The old prompts go first; watch keeps a raw pointer to the new object, which prompts owns.
  prompts.reset();
  auto watching = std::make_unique<WatchingPrompts>();
  watch = watching.get();
  prompts = std::move(watching);
  // The store fixture runs only after AddTable_MenuSS and AddField_MenuSS have prepared MenuSS.
  ASSERT_TRUE(db->runFixture(QStringLiteral("menu_category.sql"))) << db->error().toStdString();
  ASSERT_TRUE(AddTable_MenuSS());
  AddField_MenuSS();
  ASSERT_TRUE(db->runFixture(QStringLiteral("menu_category_store.sql")))
      << db->error().toStdString();
  w = OpenWindow();
  w->show();
  watch->window = w.get();
  page = w->categoryPage;
  fg0 = page->fg0;
}

void CategoryPageTest::TearDown() {
  // The window is released before the base fixture tears down.
  w.reset();
  WindowTest::TearDown();
}

int CategoryPageTest::Row(const QString& typeNo) const {
  // findRow searches column 1 from row 1, past the header, and returns -1 when nothing matches,
  // which fails the EXPECT_GT.
  const int r = fg0->findRow(typeNo, 1, 1);
  EXPECT_GT(r, 0) << "category " << typeNo.toStdString();
  return r;
}

bool CategoryPageTest::Edit(FlexGrid* fg, int row, int col, const QString& text) {
  // When no editor opens, the cell is still made current so that commitEdit applies to it.
  if (!fg->startEdit(row, col)) fg->setCurrent(row, col);
  return fg->commitEdit(row, col, text);
}

QString CategoryPageTest::StoredCategory(const QString& rno, const QString& column) {
  // Both values are spliced into the SQL as they are, so rno must be a number and column a column
  // name or an expression such as count(*).
  return db->scalar(QStringLiteral("select ") + column + QStringLiteral(" from MenuType where RNo = ") +
                    rno);
}

QStringList CategoryPageTest::AppLog(const QString& action) {
  QStringList texts;
  RecordSet rs = db->conn().query(QStringLiteral("select LogMsg from xxAPLOG where ActionID = '") +
                                  action + QStringLiteral("' order by RNo"));
  for (; !rs.eof(); rs.moveNext()) texts << rs.text(0);
  return texts;
}


void CategoryPageTest::HideTable(const QString& table) {
  // Renaming rather than dropping keeps the table's rows, so RestoreTable brings back exactly the
  // earlier state.
  db->exec(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" RENAME TO ") + table +
           QStringLiteral("_away"));
}

void CategoryPageTest::RestoreTable(const QString& table) {
  db->exec(QStringLiteral("ALTER TABLE ") + table + QStringLiteral("_away RENAME TO ") + table);
}
