/*
 * Times two windows, each beside a floor step that only reads the same data. Rounds runs the steps
 * in turn for nine rounds. It keeps each step's best time and every time, so the ratio to the
 * floor can be taken within each round and its median printed. RunItemPageBench creates a category
 * of generated items, times the page load and, separately, its fill and its sizing. It then times
 * one scroll of the shown grid and deletes the category. RunStoreMenuBench compares reading one
 * store's menu with opening the window that shows it.
 */
#include "scale_bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "common/flexgrid.h"
#include "common/status_line.h"
#include "db/adodb.h"
#include "db/recordset.h"
#include "distribution/fm_store_menu.h"
#include "distribution/ss_export.h"
#include "distribution/ss_run_menu.h"
#include "distribution/ss_store_menu.h"
#include "menu/item/item_page.h"
#include "menu/menu_queries.h"

namespace {

void Say(const QString& text) { std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stdout); }

// Nanoseconds to milliseconds, e.g. 2,500,000 ns gives 2.5.
double Ms(qint64 ns) { return ns / 1e6; }

// Nine rounds of the steps, in turn: the best time of each step, and the ratio of two steps
// taken within each round (a busy machine slows neighbouring steps alike) and then the median.
struct Rounds {
  static constexpr int kRounds = 9;
  std::vector<qint64> best;
  std::vector<std::vector<qint64>> times;  // per step, per round
  // Turns false at the first failing step, which ends all remaining steps and rounds; the failing
  // step's time is still recorded.
  bool ok = true;
  void Run(const std::vector<std::function<bool()>>& steps) {
    // A best of 0 means no time yet, so the first sample of each step is taken as it is.
    best.assign(steps.size(), 0);
    times.assign(steps.size(), {});
    QElapsedTimer t;
    for (int round = 0; round < kRounds && ok; ++round) {
      for (std::size_t i = 0; i < steps.size() && ok; ++i) {
        t.restart();
        ok = steps[i]();
        const qint64 ns = t.nsecsElapsed();
        best[i] = best[i] == 0 ? ns : std::min(best[i], ns);
        times[i].push_back(ns);
      }
    }
  }
  // Divides the step's time by the floor's for each round, then takes the middle value. With nine
  // rounds this is index 4, the fifth smallest. After a stopped run with an even count, it is the
  // upper of the two middle values. It returns 0 when there are no rounds.
  double MedianRatio(std::size_t step, std::size_t floor) const {
    std::vector<double> ratios;
    // A step after a failure has fewer rounds than the floor, so pairing stops at the shorter
    // list.
    for (std::size_t r = 0; r < times[step].size() && r < times[floor].size(); ++r)
      ratios.push_back(double(times[step][r]) / double(times[floor][r]));
    if (ratios.empty()) return 0;
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 2];
  }
};

void Line(const QString& what, qint64 ns) {
  // A width of -52 pads the label on the right; the time is right-aligned in 9 characters with one
  // decimal.
  Say(QStringLiteral("  %1 %2 ms").arg(what, -52).arg(Ms(ns), 9, 'f', 1));
}

}  // namespace

