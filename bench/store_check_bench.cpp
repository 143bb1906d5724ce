/*
 * Times the store check over every store in the list: CheckStores filling the page's grid, its two
 * parts (override rows read, and cells worked out), a floor of one MenuSS query per store,
 * scrolling and one edit of the shown grid, and optionally the per-cell query way. A local
 * store-list grid is handed to the page through fgStore before SetupGrid and FillItems, which list
 * the head-office menu that the check fills in. The per-cell cells are compared with the grid's
 * store columns, which start at column 4. The return is 0 only when none differ.
 */
#include "store_check_bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <sys/resource.h>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/flexgrid.h"
#include "common/quote.h"
#include "common/status_line.h"
#include "db/adodb.h"
#include "db/recordset.h"
#include "distribution/store_list_query.h"
#include "store/override_rules.h"
#include "store/store_check.h"
#include "store/store_check_page.h"
#include "store/store_override_rows.h"

namespace {

void Say(const QString& text) { std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stdout); }

double Ms(qint64 ns) { return ns / 1e6; }

// The check the old way: per store column and grid row one single-row MenuSS query (the
// category's, or the item's with the same match keys as the override rules: the first row by
// RNo, side items by their set item too).
long long PerCellCheck(const FlexGrid& grid, const std::vector<QString>& remarks,
                       const QStringList& stores, std::vector<QStringList>& cells) {
  Connection* db = HQConnection();
  long long queries = 0;
  cells.assign(size_t(stores.size()), QStringList());
  for (int s = 0; s < stores.size(); ++s) {
    const QString store = QuoteStr(stores[s]);
    QString categoryNoSale;
    // Row data "T" marks a category row; any other row carries its category number, used as the
    // tag in the item query.
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
      const QString tag = grid.rowData(r).toString();
      if (tag == QLatin1String("T")) {
        RecordSet rs = db->query(QStringLiteral("Select * from MenuSS where typeno = ") +
                                 grid.textMatrix(r, 0) +
                                 QStringLiteral(" and itemName = ''  and StoreID =  ") + store +
                                 QStringLiteral(" Order By RNo"));
        ++queries;
        // The category's NoSale comes from its first row by RNo and holds for the item rows until
        // the next category row.
        categoryNoSale = rs.eof() ? QString() : rs.text(QStringLiteral("NoSale")).trimmed();
        cells[size_t(s)] << QString();
        continue;
      }
      // Items under a no-sale category get an empty cell without a query.
      if (!categoryNoSale.isEmpty()) {
        cells[size_t(s)] << QString();
        continue;
      }
      QString sql = QStringLiteral("Select * from MenuSS where typeno = ") + tag +
                    QStringLiteral(" and itemName = ") + QuoteStr(grid.textMatrix(r, 1)) +
                    QStringLiteral(" and StoreID =  ") + store;
      // Side items are also matched by Remark, taken from the remarks vector by grid row.
      if (IsSideItemTypeNo(tag)) sql += QStringLiteral(" and Remark = ") + QuoteStr(remarks[size_t(r)]);
      RecordSet rs = db->query(sql + QStringLiteral(" Order By RNo"));
      ++queries;
      const double hq = Val(grid.textMatrix(r, 2));
      QString cell;
      // No store row gives "Y". A row with blank NoSale gives "Y" when Price1 equals the
      // head-office price in column 2, otherwise NumText of the price. A non-blank NoSale leaves
      // the cell empty. For example, a head-office price of 100 and a store price of 120 give
      // NumText(120).
      if (rs.eof()) {
        cell = QStringLiteral("Y");
      } else if (rs.text(QStringLiteral("NoSale")).trimmed().isEmpty()) {
        const double p = Val(rs.text(QStringLiteral("Price1")));
        cell = p == hq ? QStringLiteral("Y") : NumText(p);
      }
      cells[size_t(s)] << cell;
    }
  }
  return queries;
}

}  // namespace

