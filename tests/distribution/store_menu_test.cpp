// The store menu window (fmStoreMenu) on the chain of ss_chain.sql: every value it shows is the
// value of the store's SS file written by the export, the values an override set are marked
// with the row that set them, and the rows a store does not get are listed greyed with the
// reason.
#include <gtest/gtest.h>

#include <QDate>
#include <QList>

#include <QLabel>
#include <QLineEdit>

#include "common/flexgrid.h"
#include "common/status_line.h"
#include "distribution/fm_store_menu.h"
#include "distribution/ss_chain.h"
#include "distribution/ss_export.h"
#include "distribution/store_menu_grids.h"

namespace {

const QDate kUseDate = QDate::currentDate().addDays(1);

// The grid row whose cell in col is text; -1 when none.
int RowOf(const FlexGrid* fg, int col, const QString& text) {
  return fg->findRow(text, fg->fixedRows(), col);
}

class StoreMenuTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    chain = std::make_unique<SSChain>(GetParam());
    ASSERT_TRUE(chain->ok()) << chain->error().toStdString();
  }
  void TearDown() override { chain.reset(); }

  // The value rows of one section of the store's file written by the export with notes,
  // materials and available quantities.
  QList<QStringList> FileSection(const QString& store, const QString& section) {
    SSExportOptions options;
    options.exportMat = options.exportAvailQty = true;
    const SSExportResult r = RunSSExport(chain->ftpRoot(), kUseDate, {store}, options);
    EXPECT_EQ(r.written.size(), 1);
    const QStringList lines = chain->section(SSFileName(kUseDate, store), section);
    QList<QStringList> rows;
    for (int i = 2; i < lines.size(); ++i) rows << FileValues(lines[i]);
    return rows;
  }

  QString RNo(const QString& table, const QString& where) {
    return chain->db->scalar("SELECT RNo FROM " + table + " WHERE StoreID = 'A01' AND " + where);
  }

  std::unique_ptr<SSChain> chain;
};

TEST_P(StoreMenuTest, EveryValueShownIsTheValueOfTheStoresFile) {
  for (const QString& store : {QString("A01"), QString("B01"), QString("A02")}) {
    SCOPED_TRACE(store.toStdString());
    fmStoreMenu w(store, kUseDate);
    ASSERT_TRUE(w.Recompute());
    EXPECT_EQ(SoldRows(w.fgType), FileSection(store, "TABLECSV_MENUTYPE"));
    // The file's items are the ordinary items followed by the side items (TypeNo order).
    EXPECT_EQ(SoldRows(w.fgItem) + SoldRows(w.fgSideItem), FileSection(store, "TABLECSV_MENUITEM"));
    EXPECT_EQ(SoldRows(w.fgNote), FileSection(store, "TABLECSV_MENUNOTE"));
    EXPECT_EQ(SoldRows(w.fgMat), FileSection(store, "TABLECSV_MATLIST"));
    EXPECT_EQ(SoldRows(w.fgUsage), FileSection(store, "TABLECSV_MATUSAGE"));
    EXPECT_FALSE(SoldRows(w.fgItem).isEmpty());
    EXPECT_EQ(w.lblFile->text(), "檔名: " + SSFileName(kUseDate, store));
  }
}

