/*
 * Builds TC files from the head-office menu. ReadTCCategories matches the numbers the user gave
 * against menutype. TCFileLines queries the chosen categories section by section: MENUTYPE,
 * MENUITEM with the side items of set items, then MENUNOTE. It refuses any text holding a line
 * break, and WriteTCFile writes the lines out. A category named "*DELETE*" contributes its
 * MENUTYPE row only, which the loader turns into a deletion.
 */
#include "pricechange/tc_file_writer.h"

#include "common/err.h"
#include "common/quote.h"
#include "common/text_file.h"
#include "db/adodb.h"
#include "db/hq_sql.h"
#include "db/recordset.h"
#include "distribution/tablecsv.h"
#include "pricechange/line_break_refusal.h"

namespace {

// Items and side items use this same column list, so the side-item value lines fit under the
// MENUITEM column line.
QString ItemColumns() {
  return QStringLiteral("select TypeNo, ItemNo, ItemName, ") +
         QStringLiteral(" ItemType, Price1, Price2, Price3,") +
         QStringLiteral(" KPtype, OpenCode, ImgFile, Remark,") +
         QStringLiteral(" ItemCode, AvailTime,CtrlFlag, AvailQty,") + QStringLiteral(" Price4, Price5 ");
}

// Category numbers as SQL numbers, joined by ",".
QString NumberList(const QList<TCCategory>& categories) {
  QStringList numbers;
  // Each number goes through NumText(Val()) before it is put into the SQL.
  for (const TCCategory& c : categories) numbers << NumText(Val(c.TypeNo));
  return numbers.join(QLatin1Char(','));
}

// False with Err() set when a line holds a line break.
bool RefuseLineBreaks(const QStringList& lines) {
  // An empty refusal text means no line holds a line break.
  const QString broken = LineBreakRefusal(lines);
  if (broken.isEmpty()) return true;
  SetErr(kFileErrorNumber, broken);
  return false;
}

}  // namespace

QString TCFileName(const QDate& begin) {
  return QStringLiteral("TC") + begin.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
}

bool TCCategory::deleted() const {
  return TypeName.trimmed().toUpper() == QLatin1String("*DELETE*");
}

QString TCCategoryListSql() {
  return QStringLiteral("select typeno , typename from menutype ") + QStringLiteral(" Order by typeno ");
}

// Both the given numbers and the menutype numbers are compared in their NumText(Val()) form.
// chosen follows the query's typeno order, and a category found twice is listed once. A failed
// query leaves both lists empty and returns false.
bool ReadTCCategories(const QStringList& numbers, QList<TCCategory>& chosen, QStringList& unknown) {
  chosen.clear();
  unknown.clear();
  RecordSet rs = QueryHQ(TCCategoryListSql());
  if (!rs.isOpen()) return false;
  QStringList wanted;
  for (const QString& n : numbers) wanted << NumText(Val(n));
  QStringList found;
  for (; !rs.eof(); rs.moveNext()) {
    const QString number = NumText(Val(rs.text(0)));
    if (!wanted.contains(number) || found.contains(number)) continue;
    found << number;
    chosen << TCCategory{rs.text(0), rs.text(1)};
  }
  for (const QString& n : wanted)
    if (!found.contains(n)) unknown << n;
  return true;
}

bool TCFileLines(const QList<TCCategory>& chosen, QStringList& lines) {
  lines.clear();
  Connection* db = HQConnection();
  if (!db) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    return false;
  }
  QList<TCCategory> kept;
  // Only categories that are not deleted get items and notes; deleted ones still get their
  // MENUTYPE row below.
  for (const TCCategory& c : chosen)
    if (!c.deleted()) kept << c;

  lines << QStringLiteral("TABLECSV_MENUTYPE");
  RecordSet types = db->query(QStringLiteral("select TypeNo, TypeName, Price1Cap, ") +
                              QStringLiteral(" Price2Cap, Price3Cap, Discount, Remark , ") +
                              QStringLiteral(" '' as CtrlFlag from MenuType ") +
                              QStringLiteral(" Where typeno in ( ") + NumberList(chosen) +
                              QStringLiteral(")") + QStringLiteral(" Order by TypeNo "));
  if (!types.isOpen()) return false;
  RST2CSVLines(types, lines);
  // When every chosen category is a deletion, the file ends after the MENUTYPE section.
  if (kept.isEmpty()) return RefuseLineBreaks(lines);

  const QString inKept = QStringLiteral(" Where typeno in ( ") + NumberList(kept) + QStringLiteral(")");
  RecordSet items = db->query(ItemColumns() + QStringLiteral(" from menuitem ") + inKept +
                              QStringLiteral(" Order by TypeNo , itemno  "));
  if (!items.isOpen()) return false;
  QStringList itemLines;
  // The MENUITEM header and lines are added only when RST2CSVLines returns true.
  if (RST2CSVLines(items, itemLines)) lines << QStringLiteral("TABLECSV_MENUITEM") << itemLines;

  RecordSet sets = db->query(QStringLiteral("select  ItemName from menuitem ") + inKept +
                             QStringLiteral("   and ( itemtype = 'S1' or itemtype = 'SN' ) "));
  if (!sets.isOpen()) return false;
  QStringList names;
  // Names of the set items (S1 or SN), quoted for the IN list.
  for (; !sets.eof(); sets.moveNext()) names << QuoteStr(sets.text(0));
  if (!names.isEmpty()) {
    RecordSet side = db->query(ItemColumns() + QStringLiteral(" from menuitem ") +
                               QStringLiteral(" Where typeno > 10000 ") +
                               QStringLiteral("   and remark in ( ") + names.join(QLatin1Char(',')) +
                               QStringLiteral(")") + QStringLiteral(" Order by TypeNo , itemno  "));
    if (!side.isOpen()) return false;
    // Only value lines are added, straight after the item lines, so side items fall under the
    // MENUITEM column line.
    RST2CSVValueLines(side, lines);
  }

  RecordSet notes = db->query(QStringLiteral("select TypeNo, ListNo, ItemNote,Remark ") +
                              QStringLiteral(" from menunote ") + inKept +
                              QStringLiteral(" Order by TypeNo , ListNo  "));
  if (!notes.isOpen()) return false;
  QStringList noteLines;
  if (RST2CSVLines(notes, noteLines)) lines << QStringLiteral("TABLECSV_MENUNOTE") << noteLines;
  // The whole file is checked, all sections together.
  return RefuseLineBreaks(lines);
}

bool WriteTCFile(const QString& path, const QList<TCCategory>& chosen, QString* error) {
  QStringList lines;
  if (!TCFileLines(chosen, lines)) {
    if (error) *error = Err().Description;
    return false;
  }
  // A write failure also sets Err(), so callers reading Err() see it too.
  if (WriteStoreFile(path, lines, error)) return true;
  SetErr(kFileErrorNumber, error ? *error : QString());
  return false;
}
