/*
 * Reads the material check list from the menu tables and writes it to a file without a window.
 * WriteBomCheckReport calls the readers in order: the category, then its item names, then each
 * item's materials with their units. It stops at the first failed query, and only when everything
 * has been read does it compose with ComposeBomCheck and pass document and file grid to
 * WriteReportFile.
 */
#include "report/bom_check_data.h"

#include "common/flexgrid.h"
#include "common/quote.h"
#include "db/hq_sql.h"
#include "db/recordset.h"
#include "report/report_document.h"
#include "report/report_painter.h"
#include "report/report_read.h"

namespace {

// There is one query per material. A material missing from MatList gives an empty unit and true;
// only a failed query gives false.
bool ReadMaterialUnit(const QString& material, QString& unit) {
  RecordSet rs;
  if (!ReportQuery(QStringLiteral("Select MatUnit From MatList ") +
                       QStringLiteral(" Where MatName = ") + QuoteStr(material),
                   rs))
    return false;
  unit = rs.eof() ? QString() : rs.text(0);
  return true;
}

}  // namespace

bool ReadBomCheckMaterials(const QString& itemName, std::vector<BomCheckMaterial>& materials) {
  materials.clear();
  RecordSet rs;
  if (!ReportQuery(QStringLiteral("Select MatName , UQty1 ,UQty2 ,UQty3 From Matusage ") +
                       QStringLiteral("Where ItemName = ") + QuoteStr(itemName) +
                       QStringLiteral("  And MatName <> '' "),
                   rs))
    return false;
  for (; !rs.eof(); rs.moveNext()) {
    BomCheckMaterial m;
    m.name = rs.text(0);
    m.qty1 = rs.text(1);
    m.qty2 = rs.text(2);
    m.qty3 = rs.text(3);
    materials.push_back(m);
  }
  // The usage rows are all copied and the recordset closed before the unit lookups start their own
  // queries.
  rs.close();
  for (BomCheckMaterial& m : materials) {
    if (!ReadMaterialUnit(m.name, m.unit)) {
      // A failed unit lookup empties the whole list, so a caller never sees materials with only
      // some units filled in.
      materials.clear();
      return false;
    }
  }
  return true;
}

bool ReadBomCheckItems(const QStringList& itemNames, std::vector<BomCheckItem>& items) {
  items.clear();
  items.reserve(size_t(itemNames.size()));
  for (const QString& name : itemNames) {
    BomCheckItem item{name, {}};
    if (!ReadBomCheckMaterials(name, item.materials)) {
      // Either every item comes back or none does; items read before the failure are dropped.
      items.clear();
      return false;
    }
    items.push_back(std::move(item));
  }
  return true;
}

bool ReadBomCheckCategory(const QString& typeNo, std::optional<BomCheckCategory>& category) {
  category.reset();
  // A typeNo that is not numeric gives true with no category and runs no query, so such text never
  // reaches SqlNumber.
  if (!IsNumericText(typeNo)) return true;
  RecordSet rs;
  if (!ReportQuery(
          QStringLiteral("Select TypeNo, TypeName, Price1Cap, Price2Cap, Price3Cap From MenuType "
                         " Where TypeNo = ") +
              SqlNumber(typeNo),
          rs))
    return false;
  if (!rs.eof()) category = BomCheckCategory{rs.text(0), rs.text(1), rs.text(2), rs.text(3), rs.text(4)};
  return true;
}

bool ReadBomCheckItemNames(const QString& typeNo, QStringList& names) {
  names.clear();
  if (!IsNumericText(typeNo)) return true;
  RecordSet rs;
  if (!ReportQuery(QStringLiteral("Select ItemName From MenuItem Where TypeNo = ") +
                       SqlNumber(typeNo) + QStringLiteral(" order by itemno"),
                   rs))
    return false;
  for (; !rs.eof(); rs.moveNext()) names << rs.text(0);
  return true;
}

bool WriteBomCheckReport(const QString& typeNo, ReportFileKind kind, const QString& path,
                         QString* error) {
  const QString routine = QStringLiteral("WriteBomCheckReport");
  std::optional<BomCheckCategory> category;
  if (!ReadBomCheckCategory(typeNo, category)) return ReportReadFailed(routine, error);
  if (!category) {
    // A missing category is a normal answer, not a read failure, so it gets its own message
    // instead of ReportReadFailed.
    if (error) *error = QStringLiteral("沒有類別 %1").arg(typeNo);
    return false;
  }
  QStringList names;
  if (!ReadBomCheckItemNames(typeNo, names)) return ReportReadFailed(routine, error);
  if (names.isEmpty()) {
    if (error) *error = QStringLiteral("請先設定品項");
    return false;
  }
  std::vector<BomCheckItem> items;
  if (!ReadBomCheckItems(names, items)) return ReportReadFailed(routine, error);
  ReportDocument doc;
  FlexGrid fileGrid;
  // There is no preview printer here, so the list is composed for the fixed PDF page width.
  ComposeBomCheck(doc, fileGrid, *category, items, kReportPdfPageWidth);
  return WriteReportFile(doc, fileGrid, kind, path, error);
}
