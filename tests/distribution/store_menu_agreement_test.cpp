// The store check grid (分店設定檢查), the store menu window (分店實際菜單) and the SS file say
// the same of every item, on a menu with the rows where they used to differ: items and notes of
// a category that no longer exists, side items of set items a store does not sell, and "Y"
// typed under a category a store does not sell.
#include <gtest/gtest.h>

#include <QDate>
#include <QHash>
#include <memory>

#include "common/flexgrid.h"
#include "common/status_line.h"
#include "distribution/fm_store_menu.h"
#include "distribution/ss_chain.h"
#include "distribution/ss_export.h"
#include "store/store_check_page.h"

namespace {

const QDate kUseDate = QDate::currentDate().addDays(1);
const QStringList kStores = {"A01", "B01"};

class StoreMenuAgreementTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    chain = std::make_unique<SSChain>(GetParam());
    ASSERT_TRUE(chain->ok()) << chain->error().toStdString();
    const char* rows[] = {
        // Side-item groups with a MenuType row, so that the check lists them.
        "INSERT INTO MenuType (TypeNo, TypeName, Remark) VALUES (10001, '附餐', '')",
        "INSERT INTO MenuType (TypeNo, TypeName, Remark) VALUES (10002, '飲品', '')",
        // Category 40 no longer exists: its items, its set item's side item and its note.
        "INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, ItemType, Price1, Remark) "
        "VALUES (40, 1, '孤兒麵', 'N', 45, '')",
        "INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, ItemType, Price1, Remark) "
        "VALUES (40, 2, '孤兒套餐', 'S1', 300, '')",
        "INSERT INTO MenuItem (TypeNo, ItemNo, ItemName, ItemType, Price1, Remark) "
        "VALUES (10001, 4, '孤兒湯', 'N', 0, '孤兒套餐')",
        "INSERT INTO MenuNote (TypeNo, ListNo, ItemNote, Remark) VALUES (40, 1, '孤兒口味', '')",
        // B01 does not sell the set items' category, so it sells no set item at all.
        "INSERT INTO MenuSS (StoreID, TypeNo, ItemNo, ItemName, NoSale, Remark) "
        "VALUES ('B01', 3, 0, '', 'V', '')",
    };
    for (const char* sql : rows) ASSERT_GE(chain->db->exec(sql), 0) << sql;
    status = std::make_unique<StatusLine>();
    check = std::make_unique<StoreCheckPage>(status.get());
    check->SetupGrid();
    ASSERT_TRUE(check->FillItems());
    ASSERT_TRUE(check->CheckStores(kStores));
  }
  void TearDown() override {
    check.reset();
    status.reset();
    chain.reset();
  }

  FlexGrid* grid() const { return check->fgStoreItem; }
  int StoreCol(const QString& store) const {
    for (int c = 4; c < grid()->cols(); ++c)
      if (grid()->textMatrix(0, c) == store) return c;
    return -1;
  }
  int ItemRow(const QString& name) const {
    for (int r = grid()->fixedRows(); r < grid()->rows(); ++r)
      if (grid()->rowData(r).toString() != "T" && grid()->textMatrix(r, 1) == name) return r;
    return -1;
  }
  QString Cell(const QString& store, const QString& name) const {
    return grid()->textMatrix(ItemRow(name), StoreCol(store));
  }
  bool TypeIntoCell(const QString& store, const QString& name, const QString& text) {
    return grid()->commitEdit(ItemRow(name), StoreCol(store), text);
  }
  int LoggedEdits() {
    return chain->db->count("SELECT COUNT(*) FROM xxAPLOG WHERE ActionID = '設定分店MENU'");
  }

  // The three views of each store: the window's rows first (it reads without the export's
  // clean-up), then the file of an export run. The check's columns were filled before.
  void ExpectAgreement() {
    SSExportOptions options;
    options.exportMat = options.exportAvailQty = true;
    QHash<QString, QList<QStringList>> windowItems, windowNotes;
    for (const QString& store : kStores) {
      fmStoreMenu w(store, kUseDate);
      ASSERT_TRUE(w.Recompute());
      windowItems[store] = SoldRows(w.fgItem) + SoldRows(w.fgSideItem);
      windowNotes[store] = SoldRows(w.fgNote);
      // A category that no longer exists is not shown at all, not even greyed.
      for (FlexGrid* fg : {w.fgItem, w.fgNote})
        for (int r = fg->fixedRows(); r < fg->rows(); ++r)
          EXPECT_NE(fg->textMatrix(r, 0), "40") << store.toStdString() << " " << r;
    }
    const SSExportResult result = RunSSExport(chain->ftpRoot(), kUseDate, kStores, options);
    ASSERT_EQ(result.written.size(), kStores.size());

    for (const QString& store : kStores) {
      SCOPED_TRACE(store.toStdString());
      const QString file = SSFileName(kUseDate, store);
      QList<QStringList> fileItems, fileNotes;
      const QStringList items = chain->section(file, "TABLECSV_MENUITEM");
      for (int i = 2; i < items.size(); ++i) fileItems << FileValues(items[i]);
      const QStringList notes = chain->section(file, "TABLECSV_MENUNOTE");
      for (int i = 2; i < notes.size(); ++i) fileNotes << FileValues(notes[i]);
      EXPECT_EQ(windowItems[store], fileItems);
      EXPECT_EQ(windowNotes[store], fileNotes);

      // Every item the check lists: "" when the file leaves it out, else "Y" or the file's price.
      QHash<QString, QString> filePrice;  // TypeNo|ItemName -> Price1
      for (const QStringList& v : fileItems) filePrice.insert(v[0] + "|" + v[2], v[5]);
      const int col = StoreCol(store);
      int listed = 0;
      for (int r = grid()->fixedRows(); r < grid()->rows(); ++r) {
        if (grid()->rowData(r).toString() == "T") continue;
        ++listed;
        // The file holds names without their blanks at either end.
        const QString key = grid()->rowData(r).toString() + "|" + grid()->textMatrix(r, 1).trimmed();
        QString expected;
        if (filePrice.contains(key)) {
          const QString price = filePrice.value(key);
          expected = price.toDouble() == grid()->textMatrix(r, 2).toDouble() ? "Y" : price;
        }
        EXPECT_EQ(grid()->textMatrix(r, col), expected) << key.toStdString();
      }
      EXPECT_GT(listed, 10);
    }
  }

  std::unique_ptr<SSChain> chain;
  std::unique_ptr<StatusLine> status;
  std::unique_ptr<StoreCheckPage> check;
};

