#include "distribution/ss_file_sections.h"

#include "distribution/tablecsv.h"

namespace {

QString Join(const QStringList& values) { return values.join(QLatin1Char(',')); }

}  // namespace

void AppendMenuTypeSection(const std::vector<HQCategory>& categories, QStringList& out) {
  out << QStringLiteral("TABLECSV_MENUTYPE")
      << QStringLiteral("TypeNo,TypeName,Price1Cap,Price2Cap,Price3Cap,Discount,Remark");
  for (const HQCategory& c : categories) {
    out << Join({CsvNumber(c.TypeNo), CsvText(c.TypeName), CsvText(c.Price1Cap),
                 CsvText(c.Price2Cap), CsvText(c.Price3Cap), CsvNumber(c.Discount),
                 CsvText(c.Remark)});
  }
}

void AppendMenuItemSection(const std::vector<HQItem>& items, bool withAvailQty, QStringList& out) {
  out << QStringLiteral("TABLECSV_MENUITEM")
      << QStringLiteral(
             "TypeNo,ItemNo,ItemName,ItemCode,ItemType,Price1,Price2,Price3,KPtype,OpenCode,ImgFile,"
             "Remark,AvailTime,CtrlFlag") +
             (withAvailQty ? QStringLiteral(", AvailQty ") : QString());
  for (const HQItem& it : items) {
    QStringList values{CsvNumber(it.TypeNo),  CsvNumber(it.ItemNo),  CsvText(it.ItemName),
                       CsvText(it.ItemCode),  CsvText(it.ItemType),  CsvNumber(it.Price1),
                       CsvNumber(it.Price2),  CsvNumber(it.Price3),  CsvText(it.KPtype),
                       CsvText(it.OpenCode),  CsvText(it.ImgFile),   CsvText(it.Remark),
                       CsvText(it.AvailTime), CsvText(it.CtrlFlag)};
    if (withAvailQty) values << CsvText(it.AvailQty);
    out << Join(values);
  }
}

void AppendMenuNoteSection(const std::vector<HQNote>& notes, const QStringList& columns,
                           const std::vector<FieldKind>& kinds, QStringList& out) {
  if (notes.empty()) return;
  RecordSet rs;
  rs.setColumns(columns, kinds);
  for (const HQNote& n : notes) rs.addRow({n.TypeNo, n.ListNo, n.ItemNote, n.Remark});
  rs.setOpen(true);
  SaveDDTable(QStringLiteral("TABLECSV_MENUNOTE"), rs, out);
}

void AppendMatListSection(const std::vector<HQMaterial>& materials, QStringList& out) {
  out << QStringLiteral("TABLECSV_MATLIST")
      << QStringLiteral("MatNo, MatType, MatName, MatUnit, MatPrice, Remark ");
  for (const HQMaterial& m : materials) {
    out << Join({CsvText(m.MatNo), CsvText(m.MatType), CsvText(m.MatName), CsvText(m.MatUnit),
                 CsvNumber(m.MatPrice), CsvText(m.Remark)});
  }
}

void AppendMatUsageSection(const std::vector<HQUsage>& usage, QStringList& out) {
  out << QStringLiteral("TABLECSV_MATUSAGE")
      << QStringLiteral("MatName,ItemName,UQty1,UQty2,UQty3,Remark");
  for (const HQUsage& u : usage) {
    out << Join({CsvText(u.MatName), CsvText(u.ItemName), CsvNumber(u.UQty1), CsvNumber(u.UQty2),
                 CsvNumber(u.UQty3), CsvText(u.Remark)});
  }
}
