/*
 * Writes one store's SS menu file by building CSV sections in a string list, where each
 * head-office row read is followed by its own single-key look-up in MenuSS, MatListSS or MatSS for
 * that store. CategorySection must run first: the category numbers it excludes become the clause
 * that ItemSection and the menu-note query use. Every query goes through Query, which adds to the
 * counter that PerRowQueryCount reports. The material sections are added only when withMat, and
 * the lines are then written to folder/SS<yyyyMMdd>_<store>.txt.
 */
#include "per_row_export.h"

#include <QDir>
#include <QStringList>

#include "common/quote.h"
#include "common/text_file.h"
#include "db/adodb.h"
#include "db/recordset.h"
#include "distribution/ss_menu_source.h"
#include "distribution/tablecsv.h"
#include "store/override_rules.h"

namespace {

// Never reset here, so the count grows over every store exported in one run, not just the last.
long long gQueries = 0;

// Counts head-office section queries as well as the per-row look-ups, since both pass through
// here.
RecordSet Query(const QString& sql) {
  ++gQueries;
  return HQConnection()->query(sql);
}

QString Join(const QStringList& values) { return values.join(QLatin1Char(',')); }

bool IsSet(const QString& s) { return !s.trimmed().isEmpty(); }

// Appended to every look-up; with ORDER BY RNo, the first row read is the lowest RNo when a store
// has several rows for one key.
QString StoreKey(const QString& storeID) {
  return QStringLiteral(" AND StoreID = ") + QuoteStr(storeID) + QStringLiteral(" ORDER BY RNo");
}

// Item types whose names, in ItemSection, decide which side items are kept.
bool IsSetItemType(const QString& t) {
  const QString type = t.trimmed();
  return type == QLatin1String("S1") || type == QLatin1String("SN") || type == QLatin1String("MM") ||
         type == QLatin1String("SP");
}

// MENUTYPE: one MenuSS look-up per category. False when there is no category.
bool CategorySection(const QString& storeID, QStringList& lines, QStringList& excluded) {
  RecordSet types = Query(SSMenuTypeSql());
  // A failed or empty category list returns false before any section is added, so the caller
  // writes no file.
  if (!types.isOpen() || types.eof()) return false;
  lines << QStringLiteral("TABLECSV_MENUTYPE")
        << QStringLiteral("TypeNo,TypeName,Price1Cap,Price2Cap,Price3Cap,Discount,Remark");
  for (; !types.eof(); types.moveNext()) {
    const QString typeNo = types.text(0);
    QString remark = types.text(6);
    // The category's own override row is the one with an empty ItemName; coalesce makes a NULL
    // ItemName count as empty.
    RecordSet ss = Query(QStringLiteral("SELECT NoSale, Remark FROM MenuSS WHERE TypeNo = ") +
                         typeNo + QStringLiteral(" AND coalesce(ItemName, '') = ''") + StoreKey(storeID));
    if (!ss.isOpen()) return false;
    if (!ss.eof()) {
      // A non-blank NoSale leaves the category out of the file and records its number; the caller
      // turns that list into the clause that also drops its items and notes.
      if (IsSet(ss.text(0))) {
        excluded << typeNo;
        continue;
      }
      // Only Remark is taken from the store row; the captions and the discount stay as the head
      // office has them.
      remark = ss.text(1);
    }
    lines << Join({CsvNumber(typeNo), CsvText(types.text(1)), CsvText(types.text(2)),
                   CsvText(types.text(3)), CsvText(types.text(4)), CsvNumber(types.text(5)),
                   CsvText(remark)});
  }
  return true;
}

// MENUITEM: one MenuSS look-up per item.
bool ItemSection(const QString& storeID, const QString& clause, QStringList& lines) {
  RecordSet items = Query(SSMenuItemSql(clause, false));
  if (!items.isOpen()) return false;
  lines << QStringLiteral("TABLECSV_MENUITEM")
        << QStringLiteral(
               "TypeNo,ItemNo,ItemName,ItemCode,ItemType,Price1,Price2,Price3,KPtype,OpenCode,"
               "ImgFile,Remark,AvailTime,CtrlFlag");
  QStringList setItems;
  for (; !items.eof(); items.moveNext()) {
    QStringList v;
    // The fields are read in the order of the header above, as the comment below lists.
    for (int i = 0; i < 14; ++i) v << items.text(i);
    // v: TypeNo ItemNo ItemName ItemCode ItemType Price1 Price2 Price3 KPtype OpenCode ImgFile
    //    Remark AvailTime CtrlFlag
    const double typeNo = Val(v[0]);
    QString sql = QStringLiteral(
                      "SELECT NoSale, ItemNo, Price1, Price2, Price3, KPType, ImgFile, CtrlFlag, "
                      "AvailTime, Opt1, Remark FROM MenuSS WHERE TypeNo = ") +
                  v[0] + QStringLiteral(" AND ItemName = ") + QuoteStr(v[2]);
    // Categories above 10000 hold side items, matched by Remark as well as name; a category of
    // exactly 10000 is neither a side item nor a source of set items.
    if (typeNo > 10000) {
      // Once any set item is known, a side item whose Remark names none of them is skipped without
      // a query. For example, with set items {A}, a side item with Remark B is dropped. While no
      // set item is known, every side item is kept.
      if (!setItems.isEmpty() && !setItems.contains(v[11])) continue;
      sql += QStringLiteral(" AND Remark = ") + QuoteStr(v[11]);
    }
    RecordSet ss = Query(sql + StoreKey(storeID));
    if (!ss.isOpen()) return false;
    if (!ss.eof()) {
      // A no-sale item is left out and never joins setItems, so it cannot admit side items.
      if (IsSet(ss.text(0))) continue;
      // When a store row exists, its prices, KPtype, image, CtrlFlag, AvailTime and Remark replace
      // the head-office values, even when they are blank.
      v[5] = ss.text(2);
      v[6] = ss.text(3);
      v[7] = ss.text(4);
      v[8] = ss.text(5);
      v[10] = ss.text(6);
      v[13] = ss.text(7);
      v[12] = ss.text(8);
      v[11] = ss.text(10);
      // ItemNo and ItemCode change only for a positive store ItemNo or a non-blank Opt1; a store
      // ItemNo of 0 keeps the head-office number.
      if (Val(ss.text(1)) > 0) v[1] = ss.text(1);
      if (IsSet(ss.text(9))) v[3] = ss.text(9);
    }
    // A set item admits side items only if it comes earlier in the query's result than they do.
    if (typeNo < 10000 && IsSetItemType(v[4])) setItems << v[2];
    lines << Join({CsvNumber(v[0]), CsvNumber(v[1]), CsvText(v[2]), CsvText(v[3]), CsvText(v[4]),
                   CsvNumber(v[5]), CsvNumber(v[6]), CsvNumber(v[7]), CsvText(v[8]), CsvText(v[9]),
                   CsvText(v[10]), CsvText(v[11]), CsvText(v[12]), CsvText(v[13])});
  }
  return true;
}

// MATLIST with one MatListSS look-up per material, MATUSAGE with one MatSS look-up per row.
bool MaterialSections(const QString& storeID, QStringList& lines) {
  RecordSet mats = Query(SSMatListSql());
  if (!mats.isOpen()) return false;
  // No materials returns true without a MATLIST or MATUSAGE section.
  if (mats.eof()) return true;
  lines << QStringLiteral("TABLECSV_MATLIST")
        << QStringLiteral("MatNo, MatType, MatName, MatUnit, MatPrice, Remark ");
  for (; !mats.eof(); mats.moveNext()) {
    QString price = mats.text(4), remark = mats.text(5);
    RecordSet ss = Query(QStringLiteral("SELECT NoSend, MatPrice, Remark FROM MatListSS WHERE MatName = ") +
                         QuoteStr(mats.text(2)) + StoreKey(storeID));
    if (!ss.isOpen()) return false;
    if (!ss.eof()) {
      // A non-blank NoSend drops the material from MATLIST only; its usage rows are still looked
      // up below.
      if (IsSet(ss.text(0))) continue;
      price = ss.text(1);
      remark = ss.text(2);
    }
    lines << Join({CsvText(mats.text(0)), CsvText(mats.text(1)), CsvText(mats.text(2)),
                   CsvText(mats.text(3)), CsvNumber(price), CsvText(remark)});
  }
  RecordSet usage = Query(SSMatUsageSql());
  if (!usage.isOpen()) return false;
  // An empty usage result leaves MATLIST without a MATUSAGE section.
  if (usage.eof()) return true;
  lines << QStringLiteral("TABLECSV_MATUSAGE") << QStringLiteral("MatName,ItemName,UQty1,UQty2,UQty3,Remark");
  for (; !usage.eof(); usage.moveNext()) {
    QStringList v;
    for (int i = 0; i < 6; ++i) v << usage.text(i);
    // A substitute names its material; rows without one are not substitutes.
    RecordSet ss = Query(
        QStringLiteral("SELECT SubMatName, UQty1, UQty2, UQty3, Remark FROM MatSS WHERE MatName = ") +
        QuoteStr(v[0]) + QStringLiteral(" AND ItemName = ") + QuoteStr(v[1]) +
        QStringLiteral(" AND coalesce(SubMatName, '') <> ''") + StoreKey(storeID));
    if (!ss.isOpen()) return false;
    // Only the first substitute row by RNo counts; it replaces the material name, the three
    // quantities and the remark, while the item name stays.
    if (!ss.eof()) {
      v[0] = ss.text(0);
      v[2] = ss.text(1);
      v[3] = ss.text(2);
      v[4] = ss.text(3);
      v[5] = ss.text(4);
    }
    lines << Join({CsvText(v[0]), CsvText(v[1]), CsvNumber(v[2]), CsvNumber(v[3]), CsvNumber(v[4]),
                   CsvText(v[5])});
  }
  return true;
}

}  // namespace

long long PerRowQueryCount() { return gQueries; }

bool PerRowExportSSFile(const QString& folder, const QDate& useDate, const QString& storeID,
                        bool withMat) {
  QStringList lines, excluded;
  // Sections are added in file order, and the category exclusions must exist before items and
  // notes are read.
  if (!CategorySection(storeID, lines, excluded)) return false;
  const QString clause = CategoryExclusionClause(excluded);
  if (!ItemSection(storeID, clause, lines)) return false;
  RecordSet notes = Query(SSMenuNoteSql(clause));
  if (!notes.isOpen()) return false;
  // Notes get no per-row look-up; only the exclusion clause filters them, and an empty result adds
  // no section.
  if (!notes.eof()) SaveDDTable(QStringLiteral("TABLECSV_MENUNOTE"), notes, lines);
  if (withMat && !MaterialSections(storeID, lines)) return false;
  const QString path = QDir(folder).filePath(QStringLiteral("SS") +
                                             useDate.toString(QStringLiteral("yyyyMMdd")) +
                                             QLatin1Char('_') + storeID + QStringLiteral(".txt"));
  QString error;
  // The error text is dropped; the caller only sees the bool.
  return WriteStoreFile(path, lines, &error);
}
