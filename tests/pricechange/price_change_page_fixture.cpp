/*
 * Gives the price-change tests a main window with the tab "變價檔" selected, plus direct handles on
 * its page and its grid fg3. SetUp must run the base setup first and may stop early; TearDown
 * destroys the window before the base teardown runs. The helpers write rows through
 * ADD_PRICECHANGE and read them back with plain SQL on PriceChange. They also drive a grid edit
 * the way the user does and script the answer of the menu pick window.
 */
#include "price_change_page_fixture.h"

#include <QLineEdit>

#include "common/status_line.h"
#include "db/record_writers.h"
#include "pricechange/price_change_grid.h"

void PriceChangePageTest::SetUp() {
  WindowTest::SetUp();
  // If the base setup was skipped or failed fatally, there is no window to open.
  if (IsSkipped() || HasFatalFailure()) return;
  w = OpenWindow();
  w->show();
  page = w->priceChangePage;
  fg3 = page->fg3;
  // SwitchTo returns the tab it reached, so the assertion stops the test unless the price-change
  // tab is shown.
  ASSERT_EQ(SwitchTo(*w, fmZRX0103::TabPriceChange), fmZRX0103::TabPriceChange);
}

void PriceChangePageTest::TearDown() {
  // The window is destroyed before the base teardown, while the base's state still exists.
  w.reset();
  WindowTest::TearDown();
}

QString PriceChangePageTest::AddRow(const QString& dateB, const QString& dateE,
                                    const QString& typeNo, const QString& itemNo,
                                    const QString& itemName, const QString& price1,
                                    const QString& newPrice1) {
  PriceChangeRow r;
  r.DateB = dateB;
  r.DateE = dateE;
  r.TypeNo = typeNo;
  r.ItemNo = itemNo;
  r.ItemName = itemName;
  r.Price1 = price1;
  r.NewPrice1 = newPrice1;
  // Every row gets KPtype K and OpenCode N, which the tests expect in those columns.
  r.KPtype = QStringLiteral("K");
  r.OpenCode = QStringLiteral("N");
  EXPECT_TRUE(ADD_PRICECHANGE(r));
  // Returns RNo as ADD_PRICECHANGE left it in r.
  return r.RNo;
}

void PriceChangePageTest::Open(const QString& dateB, const QString& dateE) {
  page->txtDateB->setText(dateB);
  page->txtDateE->setText(dateE);
  page->GetPCData();
}

int PriceChangePageTest::Row(const QString& itemName) const {
  // With only the header row, the search is skipped and -1 is returned. Otherwise the name column
  // is searched from row 1.
  return fg3->rows() > 1 ? fg3->findRow(itemName, 1, Fg3ItemName) : -1;
}

QString PriceChangePageTest::Stored(const QString& rno, const QString& column) {
  // rno is appended to the SQL unquoted, so it must be the numeric text returned by AddRow or read
  // from the grid.
  return db->scalar(QStringLiteral("select ") + column +
                    QStringLiteral(" from PriceChange where RNo = ") + rno);
}

int PriceChangePageTest::StoredRows() {
  return db->count(QStringLiteral("select count(*) from PriceChange"));
}

bool PriceChangePageTest::Edit(int row, int col, const QString& text) {
  // If startEdit refuses the cell, the cell is still made current, so commitEdit alone decides
  // whether the text is taken.
  if (!fg3->startEdit(row, col)) fg3->setCurrent(row, col);
  return fg3->commitEdit(row, col, text);
}

QString PriceChangePageTest::Status() const { return w->elaMsg->text(); }

void PriceChangePageTest::PickItems(const QList<QPair<QString, QString>>& items) {
  QVariantList rows;
  for (const auto& [typeNo, name] : items)
    rows << QStringList{typeNo, QString(), name, QString()};
  // The answer text is the last item's name, or empty when nothing is picked.
  prompts->answer(true, items.isEmpty() ? QString() : items.back().second, rows);
}

