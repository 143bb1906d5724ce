/*
 * Sets up the item-page tests on top of the base window fixture and gives them helpers that read
 * the menu tables back. SetUp loads menu_item.sql, adds the MenuSS table and field, and restores
 * the store overrides, so each test starts from the same rows. Stored, StoredRow and StoreValues
 * build SQL text from their arguments and return values as text. Trail strips each log line up to
 * its first ". ", and Asked filters the recorded prompts by kind.
 */
#include "item_page_fixture.h"

#include <QApplication>
#include <QKeyEvent>

#include "common/app_settings.h"
#include "db/menu_schema.h"
#include "menu/item/item_page.h"
#include "menu/menu_queries.h"

void ItemPageTest::SetUp() {
  WindowTest::SetUp();
  // Returns when the base setup skipped the test or failed fatally, so nothing runs on a setup
  // that did not finish.
  if (IsSkipped() || HasFatalFailure()) return;
  ASSERT_TRUE(db->runFixture(QStringLiteral("menu_item.sql"))) << db->error().toStdString();
  ASSERT_TRUE(AddTable_MenuSS());
  AddField_MenuSS();
  ResetStoreOverrides();
}

void ItemPageTest::SetProfile(const QString& custApp, const QString& posId) {
  App().CustApp = custApp;
  App().POSID = posId;
}

FlexGrid* ItemPageTest::Grid(fmZRX0103& w) { return w.itemPage->fg1; }

int ItemPageTest::RowOf(const FlexGrid* fg1, const QString& name) {
  const int r = fg1->findRow(name, 1, 3);
  // A result of 0 or below fails the test as a missing item, but the value is still returned to
  // the caller.
  EXPECT_GT(r, 0) << "item " << name.toStdString();
  return r;
}

QString ItemPageTest::Stored(const QString& typeNo, const QString& name, const QString& column) {
  // Single quotes in the name are doubled so it fits inside the SQL string literal; typeNo and
  // column are pasted in as raw SQL text.
  return db->scalar(QStringLiteral("Select ") + column + QStringLiteral(" From MenuItem Where TypeNo = ") +
                    typeNo + QStringLiteral(" And ItemName = '") + QString(name).replace("'", "''") +
                    QStringLiteral("'"));
}

QStringList ItemPageTest::StoredRow(const QString& rno) {
  RecordSet rs = db->conn().query(ItemQuery() + QStringLiteral(" Where RNo = ") + rno);
  QStringList values;
  // An empty list means the query did not open or found no row with that RNo.
  if (!rs.isOpen() || rs.eof()) return values;
  for (int i = 0; i < rs.fieldCount(); ++i) values << rs.text(i);
  return values;
}

QStringList ItemPageTest::StoreValues(const QString& typeNo, const QString& name,
                                      const QString& column) {
  RecordSet rs = db->conn().query(QStringLiteral("Select ") + column +
                                  QStringLiteral(" From MenuSS Where TypeNo = ") + typeNo +
                                  QStringLiteral(" And ItemName = '") + name +
                                  QStringLiteral("' Order By StoreID"));
  QStringList values;
  // Only the first selected column of each row is collected, in StoreID order.
  for (; rs.isOpen() && !rs.eof(); rs.moveNext()) values << rs.text(0);
  return values;
}

QStringList ItemPageTest::Trail() {
  RecordSet rs = db->conn().query(QStringLiteral("Select LogMsg From xxAPLOG Order By RNo"));
  QStringList details;
  for (; rs.isOpen() && !rs.eof(); rs.moveNext()) {
    const QString msg = rs.text(0);
    // Keeps the text after the first ". "; a message without one is kept whole, e.g. "X. a. b"
    // gives "a. b".
    const int at = msg.indexOf(QStringLiteral(". "));
    details << (at < 0 ? msg : msg.mid(at + 2));
  }
  return details;
}

void ItemPageTest::ResetStoreOverrides() {
  ASSERT_TRUE(db->runFixture(QStringLiteral("menu_item_ss.sql"))) << db->error().toStdString();
}

QStringList ItemPageTest::Asked(PromptKind kind) const {
  QStringList texts;
  for (const PromptRequest& r : prompts->asked)
    if (r.kind == kind) texts << r.text;
  return texts;
}
