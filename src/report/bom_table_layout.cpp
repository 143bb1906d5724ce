/*
 * Builds the table format and header of the material check list and the cells of its rows. The
 * number of cells in a row is kept in step with the quantity columns that the captions switch on.
 */
#include "report/bom_table_layout.h"

BomTableLayout MakeBomTableLayout(const QString& caption1, const QString& caption2,
                                  const QString& caption3) {
  BomTableLayout layout;
  const bool second = layout.second = !caption2.isEmpty();
  const bool third = layout.third = !caption3.isEmpty();
  // Worked: with the second and third captions both set, 2500 - 300 - 300 = 1900, so the format
  // becomes "<1900|<350|>500|>500|>500;".
  const int nameWidth = 2500 - (second ? 300 : 0) - (third ? 300 : 0);
  layout.format = QStringLiteral("<%1|<350|>500").arg(nameWidth);
  layout.header = {QStringLiteral("品名"), QString(),
                   caption1.isEmpty() ? QStringLiteral("用量") : caption1};
  if (second) {
    layout.format += QStringLiteral("|>500");
    layout.header << caption2;
  }
  if (third) {
    layout.format += QStringLiteral("|>500");
    layout.header << caption3;
  }
  layout.format += QStringLiteral(";");
  return layout;
}

// Always four cells, whatever the layout.
QStringList BomItemCells(const QString& item) { return {item, QString(), QString(), QString()}; }

QStringList BomMaterialCells(const BomTableLayout& layout, const QString& material,
                             const QString& unit, const QString& qty1, const QString& qty2,
                             const QString& qty3) {
  QStringList cells{QStringLiteral("  ") + material, unit, qty1};
  if (layout.second) cells << qty2;
  if (layout.third) cells << qty3;
  return cells;
}
