// Two override rows of one store for one key: the store menu export applies the one with the
// lowest RNo, and the override windows show and save that same row, whatever order the
// database keeps the rows in (PostgreSQL moves an updated row to the end of its table).
#include <QDir>
#include <QPushButton>

#include "common/flexgrid.h"
#include "common/text_file.h"
#include "db/menu_schema.h"
#include "distribution/ss_export.h"
#include "override_window_fixture.h"
#include "store/category_override_window.h"
#include "store/item_override_window.h"
#include "store/material_override_window.h"

using namespace override_window;

namespace {

const QDate kUseDate = QDate::currentDate().addDays(1);

class DuplicateOverrideRowsTest : public OverrideWindowTest {
 protected:
  // A second row of the store for the key, after the first.
  QString AddDuplicate(const QString& insertSql) {
    db->exec(insertSql);
    return db->scalar("SELECT max(RNo) FROM " + insertSql.section(' ', 2, 2));
  }
  // Moves a row to another store and back, as edits of the store column do: on PostgreSQL the
  // row then comes after the others of its key, in a scan of the table as in its index.
  void Touch(const QString& table, const QString& rno) {
    const QString store = db->scalar("SELECT StoreID FROM " + table + " WHERE RNo = " + rno);
    db->exec("UPDATE " + table + " SET StoreID = 'TMP' WHERE RNo = " + rno);
    db->exec("UPDATE " + table + " SET StoreID = '" + store + "' WHERE RNo = " + rno);
  }
  // The value lines of one section of the store's SS file, written by an export run over that
  // store alone, as their fields.
  QList<QStringList> Exported(const QString& store, const SSExportOptions& options,
                              const QString& section) {
    const QString ftpRoot = dir->root() + "/FTP";
    EXPECT_TRUE(QDir().mkpath(ftpRoot));
    const SSExportResult r = RunSSExport(ftpRoot, kUseDate, {store}, options);
    EXPECT_EQ(r.written.size(), 1) << r.failed.join(',').toStdString();
    QStringList lines;
    QString error;
    EXPECT_TRUE(ReadStoreFile(r.folder + SSFileName(kUseDate, store), lines, &error))
        << error.toStdString();
    QList<QStringList> rows;
    bool inSection = false;
    int columnLine = 0;
    for (const QString& line : lines) {
      if (line.startsWith("TABLECSV")) {
        inSection = line == section;
        columnLine = 1;
      } else if (columnLine) {
        columnLine = 0;
      } else if (inSection) {
        rows << line.split(',');
      }
    }
    return rows;
  }
  // The exported row whose field at keyIndex is key.
  QStringList ExportedRow(const QString& store, const SSExportOptions& options,
                          const QString& section, int keyIndex, const QString& key) {
    for (const QStringList& row : Exported(store, options, section))
      if (row.value(keyIndex) == key) return row;
    ADD_FAILURE() << "no row " << key.toStdString() << " in " << section.toStdString();
    return {};
  }
};

TEST_P(DuplicateOverrideRowsTest, CategoryWindowEditsTheRowTheExportApplies) {
  // B01 has a row for category 2 with the remark "ff"; a later second row says "&HFF0000".
  const QString first = OverrideRNo("B01", "2", "");
  AddDuplicate("INSERT INTO MenuSS (StoreID, TypeNo, ItemNo, ItemName, NoSale, Price1, Price2, "
               "Price3, KPtype, ImgFile, CtrlFlag, AvailTime, Opt1, Opt2, Remark) VALUES ('B01', 2, "
               "0, '', '', 0, 0, 0, '', '', '', '', '', '', '&HFF0000')");
  Touch("MenuSS", first);
  fmSpecialType w;
  PlayOverrideWindow<fmSpecialType> play({[&](fmSpecialType& win) {
    const int r = StoreRow(win.fgList, "B01");
    EXPECT_EQ(RowCells(win.fgList, r), "B01||ff|" + first);
    EXPECT_TRUE(win.fgList->commitEdit(r, fmSpecialType::colRemark, "&HFF"));
    win.cmdOK->click();
  }});
  EXPECT_TRUE(w.ShowForm(kStores, "2", "飲料"));
  EXPECT_EQ(ExportedRow("B01", SSExportOptions(), "TABLECSV_MENUTYPE", 0, "2").value(6), "'&HFF'");
}

TEST_P(DuplicateOverrideRowsTest, ItemWindowEditsTheRowTheExportApplies) {
  // A02 overrides 牛肉麵 at 130; a later second row sells it at 999.
  const QString first = OverrideRNo("A02", "1", "牛肉麵");
  AddDuplicate("INSERT INTO MenuSS (StoreID, TypeNo, ItemNo, ItemName, NoSale, Price1, Price2, "
               "Price3, KPtype, ImgFile, CtrlFlag, AvailTime, Opt1, Opt2, Remark) VALUES ('A02', 1, "
               "9, '牛肉麵', '', 999, 999, 999, 'K9', '', '', '', '', '', '')");
  Touch("MenuSS", first);
  fmSpecialItem w;
  PlayOverrideWindow<fmSpecialItem> play({[&](fmSpecialItem& win) {
    const int r = StoreRow(win.fgList, "A02");
    EXPECT_EQ(win.fgList->textMatrix(r, fmSpecialItem::colPrice1), "130");
    EXPECT_EQ(win.fgList->textMatrix(r, fmSpecialItem::colRNo), first);
    EXPECT_TRUE(win.fgList->commitEdit(r, fmSpecialItem::colPrice1, "135"));
    win.cmdOK->click();
  }});
  EXPECT_TRUE(w.ShowForm(kStores, "1", "麵食", "牛肉麵", "1"));
  const QStringList row = ExportedRow("A02", SSExportOptions(), "TABLECSV_MENUITEM", 2, "'牛肉麵'");
  EXPECT_EQ(row.mid(0, 6), (QStringList{"1", "5", "'牛肉麵'", "'S-77'", "'-'", "135"}));
}

TEST_P(DuplicateOverrideRowsTest, MaterialWindowShowsTheSubstituteTheExportApplies) {
  ASSERT_TRUE(AddTable_MatSS());
  ASSERT_TRUE(AddTable_MatListSS());
  const auto addSubstitute = [&](const QString& sub, const QString& qty) {
    return AddDuplicate("INSERT INTO MatSS (StoreID, ItemName, MatName, SubMatName, SubStkNo, "
                        "UQty1, UQty2, UQty3, UQty4, UQty5, Remark) VALUES ('A01', '牛肉麵', "
                        "'牛肉', '" + sub + "', '', " + qty + ", 0, 0, 0, 0, '')");
  };
  const QString first = addSubstitute("豬肉", "0.25");
  addSubstitute("雞肉", "0.5");
  Touch("MatSS", first);
  fmSpecialMat w;
  PlayOverrideWindow<fmSpecialMat> play({[&](fmSpecialMat& win) {
    const int r = win.fgList->findRow("A01", 1, fmSpecialMat::ColStore);
    ASSERT_GT(r, 0);
    EXPECT_EQ(win.fgList->textMatrix(r, fmSpecialMat::ColSubMat), "豬肉");
    EXPECT_EQ(win.fgList->textMatrix(r, fmSpecialMat::ColRNo), first);
    win.cmdExit->click();
  }});
  w.fvPrice1Cap = "小";
  EXPECT_FALSE(w.ShowForm(kStores, "牛肉麵", "牛肉"));
  SSExportOptions options;
  options.exportMat = true;
  QStringList substitutes;
  for (const QStringList& row : Exported("A01", options, "TABLECSV_MATUSAGE"))
    if (row.value(1) == "'牛肉麵'") substitutes << row.mid(0, 3).join(',');
  EXPECT_TRUE(substitutes.contains("'豬肉','牛肉麵',0.25")) << substitutes.join(' ').toStdString();
  EXPECT_FALSE(substitutes.join(' ').contains("雞肉"));
}

INSTANTIATE_TEST_SUITE_P(Db, DuplicateOverrideRowsTest, BothBackends, BackendParamName);

}  // namespace