TEST_P(StoreMenuTest, ValuesAnOverrideSetAreMarkedWithItsRow) {
  fmStoreMenu w("A01", kUseDate);
  ASSERT_TRUE(w.Recompute());
  const QString beef = RNo("MenuSS", "ItemName = '牛肉麵'");
  const QString plain = RNo("MenuSS", "ItemName = '陽春麵'");
  const QString soup = RNo("MenuSS", "ItemName = '濃湯'");
  const QString dessert = RNo("MenuSS", "TypeNo = 6 AND ItemName = ''");
  const QString beefPrice = RNo("MatListSS", "MatName = '牛肉'");
  const QString egg = RNo("MatSS", "ItemName = '牛肉麵'");
  struct Case {
    FlexGrid* fg;
    int keyCol;
    QString key;
    int col;
    QString tip;  // "" : not marked
  } cases[] = {
      {w.fgType, 0, "6", 6, "MenuSS RNo " + dessert + ", 總部: &H0000FF"},
      {w.fgType, 0, "6", 1, ""},
      {w.fgType, 0, "1", 6, ""},
      {w.fgItem, 2, "牛肉麵", 5, "MenuSS RNo " + beef + ", 總部: 120"},
      {w.fgItem, 2, "牛肉麵", 6, "MenuSS RNo " + beef + ", 總部: 150"},  // an empty price: 0
      {w.fgItem, 2, "牛肉麵", 8, "MenuSS RNo " + beef + ", 總部: K"},
      {w.fgItem, 2, "牛肉麵", 10, "MenuSS RNo " + beef + ", 總部: beef.jpg"},
      {w.fgItem, 2, "牛肉麵", 1, ""},   // the row's ItemNo 0 keeps the head office's
      {w.fgItem, 2, "牛肉麵", 3, ""},   // an empty Opt1 keeps the item code
      {w.fgItem, 2, "牛肉麵", 14, ""},  // AvailQty never changes
      {w.fgItem, 2, "陽春麵", 1, "MenuSS RNo " + plain + ", 總部: 2"},
      {w.fgItem, 2, "陽春麵", 3, "MenuSS RNo " + plain + ", 總部: B002"},
      {w.fgItem, 2, "陽春麵", 8, "MenuSS RNo " + plain},  // set to the head office's value
      {w.fgItem, 2, "紅茶", 5, ""},
      {w.fgSideItem, 2, "濃湯", 5, "MenuSS RNo " + soup + ", 總部: 0"},
      {w.fgSideItem, 2, "沙拉", 5, ""},  // its row names another set item
      {w.fgMat, 2, "牛肉", 4, "MatListSS RNo " + beefPrice + ", 總部: 300"},
      {w.fgMat, 2, "牛肉", 5, "MatListSS RNo " + beefPrice + ", 總部: "},
      {w.fgMat, 2, "雞蛋", 4, ""},
      {w.fgUsage, 1, "牛肉麵", 0, "MatSS RNo " + egg + ", 總部: 牛肉"},
      {w.fgUsage, 1, "牛肉麵", 2, "MatSS RNo " + egg + ", 總部: 0.15"},
      {w.fgUsage, 1, "陽春麵", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.fg->objectName() + " " + c.key + " col " + QString::number(c.col)).toStdString());
    const int r = RowOf(c.fg, c.keyCol, c.key);
    ASSERT_GT(r, 0);
    EXPECT_EQ(c.fg->cellToolTip(r, c.col), c.tip);
    EXPECT_EQ(c.fg->cellBackColor(r, c.col), c.tip.isEmpty() ? -1 : kStoreMenuOverrideColour);
  }
}

