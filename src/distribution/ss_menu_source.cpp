/*
 * Builds the head-office statements of the SS file and reads their rows into an SSMenuSource, and
 * reads one store's material override rows. ReadSSMenuSource reads categories and items, then
 * notes when asked, then drops cleared rows, then materials and usage when asked. Any query that
 * comes back not open ends the read with false, leaving source holding only what was read before
 * it. The menu reads take columns by position, so each SELECT list and its reader must stay in
 * step. The store reads use SELECT * and take columns by name.
 */
#include "distribution/ss_menu_source.h"

#include "common/quote.h"
#include "db/adodb.h"

namespace {

// With no head-office connection this returns a default-constructed RecordSet and runs no query.
RecordSet QueryHQ(const QString& sql) {
  Connection* c = HQConnection();
  if (!c) return {};
  return c->query(sql);
}

// The store ID goes through QuoteStr rather than being pasted in raw. Ordering by RNo hands the
// override rows over in RNo order.
QString StoreWhere(const QString& storeID) {
  return QStringLiteral(" Where StoreID = ") + QuoteStr(storeID) + QStringLiteral(" Order By RNo");
}

}  // namespace

QString SSMenuTypeSql() {
  return QStringLiteral(
      "SELECT TypeNo,TypeName,Price1Cap,Price2Cap,Price3Cap,Discount,Remark FROM MENUTYPE  ORDER BY TypeNo");
}

// The clause is placed between " FROM MENUITEM" and " ORDER BY", so it must be empty or begin with
// a space. AvailQty, when asked for, becomes the fifteenth column (index 14), which the reader
// takes only under the same flag.
QString SSMenuItemSql(const QString& exclusionClause, bool withAvailQty) {
  return QStringLiteral(
             "SELECT TypeNo,ItemNo,ItemName,ItemCode,ItemType,Price1,Price2,Price3,KPtype,OpenCode,"
             "ImgFile,Remark,AvailTime,CtrlFlag") +
         (withAvailQty ? QStringLiteral(",AvailQty") : QString()) + QStringLiteral(" FROM MENUITEM") +
         exclusionClause + QStringLiteral(" ORDER BY TypeNo, ItemNo");
}

// Unlike the item statement, a space already follows MENUNOTE here, so the clause needs no leading
// space.
QString SSMenuNoteSql(const QString& exclusionClause) {
  return QStringLiteral("SELECT TypeNo, ListNo, ItemNote, Remark") + QStringLiteral(" FROM MENUNOTE ") +
         exclusionClause + QStringLiteral(" ORDER BY TypeNo, ListNo");
}

QString SSMatListSql() {
  return QStringLiteral(
      "SELECT MatNo, MatType, MatName, MatUnit, MatPrice, Remark  FROM MATLIST ORDER BY MatNo, MatName");
}

QString SSMatUsageSql() {
  return QStringLiteral(
      "SELECT MatName, ItemName, UQty1,  UQty2, UQty3, Remark FROM MATUSAGE ORDER BY MatName, ItemName");
}

