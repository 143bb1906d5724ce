/*
 * Builds, for each backend parameter, a temporary program directory, scripted prompts, a test
 * database loaded from menu_row_tools.sql, a status line and an item page that reports to that
 * status line, then tears them down in reverse. The tests drive the page's grid fg1 through these
 * helpers. They show a category, pick the current cell or mark rows by the item name in column 3,
 * and click a tool button by its object name. Then they read back stored MenuItem columns and the
 * prompts recorded so far.
 */
#include "item_row_tools_fixture.h"

#include "common/quote.h"

void ItemRowToolsTest::SetUp() {
  REQUIRE_BACKEND(GetParam());
  qputenv("ZRX_NO_PAUSE", "1");
  dir = std::make_unique<TempProgramDir>();
  prompts = std::make_unique<ScriptedPrompts>();
  db = std::make_unique<TestDb>(GetParam(), QStringLiteral("menu_row_tools.sql"));
  // A fatal failure here ends SetUp before the status line and page exist, and the test body is
  // then not run.
  ASSERT_TRUE(db->ok()) << db->error().toStdString();
  status = std::make_unique<StatusLine>();
  page = std::make_unique<ItemPage>(status.get());
}

void ItemRowToolsTest::TearDown() {
  // The page holds a raw pointer to the status line, so it goes first; every member is released in
  // the reverse of its creation order.
  page.reset();
  status.reset();
  db.reset();
  prompts.reset();
  dir.reset();
}

void ItemRowToolsTest::RestoreMenu() {
  // Rows are deleted rather than tables dropped, so the schema stays and the fixture can be loaded
  // again over the emptied tables.
  for (const char* table : {"MenuItem", "MenuType", "xxCODE"})
    db->exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
  ASSERT_TRUE(db->runFixture(QStringLiteral("menu_row_tools.sql")));
}

void ItemRowToolsTest::ShowCategory(const QString& typeNo, const QString& custItemRemark) {
  page->SetupGrid(App().CustApp, custItemRemark);
  page->LoadItems(typeNo);
}

int ItemRowToolsTest::Row(const QString& itemName) const {
  const int r = fg1()->findRow(itemName, fg1()->fixedRows(), 3);
  // EXPECT rather than ASSERT, so a missing item is reported and the test goes on with whatever
  // findRow returned.
  EXPECT_GT(r, 0) << "item " << itemName.toStdString();
  return r;
}

void ItemRowToolsTest::Choose(const QString& itemName, int col) {
  fg1()->setCurrent(Row(itemName), col);
}

void ItemRowToolsTest::Mark(const QStringList& itemNames) {
  // Every data row is set, so rows marked by an earlier call are cleared unless they are named
  // again.
  for (int r = fg1()->fixedRows(); r < fg1()->rows(); ++r)
    fg1()->setSelected(r, itemNames.contains(fg1()->textMatrix(r, 3)));
}

void ItemRowToolsTest::Click(const QString& button) {
  auto* b = page->findChild<QPushButton*>(button);
  // An ASSERT in a void helper only returns from the helper; the calling test keeps running after
  // the failure is recorded.
  ASSERT_NE(b, nullptr) << button.toStdString();
  ASSERT_TRUE(b->isEnabled()) << button.toStdString();
  b->click();
}

QString ItemRowToolsTest::Stored(const QString& itemName, const QString& column) {
  // Only the item name is quoted; the column name goes into the SQL as given.
  return db->scalar(QStringLiteral("select ") + column +
                    QStringLiteral(" from MenuItem where ItemName = ") + QuoteStr(itemName));
}

int ItemRowToolsTest::ItemsWritten() {
  // Relies on the fixture leaving UpdDate null, as the tests that expect zero writes show.
  return db->count(QStringLiteral("select count(*) from MenuItem where UpdDate is not null"));
}

QStringList ItemRowToolsTest::Column(int col) const {
  QStringList texts;
  for (int r = fg1()->fixedRows(); r < fg1()->rows(); ++r) texts << fg1()->textMatrix(r, col);
  return texts;
}

QStringList ItemRowToolsTest::Messages() const {
  QStringList texts;
  for (const PromptRequest& r : prompts->asked)
    if (r.kind == PromptKind::SelfClosing) texts << r.text;
  return texts;
}

QStringList ItemRowToolsTest::ErrorBoxes() const {
  QStringList texts;
  // Only message boxes with this prefix count; any other message box is left out.
  for (const PromptRequest& r : prompts->asked)
    if (r.kind == PromptKind::MessageBox && r.text.startsWith(QStringLiteral("處理程序:")))
      texts << r.text;
  return texts;
}
