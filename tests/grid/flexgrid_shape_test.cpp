// The grid's shape and content: header line, fixed rows and columns, cells, widths, hidden
// columns, row tags, find, clip and the repaint switch.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>

#include "common/flexgrid.h"
#include "common/flexgrid_model.h"
#include "grid_driver.h"

TEST(FlexGridShape, HeaderLineSetsCaptionsAndAlignment) {
  struct Case {
    QString caption;
    QString shown;
    Qt::Alignment align;
  };
  const Case cases[] = {
      {"序號", "序號", Qt::Alignment()},
      {">價格1", "價格1", Qt::AlignRight},
      {"^時價", "時價", Qt::AlignHCenter},
      {"<備註", "備註", Qt::AlignLeft},
      {"    主料       ", "    主料       ", Qt::Alignment()},
      {"", "", Qt::Alignment()},
  };
  QStringList caps;
  for (const Case& c : cases) caps << c.caption;
  FlexGrid fg;
  fg.setFormatString(caps.join('|'));
  ASSERT_EQ(fg.cols(), int(std::size(cases)));
  EXPECT_EQ(fg.rows(), 1);
  for (int i = 0; i < fg.cols(); ++i) {
    SCOPED_TRACE(cases[i].caption.toStdString());
    EXPECT_EQ(fg.colCaption(i), cases[i].shown);
    EXPECT_EQ(fg.textMatrix(0, i), cases[i].shown);
    EXPECT_EQ(fg.colAlignment(i), cases[i].align);
    EXPECT_EQ(fg.model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString(), cases[i].shown);
  }
  // Blanks in a caption widen its column.
  EXPECT_GT(fg.colWidth(4), fg.colWidth(0));
}

