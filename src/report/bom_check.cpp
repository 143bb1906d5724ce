/*
 * Lays out the material check list twice at once: each line put on the report document is also
 * added as a row of the file grid. The saved file therefore follows the printed order: title,
 * header, then each item followed by its materials.
 */
#include "report/bom_check.h"

#include "report/bom_table_layout.h"
#include "report/report_document.h"
#include "report/report_file_grid.h"

void ComposeBomCheck(ReportDocument& doc, FlexGrid& grid, const BomCheckCategory& category,
                     const std::vector<BomCheckItem>& items, int pageWidthTwips) {
  doc.clear();
  ResetFileGrid(grid, kBomCheckColumns);
  // The threshold is strict: a page 7999 twips wide gets the narrow margins and one column, while
  // 8000 gets the wide ones.
  const bool narrow = pageWidthTwips < 8000;
  doc.setMarginLeft(narrow ? 200 : 720);
  doc.setMarginRight(narrow ? 200 : 720);

  const QString title = QStringLiteral("類別物料檢查表");
  doc.moveTo(300);
  doc.setFontSize(16);
  doc.setFontBold(true);
  doc.setAlignment(Qt::AlignHCenter);
  doc.paragraph(title);
  AddFileGridRow(grid, {title});
  doc.setFontSize(12);
  doc.setAlignment(Qt::AlignLeft);
  doc.paragraph(QStringLiteral("類別：") + category.typeName);
  doc.moveDown(200);
  doc.setFontBold(false);
  doc.setFontSize(8);
  doc.setTextColumns(narrow ? 1 : 2);
  doc.moveTo(1200);

  const BomTableLayout layout =
      MakeBomTableLayout(category.caption1, category.caption2, category.caption3);
  doc.table(layout.format, QStringList(), {layout.header}, kNoShade, kReportYellow);
  AddFileGridRow(grid, layout.header);
  for (const BomCheckItem& item : items) {
    const QStringList itemCells = BomItemCells(item.name);
    // Each item and material row goes in as a one-row table with the same format, so its columns
    // line up under the yellow header.
    doc.table(layout.format, layout.header, {itemCells}, kNoShade, kNoShade, true);
    AddFileGridRow(grid, itemCells);
    for (const BomCheckMaterial& m : item.materials) {
      const QStringList cells = BomMaterialCells(layout, m.name, m.unit, m.qty1, m.qty2, m.qty3);
      doc.table(layout.format, layout.header, {cells}, kNoShade, kNoShade, true);
      AddFileGridRow(grid, cells);
    }
  }
  // Back to one text column, so anything added to the document later does not inherit the
  // two-column setting.
  doc.setTextColumns(1);
}
