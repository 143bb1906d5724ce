#pragma once
// The material check list (用料設定檢查表) of one category: every item with the materials it
// uses, their units and the quantities per price level, composed as a report and as the lines
// of the file grid.
#include <QString>
#include <vector>

class FlexGrid;
class ReportDocument;

inline constexpr int kBomCheckColumns = 5;  // file-grid columns

struct BomCheckMaterial {
  QString name;
  QString unit;  // empty when the material is not in the material list
  QString qty1, qty2, qty3;
};

struct BomCheckItem {
  QString name;
  std::vector<BomCheckMaterial> materials;
};

// The category the list is printed for: its name and the captions of its three prices.
struct BomCheckCategory {
  QString typeNo;
  QString typeName;
  QString caption1, caption2, caption3;
};

// Starts doc and grid afresh and composes the list on a page pageWidthTwips wide: narrower than
// 8000 twips, margins of 200 twips and one text column, otherwise 720 and two columns.
void ComposeBomCheck(ReportDocument& doc, FlexGrid& grid, const BomCheckCategory& category,
                     const std::vector<BomCheckItem>& items, int pageWidthTwips);
