/*
 * Helpers for the store override window tests that read a FlexGrid and the database. The free
 * functions turn a grid row, or its visible column captions, into one "|"-joined text and find a
 * store's row. SetUp creates MenuSS, adds its fields and loads store_menu_overrides.sql. Once it
 * has run, the fixture's queries read MenuSS and xxAPLOG, and SureTexts and SelfClosingTexts
 * filter the prompts recorded so far by their kind.
 */
#include "override_window_fixture.h"

#include "common/flexgrid.h"
#include "db/menu_schema.h"
#include "db/recordset.h"

namespace override_window {

// Hidden columns are included, so the text always has one field per grid column and an empty cell
// shows as two adjacent bars.
QString RowCells(const FlexGrid* fg, int row) {
  QStringList cells;
  for (int c = 0; c < fg->cols(); ++c) cells << fg->textMatrix(row, c);
  return cells.join(QLatin1Char('|'));
}

int StoreRow(const FlexGrid* fg, const QString& store) {
  const int r = fg->findRow(store, 2, 0);
  // The check is non-fatal, so a missing store still returns its row value and the test goes on
  // with it.
  EXPECT_GT(r, 1) << "store " << store.toStdString();
  return r;
}

QString VisibleCaptions(const FlexGrid* fg) {
  QStringList caps;
  // Hidden columns are skipped, so the text lists only the captions a user sees.
  for (int c = 0; c < fg->cols(); ++c)
    if (!fg->colHidden(c)) caps << fg->colCaption(c);
  return caps.join(QLatin1Char('|'));
}

void OverrideWindowTest::SetUp() {
  WindowTest::SetUp();
  // When the base setup skipped this backend or failed, nothing is touched in the database.
  if (IsSkipped() || HasFatalFailure()) return;
  // The table has to exist before fields are added and the fixture rows are loaded; the result of
  // AddField_MenuSS is not checked.
  ASSERT_TRUE(AddTable_MenuSS());
  AddField_MenuSS();
  ASSERT_TRUE(db->runFixture(QStringLiteral("store_menu_overrides.sql")))
      << db->error().toStdString();
}

QStringList OverrideWindowTest::Overrides(const QString& store, const QString& typeNo,
                                           const QString& itemName) {
  // The store, type and item name are spliced into the SQL as text. For example, B01, type 2 and
  // item "" give "|0|0|0|0|||||&HFF||" once B01's Remark is &HFF.
  RecordSet rs = db->conn().query(
      QStringLiteral("SELECT NoSale, ItemNo, Price1, Price2, Price3, KPtype, AvailTime, CtrlFlag, "
                     "ImgFile, Remark, Opt1, Opt2 FROM MenuSS WHERE StoreID = '%1' AND TypeNo = "
                     "%2 AND ItemName = '%3' ORDER BY RNo")
          .arg(store, typeNo, itemName));
  EXPECT_TRUE(rs.isOpen());
  QStringList rows;
  for (; !rs.eof(); rs.moveNext()) {
    QStringList cells;
    for (int i = 0; i < rs.fieldCount(); ++i) cells << rs.text(i);
    rows << cells.join(QLatin1Char('|'));
  }
  return rows;
}

QString OverrideWindowTest::OverrideRNo(const QString& store, const QString& typeNo,
                                         const QString& itemName) {
  return db->scalar(QStringLiteral("SELECT RNo FROM MenuSS WHERE StoreID = '%1' AND TypeNo = %2 "
                                   "AND ItemName = '%3' ORDER BY RNo")
                        .arg(store, typeNo, itemName));
}

int OverrideWindowTest::OverrideCount() {
  // Counts the rows of every store, not only those of one key.
  return db->count(QStringLiteral("SELECT count(*) FROM MenuSS"));
}

QStringList OverrideWindowTest::ApLogMessages() {
  // Only entries with ProgID ZRX and this action are read, so log lines of other programs are
  // ignored.
  RecordSet rs = db->conn().query(QStringLiteral(
      "SELECT LogMsg FROM xxAPLOG WHERE ProgID = 'ZRX' AND ActionID = '設定分店MENU' ORDER BY RNo"));
  EXPECT_TRUE(rs.isOpen());
  QStringList texts;
  for (; !rs.eof(); rs.moveNext()) texts << rs.text(0);
  return texts;
}

QStringList OverrideWindowTest::SureTexts() const {
  QStringList texts;
  for (const PromptRequest& r : prompts->asked)
    if (r.kind == PromptKind::Sure) texts << r.title + QLatin1Char(':') + r.text;
  return texts;
}

QStringList OverrideWindowTest::SelfClosingTexts() const {
  QStringList texts;
  // Only the text is kept here, with no title.
  for (const PromptRequest& r : prompts->asked)
    if (r.kind == PromptKind::SelfClosing) texts << r.text;
  return texts;
}

}  // namespace override_window
