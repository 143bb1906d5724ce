#pragma once
// The table of the material check list (用料設定檢查表): name, unit and one quantity column per
// price level that has a caption.
#include <QString>
#include <QStringList>

struct BomTableLayout {
  QString format;      // e.g. "<2500|<350|>500;"
  QStringList header;  // e.g. "品名", "", "用量"
  bool second = false;  // a column for the second price level
  bool third = false;   // a column for the third price level
};

// The name column is 2500 twips wide, less 300 for each of the second and third captions that
// is not empty; the first quantity column is headed by the first caption, or "用量" when it is
// empty.
BomTableLayout MakeBomTableLayout(const QString& caption1, const QString& caption2,
                                  const QString& caption3);

// An item row: the item's name, the other cells empty.
QStringList BomItemCells(const QString& item);
// A material row: two blanks + material, its unit and the quantities of the levels shown.
QStringList BomMaterialCells(const BomTableLayout& layout, const QString& material,
                             const QString& unit, const QString& qty1, const QString& qty2,
                             const QString& qty3);
