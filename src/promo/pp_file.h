#pragma once
// The PP file: all current and future promotions for the stores, "PP" + YYYYMMDD + ".txt" in
// the PP folder, a column line and one value line per promotion in the value encoding of the
// TABLECSV format. The previous PP files of the folder are kept as ".bak".
#include <QDate>
#include <QString>

// "PP" + day as YYYYMMDD + ".txt".
QString PPFileName(const QDate& day);

struct PPExportResult {
  enum class Outcome { Written, NoData, Failed };
  Outcome outcome = Outcome::Failed;
  QString path;     // the PP file written
  int rows = 0;     // promotions written
  QString message;  // what the user is told
  QString reason;   // for Failed: what went wrong and where (promotions refused, files)
};

// Writes the PP file of `today` (promotions ending after today) into folder. The new file is
// complete under a temporary name before the previous PP files ("PP*.txt") are moved to their
// ".bak" names (an older .bak of that name is replaced); whatever step of that fails, every
// step made is undone, so that the folder holds either the previous PP files or the new one
// under their ".txt" names. Whatever stands under a .bak name (a file, a link, a link to
// nothing) is replaced, never written through. Without promotions the previous files are moved
// aside and no file is written. A promotion holding "," in a text is refused: the stores split
// the line at every comma; nothing is written and the reason names it. Temporary files that a
// killed run left behind are removed. The messages "沒有促銷資料" and "促銷資料轉出錯誤" are
// also written to the run log; errors are logged as "fmPromo_cmdExportData_Click".
PPExportResult ExportPPFile(const QString& folder, const QDate& today);

// The PP folder: the user setting PPOut (application "ZRX", section "ZRX").
QString PPOutSetting();
// False with the reason in Err() when the settings store could not be written.
bool SavePPOutSetting(const QString& folder);