TEST(FlexGridShape, GeneralAlignmentRightAlignsNumbersOnly) {
  FlexGrid fg;
  fg.setFormatString("編號|>價格|<代碼");
  fg.addItem("12\t5\t007");
  fg.addItem("炒飯\t時價\tA1");
  auto align = [&](int r, int c) {
    return fg.model()->index(r - 1, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
           Qt::AlignHorizontal_Mask;
  };
  EXPECT_EQ(align(1, 0), Qt::AlignRight);
  EXPECT_EQ(align(2, 0), Qt::AlignLeft);
  EXPECT_EQ(align(2, 1), Qt::AlignRight);  // marked right: always right
  EXPECT_EQ(align(1, 2), Qt::AlignLeft);   // marked left: numbers too
}

TEST(FlexGridShape, RowsColsAndCells) {
  FlexGrid fg;
  fg.setFormatString("A|B|C");
  fg.addItem("1\t2\t3");
  fg.addItem("4\t5");           // missing cells stay empty
  fg.addItem("7\t8\t9\textra");  // extra cells are dropped
  fg.addItem("x\ty\tz", 2);     // inserted as row 2
  ASSERT_EQ(fg.rows(), 5);
  EXPECT_EQ(fg.clip(1, 0, 4, 2), "1\t2\t3\rx\ty\tz\r4\t5\t\r7\t8\t9");
  fg.setTextMatrix(3, 2, "6");
  EXPECT_EQ(fg.textMatrix(3, 2), "6");
  EXPECT_EQ(fg.textMatrix(9, 0), "");  // outside the grid: empty
  fg.setTextMatrix(9, 0, "lost");      // and ignored
  EXPECT_EQ(fg.rows(), 5);

  fg.removeItem(2);
  EXPECT_EQ(fg.textMatrix(2, 0), "4");
  fg.removeItem(0);  // the header row is not removed
  EXPECT_EQ(fg.textMatrix(0, 0), "A");

  fg.setCols(2);
  EXPECT_EQ(fg.clip(0, 0, 1, 5), "A\tB\r1\t2");
  fg.setCols(4);
  EXPECT_EQ(fg.textMatrix(1, 3), "");
  fg.setRows(6);
  EXPECT_EQ(fg.rows(), 6);
  EXPECT_EQ(fg.textMatrix(5, 0), "");

  fg.clearData();
  EXPECT_EQ(fg.rows(), 1);
  EXPECT_EQ(fg.textMatrix(0, 1), "B");
  EXPECT_EQ(fg.model()->rowCount(), 0);
}

TEST(FlexGridShape, AddRowKeepsTabsInsideAValue) {
  FlexGrid fg;
  fg.setFormatString("A|B|C");
  fg.addRow({"a\tb", "c", "d"});
  EXPECT_EQ(fg.textMatrix(1, 0), "a\tb");
  EXPECT_EQ(fg.textMatrix(1, 1), "c");
  EXPECT_EQ(fg.textMatrix(1, 2), "d");
}

TEST(FlexGridShape, FixedRowsAreShownInTheHeaderAndNeverScroll) {
  FlexGrid fg;
  fg.setFormatString("分店|>價格1");
  fg.setFixedRows(2);
  fg.setTextMatrix(1, 0, "共同");
  fg.setTextMatrix(1, 1, "120");
  fg.addItem("A01\t100");
  EXPECT_EQ(fg.rows(), 3);
  EXPECT_EQ(fg.model()->rowCount(), 1);
  EXPECT_EQ(fg.model()->index(0, 0).data().toString(), "A01");
  EXPECT_EQ(fg.model()->headerData(0, Qt::Horizontal).toString(), "分店\n共同");
  // Data rows cannot be inserted among the fixed ones.
  fg.addItem("A00\t90", 1);
  EXPECT_EQ(fg.textMatrix(1, 0), "共同");
  EXPECT_EQ(fg.textMatrix(2, 0), "A00");

  fg.setFixedRows(0);
  EXPECT_TRUE(fg.horizontalHeader()->isHidden());
  EXPECT_EQ(fg.model()->rowCount(), 4);
}

TEST(FlexGridShape, FixedColumnsStayInAFrozenPanel) {
  GridDriver d("序號|類別|項次|項目名稱|價格1|價格2|價格3|部門|時價|類別|備註|代碼",
               {"1\t10\t1\t炒飯\t100\t120\t150\tK\tN\tS1\t\t"});
  d->setColHidden(0, true);
  d->setFixedCols(2);
  QTableView* frozen = nullptr;
  for (QTableView* v : d->findChildren<QTableView*>())
    if (v != &d.grid() && v->parent() == &d.grid()) frozen = v;
  ASSERT_NE(frozen, nullptr);
  EXPECT_TRUE(frozen->isVisible());
  EXPECT_TRUE(frozen->isColumnHidden(0));  // hidden in the grid, hidden in the panel
  EXPECT_FALSE(frozen->isColumnHidden(1));
  EXPECT_TRUE(frozen->isColumnHidden(2));
  EXPECT_EQ(frozen->width(), d->columnWidth(1));
  // Scrolling sideways leaves the panel where it is.
  const int x = frozen->x();
  d->horizontalScrollBar()->setValue(d->horizontalScrollBar()->maximum());
  EXPECT_EQ(frozen->x(), x);
  // Fixed columns are never edited.
  d->setEditable(true);
  EXPECT_FALSE(d->startEdit(1, 1));
  EXPECT_TRUE(d->startEdit(1, 2));
  d->setFixedCols(0);
  EXPECT_FALSE(frozen->isVisible());
}

TEST(FlexGridShape, WidthsInTwipsAndHiddenColumns) {
  FlexGrid fg;
  fg.setFormatString("參數代號|參數設定值|備註");
  const int inch = TwipsToPixels(1440);
  EXPECT_GT(inch, 0);
  EXPECT_EQ(PixelsToTwips(inch), 1440);
  fg.setColWidth(0, 2500);
  fg.setColWidth(1, 1440);
  EXPECT_EQ(fg.colWidth(0), 2500);
  EXPECT_EQ(fg.columnWidth(1), inch);

  fg.setColHidden(2, true);
  EXPECT_TRUE(fg.colHidden(2));
  EXPECT_TRUE(fg.QTableView::isColumnHidden(2));
  fg.setColHidden(2, false);
  EXPECT_FALSE(fg.QTableView::isColumnHidden(2));
  fg.setColumnHidden(1, true);  // the view's own name reaches the same setting
  EXPECT_TRUE(fg.colHidden(1));
  // Widths and hidden columns outlive a reload with repainting off.
  fg.setRedraw(false);
  fg.addItem("a\tb\tc");
  fg.setRedraw(true);
  EXPECT_TRUE(fg.QTableView::isColumnHidden(1));
  EXPECT_EQ(fg.colWidth(0), 2500);
  EXPECT_EQ(fg.columnWidth(0), TwipsToPixels(2500));
}

TEST(FlexGridShape, AutoSizeFitsTheLongestText) {
  FlexGrid fg;
  fg.setFormatString("類別|項目名稱");
  fg.addItem("1\t短");
  fg.addItem("2\t非常非常長的項目名稱一二三");
  fg.autoSizeAll();
  const QFontMetrics fm(fg.font());
  EXPECT_GE(fg.columnWidth(1), fm.horizontalAdvance("非常非常長的項目名稱一二三"));
  EXPECT_LT(fg.columnWidth(0), fg.columnWidth(1));
  const QFontMetrics hfm(fg.horizontalHeader()->font());
  EXPECT_GE(fg.columnWidth(0), hfm.horizontalAdvance("類別"));
  // A hidden column is sized but stays hidden.
  fg.setColHidden(1, true);
  fg.autoSize(1);
  EXPECT_TRUE(fg.colHidden(1));
}

// Each column is sized by its own widest text, wherever it stands among many rows; a text of
// several lines by its longest line; the outline column with its marks and indents.
TEST(FlexGridShape, AutoSizeFindsTheWidestTextOfEachColumnAmongManyRows) {
  FlexGrid fg;
  fg.setFormatString("序號|名稱|備註|代碼");
  const QString widest = QStringLiteral("最長的項目名稱在第三百五十列");
  const QString lines = QStringLiteral("短\n第二行比較長一些的說明文字\n末");
  for (int i = 0; i < 500; ++i) {
    const QString name = i == 350 ? widest : QStringLiteral("品名%1").arg(i % 40, 2, 10, QLatin1Char('0'));
    fg.addRow({QString::number(i), name, i == 120 ? lines : QString(), QStringLiteral("W")});
  }
  fg.autoSize(1, 99);  // beyond the last column: up to it
  const QFontMetrics fm(fg.font());
  const auto fits = [&](int c, const QString& text) {
    const int w = fm.horizontalAdvance(text);
    EXPECT_GE(fg.columnWidth(c), w) << c;
    EXPECT_LE(fg.columnWidth(c), w + 40) << c;  // the padding, and a twip's rounding
  };
  fits(1, widest);
  fits(2, QStringLiteral("第二行比較長一些的說明文字"));
  const QFontMetrics hfm(fg.horizontalHeader()->font());
  EXPECT_GE(fg.columnWidth(3), hfm.horizontalAdvance("代碼"));  // the header is wider than "W"
  EXPECT_LE(fg.columnWidth(3), hfm.horizontalAdvance("代碼") + 40);
  // The outline column (the first) counts its marks and indents.
  fg.setRowOutlineLevel(1, 4);
  fg.setRowIsNode(1, true);
  fg.setTextMatrix(1, 0, "寬");
  fg.autoSize(0);
  EXPECT_GE(fg.columnWidth(0), fm.horizontalAdvance(fg.gridModel()->displayText(1, 0)));
}

TEST(FlexGridShape, RowTagsAndFindRow) {
  FlexGrid fg;
  fg.setFormatString("區域|店代號");
  fg.addItem("N\t");
  fg.addItem("N\tA01");
  fg.addItem("S\ta02");
  fg.addItem("S\tA02");
  fg.setRowData(1, "X");
  fg.setRowData(2, "I");
  EXPECT_EQ(fg.rowData(1).toString(), "X");
  EXPECT_FALSE(fg.rowData(3).isValid());
  EXPECT_FALSE(fg.rowData(99).isValid());

  struct Case {
    QString text;
    int start, col;
    bool caseSensitive, full;
    int expected;
  };
  const Case cases[] = {
      {"A02", 1, 1, true, true, 4},   {"A02", 1, 1, false, true, 3},
      {"A0", 1, 1, true, true, -1},   {"A0", 1, 1, true, false, 2},
      {"A0", 3, 1, true, false, 4},   {"A01", 0, 1, true, true, 2},  // the header is not searched
      {"I", 1, -1, true, true, 2},    {"B01", 1, 1, true, true, -1},
      {"N", 1, 5, true, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString() + " from " + std::to_string(c.start));
    EXPECT_EQ(fg.findRow(c.text, c.start, c.col, c.caseSensitive, c.full), c.expected);
  }
}

TEST(FlexGridShape, RepaintOffAddsRowsWithoutPerRowSignalsAndResetsOnce) {
  GridDriver d("A|B");
  int inserted = 0, resets = 0;
  QObject::connect(d->model(), &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
  QObject::connect(d->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
  d->addItem("0\t0");
  EXPECT_EQ(inserted, 1);
  d->setRow(1);
  d->setCol(1);
  d->setRedraw(false);
  EXPECT_FALSE(d->updatesEnabled());
  for (int i = 1; i <= 1000; ++i) d->addItem(QString::number(i) + "\tx");
  EXPECT_EQ(inserted, 1);
  EXPECT_EQ(resets, 0);
  EXPECT_EQ(d->row(), 1);  // the current cell reads as before while repainting is off
  d->setRedraw(true);
  EXPECT_EQ(resets, 1);
  EXPECT_TRUE(d->updatesEnabled());
  EXPECT_EQ(d->model()->rowCount(), 1001);
  EXPECT_EQ(d->row(), 1);  // and is kept
  EXPECT_EQ(d->col(), 1);
  // A current row chosen while repainting is off takes effect when it resumes.
  d->setRedraw(false);
  d->setRow(500);
  d->setRedraw(true);
  EXPECT_EQ(d->row(), 500);
}

TEST(FlexGridShape, CurrentCellAndRowColChange) {
  GridDriver d("A|B|C", {"1\t2\t3", "4\t5\t6"});
  std::vector<std::pair<int, int>> changes;
  QObject::connect(&d.grid(), &FlexGrid::rowColChange,
                   [&](int r, int c) { changes.emplace_back(r, c); });
  d->setCurrent(2, 1);
  EXPECT_EQ(d->row(), 2);
  EXPECT_EQ(d->col(), 1);
  d->setRow(1);
  EXPECT_EQ(d->col(), 1);
  d->setCol(2);
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0], std::make_pair(2, 1));
  EXPECT_EQ(changes[2], std::make_pair(1, 2));
  d->setRow(0);  // a fixed row: no current cell
  EXPECT_EQ(d->row(), -1);
  EXPECT_EQ(changes.size(), 3u);
  d->clearData();
  EXPECT_EQ(d->row(), -1);
}

TEST(FlexGridShape, TopRowScrollsTheRowToTheTop) {
  GridDriver d("A");
  for (int i = 1; i <= 200; ++i) d->addItem(QString::number(i));
  EXPECT_EQ(d->topRow(), 1);
  d->setTopRow(50);
  EXPECT_EQ(d->topRow(), 50);
  d->showCell(1, 0);
  EXPECT_EQ(d->topRow(), 1);
}