bool ReadSSMenuSource(bool withAvailQty, bool withNotes, bool withMaterials, SSMenuSource& source) {
  // Resetting first means a later false return cannot leave rows from an earlier call mixed with
  // this one's.
  source = SSMenuSource();
  // The whole menu: each store's exclusion clause is applied in memory.
  const QString everything = CategoryExclusionClause({});

  RecordSet types = QueryHQ(SSMenuTypeSql());
  if (!types.isOpen()) return false;
  // Indexes 0 to 6 follow the column order of SSMenuTypeSql. Reordering that SELECT list without
  // changing these indexes would shift the values into the wrong fields.
  for (; !types.eof(); types.moveNext()) {
    source.categories.push_back({types.text(0), types.text(1), types.text(2), types.text(3),
                                 types.text(4), types.text(5), types.text(6)});
  }

  RecordSet items = QueryHQ(SSMenuItemSql(everything, withAvailQty));
  if (!items.isOpen()) return false;
  for (; !items.eof(); items.moveNext()) {
    HQItem it;
    it.TypeNo = items.text(0);
    it.ItemNo = items.text(1);
    it.ItemName = items.text(2);
    it.ItemCode = items.text(3);
    it.ItemType = items.text(4);
    it.Price1 = items.text(5);
    it.Price2 = items.text(6);
    it.Price3 = items.text(7);
    it.KPtype = items.text(8);
    it.OpenCode = items.text(9);
    it.ImgFile = items.text(10);
    it.Remark = items.text(11);
    it.AvailTime = items.text(12);
    it.CtrlFlag = items.text(13);
    // Without withAvailQty the statement has only 14 columns, so index 14 is read only under the
    // flag. Otherwise AvailQty keeps its default.
    if (withAvailQty) it.AvailQty = items.text(14);
    source.items.push_back(it);
  }

  if (withNotes) {
    RecordSet notes = QueryHQ(SSMenuNoteSql(everything));
    if (!notes.isOpen()) return false;
    // The column names and kinds come from the record set itself, so they are filled even when
    // MENUNOTE has no rows. They are what MenuNoteValues formats notes by.
    for (int i = 0; i < notes.fieldCount(); ++i) {
      source.noteColumns << notes.fieldName(i);
      source.noteKinds.push_back(notes.fieldKind(i));
    }
    for (; !notes.eof(); notes.moveNext())
      source.notes.push_back({notes.text(0), notes.text(1), notes.text(2), notes.text(3)});
  }

  // What the export's clean-up deletes before it reads the menu is not part of any store's menu
  // (the clean-up may not have run: the store menu window reads without it).
  LeaveOutClearedRows(source.categories, &source.items, &source.notes);

  // A false return from either material query leaves the menu already read in source.
  if (withMaterials) {
    RecordSet mats = QueryHQ(SSMatListSql());
    if (!mats.isOpen()) return false;
    for (; !mats.eof(); mats.moveNext()) {
      source.materials.push_back({mats.text(0), mats.text(1), mats.text(2), mats.text(3),
                                  mats.text(4), mats.text(5)});
    }
    RecordSet usage = QueryHQ(SSMatUsageSql());
    if (!usage.isOpen()) return false;
    for (; !usage.eof(); usage.moveNext()) {
      source.usage.push_back({usage.text(0), usage.text(1), usage.text(2), usage.text(3),
                              usage.text(4), usage.text(5)});
    }
  }
  return true;
}

bool ReadStoreMaterialSS(const QString& storeID, StoreMaterialOverrides& overrides) {
  // Fields are taken by name, so the column order of MatListSS does not matter here.
  RecordSet list = QueryHQ(QStringLiteral("SELECT * FROM MatListSS") + StoreWhere(storeID));
  if (!list.isOpen()) return false;
  std::vector<MatListSSOverride> listRows;
  for (; !list.eof(); list.moveNext()) {
    listRows.push_back({list.text(QStringLiteral("RNo")), list.text(QStringLiteral("StoreID")),
                        list.text(QStringLiteral("MatName")), list.text(QStringLiteral("MatNo")),
                        list.text(QStringLiteral("NoSend")), list.text(QStringLiteral("MatPrice")),
                        list.text(QStringLiteral("Remark"))});
  }
  // A failure here returns false after the MatListSS rows were read, and overrides is left
  // untouched.
  RecordSet subs = QueryHQ(QStringLiteral("SELECT * FROM MatSS") + StoreWhere(storeID));
  if (!subs.isOpen()) return false;
  std::vector<MatSSOverride> usageRows;
  for (; !subs.eof(); subs.moveNext()) {
    MatSSOverride r;
    r.RNo = subs.text(QStringLiteral("RNo"));
    r.StoreID = subs.text(QStringLiteral("StoreID"));
    r.ItemName = subs.text(QStringLiteral("ItemName"));
    r.MatName = subs.text(QStringLiteral("MatName"));
    r.SubMatName = subs.text(QStringLiteral("SubMatName"));
    r.SubStkNo = subs.text(QStringLiteral("SubStkNo"));
    r.UQty1 = subs.text(QStringLiteral("UQty1"));
    r.UQty2 = subs.text(QStringLiteral("UQty2"));
    r.UQty3 = subs.text(QStringLiteral("UQty3"));
    r.UQty4 = subs.text(QStringLiteral("UQty4"));
    r.UQty5 = subs.text(QStringLiteral("UQty5"));
    r.Remark = subs.text(QStringLiteral("Remark"));
    usageRows.push_back(r);
  }
  // Overrides is assigned only after both queries succeeded, so a false return never leaves half a
  // store's rows in it.
  overrides = StoreMaterialOverrides(listRows, usageRows);
  return true;
}
