#pragma once
// The PP file: all current and future promotions for the stores, "PP" + YYYYMMDD + ".txt" in
// the PP folder, a column line and one value line per promotion in the value encoding of the
// TABLECSV format. The previous PP files of the folder are kept as ".bak".
#include <QDate>
#include <QString>

// "PP" + day as YYYYMMDD + ".txt".
QString PPFileName(const QDate& day);

// Moves every "PP*.txt" of folder to the same name with ".bak" (an older .bak of that name is
// deleted first). False with *error at the first file that cannot be moved.
bool RotatePPFiles(const QString& folder, QString* error);

struct PPExportResult {
  enum class Outcome { Written, NoData, Failed };
  Outcome outcome = Outcome::Failed;
  QString path;     // the PP file written
  int rows = 0;     // promotions written
  QString message;  // what the user is told
};

// Writes the PP file of `today` (promotions ending after today) into folder. The new file is
// complete under a temporary name before the previous PP files are moved aside, so a failed
// export leaves the folder as it was. Without promotions the previous files are moved aside and
// no file is written. Temporary files that a killed run left behind are removed. The messages "沒有促銷資料" and "促銷資料轉出錯誤" are also written to the run
// log; errors are logged as "fmPromo_cmdExportData_Click".
PPExportResult ExportPPFile(const QString& folder, const QDate& today);

// The PP folder: the user setting PPOut (application "ZRX", section "ZRX").
QString PPOutSetting();
void SavePPOutSetting(const QString& folder);
