#pragma once
// The preview of an SS export (tab "轉出分店SS檔", button 預覽異動; --export-ss --preview):
// for each store the SS file the export would write now, composed by the export's own code and
// kept in memory, compared with the last file the export wrote for that store (ss_sent_files.h).
// No SS file and no copy are written, nothing in the database is changed (the orphan items and
// notes that the export removes first are left out of the menu as it is read); a store that
// cannot be composed is reported and logged as the export reports it.
#include <QDate>
#include <QString>
#include <vector>

#include "distribution/ss_export.h"
#include "distribution/ss_file_compare.h"
#include "distribution/ss_run_menu.h"
#include "distribution/ss_sent_files.h"

enum class SSPreviewStatus {
  Changed,        // the store would receive changes
  Unchanged,      // the file would be the one it was sent last
  NoEarlierFile,  // the export has not written a file for the store yet
  Failed,         // the file cannot be composed (the export would fail for the store too)
};

struct SSStorePreview {
  QString storeID;
  QString fileName;  // the file the export would write
  SSPreviewStatus status = SSPreviewStatus::Failed;
  QString failure;   // why, for a failed store
  SSSentFile sent;   // the copy compared with
  SSChangeCounts counts;
};

class SSPreview {
 public:
  // Reads the head-office menu once for all stores, as the export reads it. False after a query
  // error (in Err()).
  bool Read(const QString& ftpRoot, const QDate& useDate, const SSExportOptions& options);

  // One store's preview; its changes are appended to *lines when given.
  SSStorePreview Store(const QString& storeID, std::vector<SSChangeLine>* lines = nullptr) const;

  // The StoreSS folder whose copies are compared with.
  QString folder() const { return folder_; }

 private:
  SSRunMenu run_;
  SSExportOptions options_;
  QDate useDate_;
  QString folder_;
};

// "未異動", "有異動", "無上次轉出檔案", "失敗" and the failure.
QString SSPreviewStatusText(const SSStorePreview& preview);
// One line for a store: its ID, the counts of each part ("單品 +2 -0 ~3"), the prices changed and
// what was compared; or why there is nothing to compare.
QString SSPreviewSummary(const SSStorePreview& preview);
// The time a copy was written, as the preview shows it ("2024/05/01 02:30:00").
QString SSSentTimeText(const SSSentFile& sent);
// The captions of the change lines' columns, and one line's cells (store ID first).
QStringList SSChangeLineCaptions();
QStringList SSChangeLineCells(const QString& storeID, const SSChangeLine& line);