int RunStoreCheckBench(bool withPerCell) {
  QStringList stores;
  for (RecordSet rs = HQConnection()->query(StoreListQuery()); !rs.eof(); rs.moveNext())
    stores << rs.text(0).trimmed();
  // ZRXBENCH_STORES=N: the first N stores only (for profiling).
  const int limit = qEnvironmentVariableIntValue("ZRXBENCH_STORES");
  if (limit > 0) stores = stores.mid(0, limit);

  StatusLine line;
  StoreCheckPage page(&line);
  FlexGrid storeList;
  storeList.setFormatString(QStringLiteral("分店別"));
  for (const QString& s : stores) storeList.addRow({s});
  // The page reads its stores from this local grid, which lives to the end of the function.
  page.fgStore = &storeList;
  page.SetupGrid();

  QElapsedTimer t;
  t.start();
  // FillItems is timed once; it also fills page.menu(), which StoreCheckCells uses below.
  if (!page.FillItems()) return 1;
  const qint64 fill = t.nsecsElapsed();
  FlexGrid& grid = *page.fgStoreItem;
  const int itemRows = [&] {
    int n = 0;
    // Item rows are the rows not tagged "T".
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) n += grid.rowData(r).toString() != "T";
    return n;
  }();

  // Three rounds of the floor, the program's check and its reading alone, in turn; the best
  // time of each counts (the machine is shared), the first check is shown as well.
  constexpr int kRounds = 3;
  qint64 check = 0, firstCheck = 0, read = 0, floor = 0, cells = 0, cellCount = 0;
  long long floorRows = 0;
  // Same zero-means-unset rule as the rounds in the scale benchmark.
  const auto best = [](qint64& best, qint64 ns) { best = best == 0 ? ns : std::min(best, ns); };
  for (int round = 0; round < kRounds; ++round) {
    // The floor: one query per store reading that store's MenuSS rows.
    floorRows = 0;
    t.restart();
    for (const QString& s : stores) {
      RecordSet rs = HQConnection()->query(QStringLiteral("SELECT * FROM MenuSS Where StoreID = ") +
                                           QuoteStr(s) + QStringLiteral(" Order By RNo"));
      for (; !rs.eof(); rs.moveNext(), ++floorRows)
        for (int i = 0; i < rs.fieldCount(); ++i) rs.text(i);
    }
    best(floor, t.nsecsElapsed());

    // The program's check: the grid filled for every store.
    t.restart();
    // A failing check returns 1 at once, so the grid is never shown or compared.
    if (!page.CheckStores(stores)) return 1;
    const qint64 ns = t.nsecsElapsed();
    if (round == 0) firstCheck = ns;
    best(check, ns);

    // Of the check: the override rows read (the same reading alone), and read with the cells
    // worked out (without the grid).
    t.restart();
    for (const QString& s : stores) {
      std::vector<MenuSSRow> rows;
      if (!ReadStoreMenuSS(s, rows)) return 1;
    }
    best(read, t.nsecsElapsed());
    t.restart();
    for (const QString& s : stores) {
      std::vector<MenuSSRow> rows;
      if (!ReadStoreMenuSS(s, rows)) return 1;
      cellCount += qint64(StoreCheckCells(page.menu(), rows).size());
    }
    best(cells, t.nsecsElapsed());
  }

  // The filled grid shown (offscreen): scrolled a page at a time from top to bottom, each step
  // painted at once, and a store cell edited ("Y" again on a cell without an override).
  page.resize(1280, 800);
  page.show();
  QApplication::processEvents();
  qint64 scrollMax = 0, scrollSum = 0;
  int steps = 0;
  // Steps of 40 rows; the current column cycles over the store columns as 4 + (steps × 7) mod
  // store count. With 10 stores, this gives columns 4, 11 and 8.
  for (int top = grid.fixedRows(); top < grid.rows(); top += 40, ++steps) {
    t.restart();
    grid.setTopRow(top);
    grid.setCol(4 + (steps * 7) % int(stores.size()));
    grid.repaint();
    QApplication::processEvents();
    const qint64 ns = t.nsecsElapsed();
    scrollSum += ns;
    scrollMax = std::max(scrollMax, ns);
  }
  int editRow = grid.fixedRows();
  while (editRow < grid.rows() && grid.textMatrix(editRow, grid.cols() - 1) != QLatin1String("Y")) ++editRow;
  t.restart();
  // A lowercase "y" is committed; a refused edit is reported as REFUSED but does not fail the run.
  const bool edited = grid.commitEdit(editRow, grid.cols() - 1, QStringLiteral("y"));
  grid.repaint();
  QApplication::processEvents();
  const qint64 edit = t.nsecsElapsed();
  page.hide();

  // The per-cell way, and whether it gives the program's cells.
  std::vector<QString> remarks(size_t(grid.rows()));
  {
    // Pairs MenuItem rows, in typeno and itemno order, with the grid's item rows in turn, skipping
    // category rows. This relies on the grid listing items in that same order.
    RecordSet rs = HQConnection()->query(
        QStringLiteral("Select typeno, itemname, remark From MenuItem Order By typeno, itemno"));
    int r = grid.fixedRows();
    for (; !rs.eof() && r < grid.rows(); rs.moveNext()) {
      while (r < grid.rows() && grid.rowData(r).toString() == QLatin1String("T")) ++r;
      if (r < grid.rows()) remarks[size_t(r++)] = rs.text(2);
    }
  }
  std::vector<QStringList> perCellCells;
  t.restart();
  const long long queries = withPerCell ? PerCellCheck(grid, remarks, stores, perCellCells) : 0;
  const qint64 perCell = t.nsecsElapsed();
  long long differ = 0;
  for (int s = 0; withPerCell && s < stores.size(); ++s)
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
      differ += perCellCells[size_t(s)].value(r - grid.fixedRows()) != grid.textMatrix(r, 4 + s);

  Say(QStringLiteral("store check benchmark: %1 stores, %2 items, %3 grid rows x %4 columns, %5 MenuSS rows")
          .arg(stores.size())
          .arg(itemRows)
          .arg(grid.rows() - grid.fixedRows())
          .arg(grid.cols())
          .arg(floorRows));
  Say(QStringLiteral("  %1 %2 ms").arg(QStringLiteral("entering the tab (head-office menu listed)"), -52).arg(Ms(fill), 9, 'f', 1));
  Say(QStringLiteral("  %1 %2 ms").arg(QStringLiteral("check (CheckStores, grid filled, no window)"), -52).arg(Ms(check), 9, 'f', 1));
  Say(QStringLiteral("  %1 %2 ms").arg(QStringLiteral("  of it: the stores' MenuSS rows read"), -52).arg(Ms(read), 9, 'f', 1));
  Say(QStringLiteral("  %1 %2 ms").arg(QStringLiteral("  of it: the rows read and the cells worked out"), -52).arg(Ms(cells), 9, 'f', 1));
  Say(QStringLiteral("  %1 %2 ms").arg(QStringLiteral("  first check of the run"), -52).arg(Ms(firstCheck), 9, 'f', 1));
  if (withPerCell)
    Say(QStringLiteral("  %1 %2 ms").arg(QStringLiteral("per-cell queries (%1 queries)").arg(queries), -52).arg(Ms(perCell), 9, 'f', 1));
  Say(QStringLiteral("  %1 %2 ms").arg(QStringLiteral("floor (one MenuSS query per store)"), -52).arg(Ms(floor), 9, 'f', 1));
  Say(QStringLiteral("  scrolling the shown grid a page at a time: %1 steps, %2 ms each on average, at most %3 ms")
          .arg(steps)
          .arg(Ms(scrollSum / std::max(1, steps)), 0, 'f', 1)
          .arg(Ms(scrollMax), 0, 'f', 1));
  Say(QStringLiteral("  editing a store cell (written, logged, painted): %1 ms%2")
          .arg(Ms(edit), 0, 'f', 1)
          .arg(edited ? QString() : QStringLiteral(" (REFUSED)")));
  rusage usage{};
  // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes.
  getrusage(RUSAGE_SELF, &usage);
  Say(QStringLiteral("  peak memory of the process (maximum resident set): %1 MB  (goal: under 300 MB)")
          .arg(usage.ru_maxrss / 1024.0, 0, 'f', 1));
  Say(QStringLiteral("  check / floor:     %1  (goal: at most 2)").arg(double(check) / double(floor), 0, 'f', 2));
  if (withPerCell) {
    Say(QStringLiteral("  per-cell / check:  %1  (goal: at least 20)").arg(double(perCell) / double(check), 0, 'f', 2));
    Say(QStringLiteral("  cells differing from the per-cell way: %1").arg(differ));
  }
  // Without the per-cell way, differ stays 0 and the run returns 0.
  return differ == 0 ? 0 : 1;
}