int RunItemPageBench(int items) {
  Connection* db = HQConnection();
  const QString typeNo = QStringLiteral("9000");
  // Rows left from an earlier run are removed first, so the insert count can be checked exactly.
  db->exec(QStringLiteral("DELETE FROM MenuItem WHERE TypeNo = ") + typeNo);
  db->exec(QStringLiteral("DELETE FROM MenuType WHERE TypeNo = ") + typeNo);
  db->exec(QStringLiteral("INSERT INTO MenuType (TypeNo, TypeName, Price1Cap, Price2Cap, Price3Cap, "
                          "Discount, Remark, FileDate) VALUES (9000, '大類別', '小', '中', '大', 0, '', now())"));
  // generate_series makes all `items` rows in one statement: every seventh item has a remark, and
  // the two dates step back one minute and seven seconds per item.
  const long long added = db->exec(
      QStringLiteral("INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, ItemType, Price1, Price2, Price3, "
                     "KPtype, OpenCode, ItemCode, ImgFile, Remark, CtrlFlag, AvailTime, AvailQty, FileDate, UpdDate) "
                     "SELECT 9000, i, '大類別單品' || i, '-', 100 + i % 50, 120, 0, 'K', 'N', "
                     "'L' || lpad(i::text, 6, '0'), '', CASE WHEN i % 7 = 0 THEN '少鹽' ELSE '' END, '', '', 0, "
                     "now() - i * interval '1 minute', now() - i * interval '7 seconds' "
                     "FROM generate_series(1, %1) i")
          .arg(items));
  if (added != items) {
    Say(QStringLiteral("item page: the category could not be made"));
    return 1;
  }
  StatusLine status;
  ItemPage page(&status);
  page.SetupGrid(QString(), QString());
  const QString sql = ItemQuery() + QStringLiteral(" Where TypeNo = ") + typeNo + QStringLiteral(" order by itemno");
  long long cells = 0;
  Rounds rounds;
  rounds.Run({
      [&] {  // the floor: the same query, every field read as text
        // Reset each round, so it ends as one round's count of rows times fields.
        cells = 0;
        RecordSet rs = db->query(sql);
        if (!rs.isOpen()) return false;
        for (; !rs.eof(); rs.moveNext())
          for (int i = 0; i < rs.fieldCount(); ++i, ++cells) rs.text(i);
        return true;
      },
      [&] {  // the page: its grid filled and sized as a click on the category does
        page.LoadItems(typeNo, QStringLiteral("大類別"));
        // A grid that does not show exactly `items` rows fails the step and stops the rounds.
        return page.fg1->rows() - page.fg1->fixedRows() == items;
      },
      [&] {  // of it: the grid filled alone
        page.ReloadItems(typeNo);
        return page.fg1->rows() - page.fg1->fixedRows() == items;
      },
      [&] {  // of it: the columns sized alone
        // Sizes the grid left filled by the previous step.
        page.fg1->autoSizeAll();
        return true;
      },
  });
  // Shown, and scrolled to the end.
  page.resize(1280, 800);
  page.show();
  // The first show's events are handled before the timer starts, so the single timed scroll leaves
  // them out.
  QApplication::processEvents();
  QElapsedTimer t;
  t.start();
  page.fg1->setTopRow(page.fg1->rows() - 1);
  page.fg1->repaint();
  QApplication::processEvents();
  const qint64 scroll = t.nsecsElapsed();
  page.hide();
  // Cleanup comes before the failure check, so the category is also removed when a step failed.
  db->exec(QStringLiteral("DELETE FROM MenuItem WHERE TypeNo = ") + typeNo);
  db->exec(QStringLiteral("DELETE FROM MenuType WHERE TypeNo = ") + typeNo);
  if (!rounds.ok) {
    Say(QStringLiteral("item page: failed"));
    return 1;
  }
  Say(QStringLiteral("item page benchmark: a category of %1 items, %2 cells").arg(items).arg(cells));
  Line(QStringLiteral("floor (the page's query, every field read)"), rounds.best[0]);
  Line(QStringLiteral("item page LoadItems (grid filled and sized)"), rounds.best[1]);
  Line(QStringLiteral("  of it: the grid filled (ReloadItems)"), rounds.best[2]);
  Line(QStringLiteral("  of it: the columns sized (autoSizeAll)"), rounds.best[3]);
  Line(QStringLiteral("shown grid scrolled to its last row"), scroll);
  Say(QStringLiteral("  item page / floor: %1 median of the rounds, %2 best / best  (goal: at most 1.5)")
          .arg(rounds.MedianRatio(1, 0), 0, 'f', 2)
          .arg(double(rounds.best[1]) / double(rounds.best[0]), 0, 'f', 2));
  return 0;
}

int RunStoreMenuBench(const QString& storeID) {
  SSExportOptions options;  // as the window reads: materials and available quantities
  options.exportMat = true;
  options.exportAvailQty = true;
  fmStoreMenu* shown = nullptr;
  Rounds rounds;
  rounds.Run({
      [&] {  // the floor: what the window shows, read
        SSMenuSource source;
        SSStoreMenu menu;
        return ReadSSStoreMenu(storeID, options, source, menu);
      },
      [&] {  // the window opened: built, filled, shown and painted
        // Deletes the previous round's window so only one exists at a time; it is nullptr in the
        // first round.
        delete shown;
        shown = ShowStoreMenu(nullptr, storeID, QDate::currentDate().addDays(1));
        QApplication::processEvents();
        // The window must show at least one item row for the step to count as done.
        return shown->fgItem->rows() > shown->fgItem->fixedRows();
      },
  });
  // Rows are taken from the last window before it is deleted; the value is 0 when no window was
  // made.
  const int rows = shown ? shown->fgItem->rows() - shown->fgItem->fixedRows() : 0;
  delete shown;
  if (!rounds.ok) {
    Say(QStringLiteral("store menu: failed"));
    return 1;
  }
  Say(QStringLiteral("store menu window benchmark: store %1, %2 item rows").arg(storeID).arg(rows));
  Line(QStringLiteral("floor (head-office menu and the store's rows read)"), rounds.best[0]);
  Line(QStringLiteral("window opened (built, filled, shown)"), rounds.best[1]);
  Say(QStringLiteral("  window / floor: %1 median of the rounds, %2 best / best")
          .arg(rounds.MedianRatio(1, 0), 0, 'f', 2)
          .arg(double(rounds.best[1]) / double(rounds.best[0]), 0, 'f', 2));
  return 0;
}
