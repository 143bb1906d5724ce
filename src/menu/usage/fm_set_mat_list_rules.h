#pragma once
// The numbering rules of the stock-item window fmSetMatList: material numbers proposed for an
// item, running numbers copied down the grid, the unit by kitchen department and the material
// type code of a category.
#include <QString>

// The material number proposed for an item that is no material yet: its ItemCode when that is
// longer than 3 characters, else the category and item numbers with three digits each
// (category 5, item 12: "005012").
QString ProposedMatNo(const QString& itemCode, const QString& typeNo, const QString& itemNo);

// The unit of a stock item by its department: "份" for the kitchen (K...), "瓶" for the bar
// (B...), "個" otherwise.
QString StockUnitOfDepartment(const QString& kpType);

// The material type code of a category: "M" + the category number as given below 100, else
// "S" + its last two digits (7: "M7", 105: "S05").
QString MaterialTypeCode(const QString& typeNo);

// The number `distance` rows below a material number: its first character followed by the
// numeric rest plus the distance, with at least 2 digits when the number has 2 or 3
// characters, 3 digits when it has 4, otherwise 4 digits, and never fewer digits than the rest
// begins with (S012, 1 row below: S013; 005012: 005013).
QString RunningMatNo(const QString& start, int distance);