TEST_P(StoreMenuAgreementTest, CheckWindowAndFileAgreeForEveryItem) {
  // B01 sells no set item: the side items of its set items are not on its menu.
  for (const char* side : {"濃湯", "沙拉", "麵包", "果汁"}) EXPECT_EQ(Cell("B01", side), "") << side;
  EXPECT_EQ(Cell("A01", "濃湯"), "10");
  EXPECT_EQ(Cell("A01", "果汁"), "");  // 停售套餐 is not sold at A01
  EXPECT_EQ(ItemRow("孤兒麵"), -1);
  ExpectAgreement();
}

TEST_P(StoreMenuAgreementTest, YIsRefusedWhereTheStoreStillWouldNotSellTheItem) {
  const struct {
    const char* store;
    const char* item;
    const char* message;
  } refused[] = {
      {"A01", "季節麵", "店代號:A01 不販售類別5，季節麵無法設為Y"},  // has its own override
      {"B01", "商業午餐", "店代號:B01 不販售類別3，商業午餐無法設為Y"},  // has none
      {"B01", "果汁", "店代號:B01 不販售套餐「停售套餐」，果汁無法設為Y"},
      {"A01", "果汁", "店代號:A01 不販售套餐「停售套餐」，果汁無法設為Y"},
  };
  const int overrides = chain->db->count("SELECT COUNT(*) FROM MenuSS");
  for (const auto& c : refused) {
    SCOPED_TRACE(std::string(c.store) + " " + c.item);
    chain->prompts->asked.clear();
    EXPECT_FALSE(TypeIntoCell(c.store, c.item, "Y"));
    EXPECT_EQ(Cell(c.store, c.item), "");
    ASSERT_EQ(chain->prompts->asked.size(), 1);
    EXPECT_EQ(chain->prompts->asked[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(chain->db->count("SELECT COUNT(*) FROM MenuSS"), overrides);
    EXPECT_EQ(LoggedEdits(), 0);
  }

  // "Y" for an item sold at the head-office values already deletes and logs nothing.
  chain->prompts->asked.clear();
  EXPECT_TRUE(TypeIntoCell("A01", "紅茶", "y"));
  EXPECT_EQ(Cell("A01", "紅茶"), "Y");
  EXPECT_EQ(LoggedEdits(), 0);
  EXPECT_TRUE(chain->prompts->asked.isEmpty());

  // Stopping a set item takes its side items off the store's menu too (the column follows).
  EXPECT_TRUE(TypeIntoCell("A01", "商業午餐", ""));
  EXPECT_EQ(Cell("A01", "商業午餐"), "");
  EXPECT_EQ(Cell("A01", "濃湯"), "");
  EXPECT_EQ(LoggedEdits(), 1);
  ExpectAgreement();
}

INSTANTIATE_TEST_SUITE_P(Db, StoreMenuAgreementTest, BothBackends, BackendParamName);

}  // namespace
