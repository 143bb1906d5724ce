// --check-menu DIR: the menu check of the window "餐飲MENU檢查" for every menu file of a folder.
#include <QDir>

#include "app/batch_window_jobs.h"
#include "common/files.h"
#include "distribution/fm_check_menu.h"
#include "distribution/menu_check_file.h"

// Exit code kBatchFailed when the folder is missing, holds no menu file, or any file cannot be
// compared. A file that compares with differences still counts as compared, so differences alone
// never fail the run.
int RunCheckMenuBatch(const CommandLine& cl, const BatchConsole& io) {
  const QString folder = cl.checkMenuFolder;
  if (!FolderExists(folder)) {
    io.err(QStringLiteral("the folder ") + QDir::toNativeSeparators(folder) +
           QStringLiteral(" does not exist; nothing compared"));
    return kBatchFailed;
  }
  QStringList files;
  // Files come sorted by name, subfolders are skipped by QDir::Files, and only names that
  // MenuCheckFileKind recognises are kept.
  for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
    if (MenuCheckFileKind(name) != MenuFileKind::None) files << name;
  if (files.isEmpty()) {
    io.err(QStringLiteral("no menu file (MenuType*, MenuItem*, MenuNote*, DDMENU*) in ") +
           QDir::toNativeSeparators(folder) + QStringLiteral("; nothing compared"));
    return kBatchFailed;
  }
  // One window object serves every file, and its Differences are read right after each
  // CompareFile, before the next file is compared.
  fmCheckMenu window;
  int failed = 0;
  for (const QString& name : files) {
    if (!window.CompareFile(QDir(folder).filePath(name))) {
      ++failed;
      io.err(name + QStringLiteral(": not compared"));
      continue;
    }
    const fmCheckMenu::Summary s = window.Differences();
    io.out(name + QStringLiteral(": %1 rows of the database, %2 in the file, %3 not in the file, "
                                 "%4 under another category or name; %5 rows of the file not in "
                                 "the database")
                      .arg(s.compared)
                      .arg(s.found)
                      .arg(s.missing)
                      .arg(s.elsewhere)
                      .arg(s.unknown));
    for (const QString& line : s.lines) io.out(QStringLiteral("  ") + line);
  }
  // Example: 5 files with 1 failure print "4 of 5 files compared", and the run fails.
  io.out(QStringLiteral("menu check: %1 of %2 files compared").arg(files.size() - failed).arg(files.size()));
  return failed > 0 ? kBatchFailed : kBatchOk;
}
