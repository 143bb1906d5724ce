/*
 * Implements the SetItemTest helpers. SetUp builds the data on top of the WindowTest database in a
 * fixed order: the MenuSS table and its field first, then set_item.sql, then the store rows of
 * set_item_ss.sql. OpenSetItem and Enter drive fmZRX0103 through the category and item tabs to the
 * set-item tab, asserting that each switch lands. The query helpers read MenuItem, MenuNote and
 * MenuSS back as strings in a fixed order, so tests can compare whole lists. They build their SQL
 * by pasting in the given names and columns.
 */
#include "set_item_fixture.h"

#include <QApplication>

#include "db/menu_schema.h"
#include "db/recordset.h"

void SetItemTest::SetUp() {
  WindowTest::SetUp();
  // The database may not exist after a skipped or fatally failed base SetUp, so nothing below runs
  // then.
  if (IsSkipped() || HasFatalFailure()) return;
  // MenuSS must exist before set_item_ss.sql inserts into it. The result of AddField_MenuSS is not
  // checked.
  ASSERT_TRUE(AddTable_MenuSS());
  AddField_MenuSS();
  ASSERT_TRUE(db->runFixture(QStringLiteral("set_item.sql"))) << db->error().toStdString();
  ResetStoreOverrides();
}

void SetItemTest::ResetStoreOverrides() {
  ASSERT_TRUE(db->runFixture(QStringLiteral("set_item_ss.sql"))) << db->error().toStdString();
}

std::unique_ptr<fmZRX0103> SetItemTest::OpenSetItem(const QString& typeNo,
                                                    const QString& itemName) {
  auto w = OpenWindow();
  Enter(*w, typeNo, itemName);
  return w;
}

void SetItemTest::Enter(fmZRX0103& w, const QString& typeNo, const QString& itemName) {
  SwitchTo(w, fmZRX0103::TabCategory);
  ChooseCategory(w, typeNo);
  // SwitchTo returns the tab actually shown. The assertion stops the helper when the item tab was
  // not entered, instead of choosing an item on the wrong page.
  ASSERT_EQ(SwitchTo(w, fmZRX0103::TabItem), fmZRX0103::TabItem);
  ChooseItem(w, itemName);
  ASSERT_EQ(SwitchTo(w, fmZRX0103::TabSetItem), fmZRX0103::TabSetItem);
}

SetItemPage* SetItemTest::Page(fmZRX0103& w) { return w.setItemPage; }

int SetItemTest::RowOf(const FlexGrid* fg, const QString& text, int col) {
  // The search starts at the first non-fixed row, so header cells never match. A miss is recorded
  // as a failure, but r is still returned, so the caller goes on with a value not above zero.
  const int r = fg->findRow(text, fg->fixedRows(), col);
  EXPECT_GT(r, 0) << "row " << text.toStdString();
  return r;
}

QStringList SetItemTest::SideItems(const QString& setItem) {
  // Side items are the rows with TypeNo at least 1101 whose Remark is the set item's name. Each
  // row reads like "10001/1/濃湯".
  RecordSet rs = db->conn().query(
      QStringLiteral("Select TypeNo, ItemNo, ItemName From MenuItem Where TypeNo >= 1101 And "
                     "Remark = '") +
      setItem + QStringLiteral("' Order By TypeNo, ItemNo, ItemName"));
  QStringList rows;
  // A query that did not open gives an empty list rather than a crash.
  for (; rs.isOpen() && !rs.eof(); rs.moveNext())
    rows << rs.text(0) + "/" + rs.text(1) + "/" + rs.text(2);
  return rows;
}

QString SetItemTest::Stored(const QString& name, const QString& column) {
  // Always looks in category 10001, so only side items of 商業午餐 can be read this way.
  return db->scalar(QStringLiteral("Select ") + column +
                    QStringLiteral(" From MenuItem Where TypeNo = 10001 And ItemName = '") + name +
                    QStringLiteral("'"));
}

QStringList SetItemTest::AutoNotes(const QString& item) {
  RecordSet rs = db->conn().query(
      QStringLiteral("Select ListNo, ItemNote From MenuNote Where TypeNo = 1001 And Remark = '") +
      item + QStringLiteral("' Order By ListNo, ItemNote"));
  QStringList rows;
  for (; rs.isOpen() && !rs.eof(); rs.moveNext()) rows << rs.text(0) + "/" + rs.text(1);
  return rows;
}

QStringList SetItemTest::StoreValues(const QString& name, const QString& column) {
  // Returns one value per store row, ordered by StoreID. Passing "" as the name reads the
  // overrides that have an empty ItemName, which the store tests keep as a check on category rows.
  RecordSet rs = db->conn().query(QStringLiteral("Select ") + column +
                                  QStringLiteral(" From MenuSS Where TypeNo = 10001 And ItemName = '") +
                                  name + QStringLiteral("' Order By StoreID"));
  QStringList values;
  for (; rs.isOpen() && !rs.eof(); rs.moveNext()) values << rs.text(0);
  return values;
}

QStringList SetItemTest::Asked(PromptKind kind) const {
  QStringList texts;
  // Only prompts of the given kind are kept, in the order they were asked.
  for (const PromptRequest& r : prompts->asked)
    if (r.kind == kind) texts << r.text;
  return texts;
}
