/*
 * Runs the folder merge once and reports it file by file. A missing folder, or files the merge
 * finds missing, stop the run before any per-file line. Otherwise each file's counts go to stdout,
 * and its failure, reasons and error-file path go to stderr. The merge's final message follows on
 * stdout, and the exit code comes from MenuMergeResult::complete.
 */
#include "app/batch_menu_merge.h"

#include <QDir>

#include "common/files.h"
#include "distribution/menu_merge.h"

int RunMergeMenuBatch(const CommandLine& cl, const BatchConsole& io) {
  if (!FolderExists(cl.mergeFolder)) {
    io.err(QStringLiteral("the folder ") + NativePath(cl.mergeFolder) +
           QStringLiteral(" does not exist; nothing merged"));
    return kBatchFailed;
  }
  const MenuMergeResult result = MergeMenuFolder(cl.mergeFolder);
  // Missing files give only the merge's message with the folder, and no per-file lines.
  if (result.missingFiles) {
    io.err(result.message + QStringLiteral(": ") + NativePath(cl.mergeFolder));
    return kBatchFailed;
  }
  for (const MenuFileMerge& f : result.files) {
    // A merged file shows its three counts; an unmerged one shows its refused count only when it
    // is above zero.
    io.out(GetFileName(f.path) + QStringLiteral(": ") +
           (f.merged ? QStringLiteral("%1 inserted, %2 already there, %3 refused")
                           .arg(f.inserted)
                           .arg(f.skipped)
                           .arg(f.refused)
                     : f.refused > 0 ? QStringLiteral("not merged, %1 lines refused").arg(f.refused)
                                     : QStringLiteral("not merged")));
    if (!f.merged) io.err(OneLine(f.failure));
    for (const QString& why : f.reasons) io.err(GetFileName(f.path) + QLatin1Char(' ') + why);
    // Refused lines are reported even for a merged file, each file pointing to its error file from
    // MenuErrorFilePath.
    if (f.refused > 0)
      io.err(GetFileName(f.path) + QStringLiteral(": %1 lines refused, see ").arg(f.refused) +
             NativePath(MenuErrorFilePath(f.path)));
  }
  io.out(OneLine(result.message));
  return result.complete() ? kBatchOk : kBatchFailed;
}
