#pragma once
// The checks the price-change file buttons make before they write (and the command line with
// them).
#include <QString>

// "" when folder (trimmed) names an existing folder; otherwise "沒有設定變價檔存放資料夾" (empty)
// or "設定變價檔存放資料夾錯誤" (not a folder).
QString CheckPriceChangeFolder(const QString& folder);
