#pragma once
// The department check (品項部門檢查): all items sent to one kitchen department, in category and
// item order, composed as a report and as the lines of the file grid.
#include <QString>
#include <QStringList>
#include <vector>

class FlexGrid;
class ReportDocument;

inline constexpr int kKPTypeCheckColumns = 4;  // file-grid columns

// Starts doc and grid afresh and composes the check of department code from items (TypeNo,
// ItemNo, ItemName per row, in the order to print) on a page pageWidthTwips wide: margins
// 500 twips left and right; wider than 5000 twips, two text columns and the title left-aligned,
// otherwise one column and the title centred.
void ComposeKPTypeCheck(ReportDocument& doc, FlexGrid& grid, const QString& code,
                        const std::vector<QStringList>& items, int pageWidthTwips);
