#include "report/bom_check_data.h"

#include "common/flexgrid.h"
#include "common/quote.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "db/hq_sql.h"
#include "db/recordset.h"
#include "report/report_document.h"
#include "report/report_painter.h"

namespace {

QString MaterialUnit(Connection& hq, const QString& material) {
  RecordSet rs = hq.query(QStringLiteral("Select MatUnit From MatList ") +
                          QStringLiteral(" Where MatName = ") + QuoteStr(material));
  return rs.eof() ? QString() : rs.text(0);
}

}  // namespace

std::vector<BomCheckMaterial> ReadBomCheckMaterials(const QString& itemName) {
  std::vector<BomCheckMaterial> materials;
  Connection* hq = HQConnection();
  if (!hq) return materials;
  RecordSet rs = hq->query(QStringLiteral("Select MatName , UQty1 ,UQty2 ,UQty3 From Matusage ") +
                           QStringLiteral("Where ItemName = ") + QuoteStr(itemName) +
                           QStringLiteral("  And MatName <> '' "));
  for (; !rs.eof(); rs.moveNext()) {
    BomCheckMaterial m;
    m.name = rs.text(0);
    m.qty1 = rs.text(1);
    m.qty2 = rs.text(2);
    m.qty3 = rs.text(3);
    materials.push_back(m);
  }
  rs.close();
  for (BomCheckMaterial& m : materials) m.unit = MaterialUnit(*hq, m.name);
  return materials;
}

std::vector<BomCheckItem> ReadBomCheckItems(const QStringList& itemNames) {
  std::vector<BomCheckItem> items;
  items.reserve(size_t(itemNames.size()));
  for (const QString& name : itemNames) items.push_back({name, ReadBomCheckMaterials(name)});
  return items;
}

bool ReadBomCheckCategory(const QString& typeNo, BomCheckCategory& category) {
  Connection* hq = HQConnection();
  if (!hq || !IsNumericText(typeNo)) return false;
  RecordSet rs = hq->query(
      QStringLiteral("Select TypeNo, TypeName, Price1Cap, Price2Cap, Price3Cap From MenuType "
                     " Where TypeNo = ") +
      SqlNumber(typeNo));
  if (rs.eof()) return false;
  category = {rs.text(0), rs.text(1), rs.text(2), rs.text(3), rs.text(4)};
  return true;
}

QStringList ReadBomCheckItemNames(const QString& typeNo) {
  QStringList names;
  Connection* hq = HQConnection();
  if (!hq || !IsNumericText(typeNo)) return names;
  RecordSet rs = hq->query(QStringLiteral("Select ItemName From MenuItem Where TypeNo = ") +
                           SqlNumber(typeNo) + QStringLiteral(" order by itemno"));
  for (; !rs.eof(); rs.moveNext()) names << rs.text(0);
  return names;
}

bool WriteBomCheckReport(const QString& typeNo, ReportFileKind kind, const QString& path,
                         QString* error) {
  BomCheckCategory category;
  if (!ReadBomCheckCategory(typeNo, category)) {
    if (error) *error = QStringLiteral("沒有類別 %1").arg(typeNo);
    return false;
  }
  const QStringList names = ReadBomCheckItemNames(typeNo);
  if (names.isEmpty()) {
    if (error) *error = QStringLiteral("請先設定品項");
    return false;
  }
  ReportDocument doc;
  FlexGrid fileGrid;
  ComposeBomCheck(doc, fileGrid, category, ReadBomCheckItems(names), kReportPdfPageWidth);
  return WriteReportFile(doc, fileGrid, kind, path, error);
}
