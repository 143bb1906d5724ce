// The PP file of a run without a window (zrx0103 --export-pp [--folder DIR]).
#include <QDate>
#include <QDir>

#include "app/batch_export.h"
#include "common/files.h"
#include "promo/pp_file.h"

int RunBatchPP(const CommandLine& cl, const BatchConsole& io) {
  // --folder wins over the PPOut setting; either is trimmed, and an empty result is refused before
  // the folder is looked at.
  const QString folder = (cl.folder.isEmpty() ? PPOutSetting() : cl.folder).trimmed();
  if (folder.isEmpty()) {
    io.err(QStringLiteral("--export-pp needs --folder or the PPOut setting of the promotion window"));
    return kBatchFailed;
  }
  if (!FolderExists(folder)) {
    io.err(QStringLiteral("the folder does not exist: ") + QDir::toNativeSeparators(folder));
    return kBatchFailed;
  }
  // The PP file is composed for today's date.
  const PPExportResult r = ExportPPFile(folder, QDate::currentDate());
  // Any outcome other than Written fails the run. The reason line is added only when one is given,
  // and stdout still records that nothing was written.
  if (r.outcome != PPExportResult::Outcome::Written) {
    io.err(r.message);
    if (!r.reason.isEmpty()) io.err(r.reason);
    io.out(QStringLiteral("PP file: nothing written, folder ") + QDir::toNativeSeparators(folder));
    return kBatchFailed;
  }
  io.out(r.message);
  io.out(QStringLiteral("PP file: %1 promotions written to %2")
             .arg(r.rows)
             .arg(QDir::toNativeSeparators(r.path)));
  return kBatchOk;
}