TEST_P(StoreMenuTest, RowsTheStoreDoesNotGetFollowGreyedWithTheReason) {
  fmStoreMenu w("A01", kUseDate);
  ASSERT_TRUE(w.Recompute());
  const QString season = RNo("MenuSS", "TypeNo = 5 AND ItemName = ''");
  const QString dry = RNo("MenuSS", "ItemName = '乾麵'");
  const QString stopped = RNo("MenuSS", "ItemName = '停售套餐'");
  const QString bread = RNo("MenuSS", "ItemName = '麵包'");
  const QString greens = RNo("MatListSS", "MatName = '青菜'");
  struct Case {
    FlexGrid* fg;
    int keyCol;
    QString key;
    QString reason;
  } cases[] = {
      {w.fgType, 0, "5", "分店不販售此類別 (MenuSS RNo " + season + ")"},
      {w.fgItem, 2, "乾麵", "分店不販售此品項 (MenuSS RNo " + dry + ")"},
      // The item's own override does not matter when its category is not sold.
      {w.fgItem, 2, "季節麵", "分店不販售類別5 (MenuSS RNo " + season + ")"},
      {w.fgItem, 2, "停售套餐", "分店不販售此品項 (MenuSS RNo " + stopped + ")"},
      {w.fgSideItem, 2, "麵包", "分店不販售此品項 (MenuSS RNo " + bread + ")"},
      {w.fgSideItem, 2, "果汁", "所屬套餐「停售套餐」不在分店菜單"},
      {w.fgNote, 2, "不要香菜", "分店不販售類別5 (MenuSS RNo " + season + ")"},
      {w.fgMat, 2, "青菜", "分店不轉出此物料 (MatListSS RNo " + greens + ")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.fg->objectName() + " " + c.key).toStdString());
    const int r = RowOf(c.fg, c.keyCol, c.key);
    ASSERT_GT(r, 0);
    EXPECT_EQ(c.fg->textMatrix(r, c.fg->cols() - 1), c.reason);
    EXPECT_EQ(c.fg->rowData(r).toString(), kStoreMenuLeftOutTag);
    for (int col = 0; col < c.fg->cols(); ++col)
      EXPECT_EQ(c.fg->cellForeColor(r, col), kStoreMenuLeftOutColour);
    // After every row the store gets.
    for (int below = r + 1; below < c.fg->rows(); ++below)
      EXPECT_EQ(c.fg->rowData(below).toString(), kStoreMenuLeftOutTag);
  }
  // The head-office values of a row left out.
  const int dryRow = RowOf(w.fgItem, 2, "乾麵");
  EXPECT_EQ(w.fgItem->textMatrix(dryRow, 5), "50");
  EXPECT_EQ(w.fgItem->textMatrix(dryRow, 3), "B003");
}

TEST_P(StoreMenuTest, ChangingTheDateComputesTheMenuAfresh) {
  fmStoreMenu w("A01", kUseDate);
  ASSERT_TRUE(w.Recompute());
  ASSERT_GT(RowOf(w.fgItem, 2, "紅茶"), 0);
  EXPECT_EQ(w.fgItem->rowData(RowOf(w.fgItem, 2, "紅茶")).toString(), "");
  chain->db->exec("INSERT INTO MenuSS (StoreID, TypeNo, ItemNo, ItemName, NoSale, Price1, Price2, "
                  "Price3, KPtype, ImgFile, CtrlFlag, AvailTime, Opt1, Opt2, Remark) VALUES "
                  "('A01', 2, 0, '紅茶', 'V', 0, 0, 0, '', '', '', '', '', '', '')");
  const QDate later = kUseDate.addDays(3);
  w.txtUseDate->setText(later.toString("yyyy/MM/dd"));
  w.txtUseDate_Validate();
  EXPECT_EQ(w.useDate(), later);
  EXPECT_EQ(w.lblFile->text(), "檔名: " + SSFileName(later, "A01"));
  EXPECT_EQ(w.fgItem->rowData(RowOf(w.fgItem, 2, "紅茶")).toString(), kStoreMenuLeftOutTag);
  // A text that is no date keeps the date shown.
  w.txtUseDate->setText("abc");
  w.txtUseDate_Validate();
  EXPECT_EQ(w.useDate(), later);
  EXPECT_EQ(w.elaMsg->text(), "請輸入生效日期");
}

TEST_P(StoreMenuTest, AFailedReadingIsLoggedAndLeavesTheGridsEmpty) {
  fmStoreMenu w("A01", kUseDate);
  ASSERT_TRUE(w.Recompute());
  ASSERT_GT(w.fgItem->rows(), w.fgItem->fixedRows());
  chain->db->exec("DROP TABLE MatSS");
  EXPECT_FALSE(w.Recompute());
  for (const FlexGrid* fg : {w.fgType, w.fgItem, w.fgSideItem, w.fgNote, w.fgMat, w.fgUsage})
    EXPECT_EQ(fg->rows(), fg->fixedRows()) << fg->objectName().toStdString();
  EXPECT_TRUE(chain->dir->readErr().contains("fmStoreMenu_Recompute"));
}

INSTANTIATE_TEST_SUITE_P(Db, StoreMenuTest, BothBackends, BackendParamName);

}  // namespace
