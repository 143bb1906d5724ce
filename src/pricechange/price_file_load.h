#pragma once
// What a load of a PC or TC file did, for the window and the command line: both tell every
// line that was not loaded and the reason a file was refused, not only that something failed.
#include <QString>
#include <QStringList>

struct PriceFileLoad {
  bool loaded = false;  // processed to its end and committed
  QString summary;      // "異動品項數: n" or "異動類別數: n"
  QStringList skipped;  // lines not loaded (PC files), each with its line number and reason
  QString failure;      // why nothing of the file was loaded
};

// The message of a load that skipped lines: the summary, the file and the first skipped lines
// with their reasons (the run log and the application log hold all of them).
QString SkippedLinesText(const QString& path, const PriceFileLoad& load);
