#pragma once
// 合併MENU: the categories, items and flavour notes of another menu, delivered as the menu
// text files "MenuType.txt", "MenuItem.txt" and "MenuNote.txt" of one folder, added to the
// head-office menu. Nothing already in the database changes. Every line refused (a clash with
// the database, or a line that cannot be read) is written unchanged, with the bytes it had in
// the input, to the error file beside its input ("MenuType_Err.txt", ...), which is left only
// when it holds a line.
#include <QList>
#include <QSet>
#include <QString>
#include <functional>

// What a loader did with its file.
struct MenuFileMerge {
  QString path;
  bool merged = false;  // false: the file was refused or its rows rolled back (see failure)
  QString failure;      // why, for the user
  int inserted = 0;
  int skipped = 0;      // categories already in the database under the same name
  int refused = 0;      // lines written to the error file
  QStringList reasons;  // why each line was refused: "第 n 行: ..." (n: the line in the file)
};

// What the loaders of one merge share.
struct MenuMergeRun {
  // Category numbers whose category exists in the database under another name: their items
  // and notes are refused.
  QSet<qlonglong> conflicts;
  // The category file of the merge was not merged (refused or rolled back): none of its
  // categories is known to be the one the items and notes mean, so they are all refused.
  bool typesRefused = false;
  // Called after every line (the window lets the screen repaint).
  std::function<void()> step;
};

// The row loaders, each taking its file's path. A file is checked whole before anything is
// written (see ReadMenuMergeFile) and then merged in one transaction: after a database error
// none of its rows stay, every data line goes to the error file and failure says so.
// A line is refused when it cannot be read, when a value does not fit its column (checked
// against the column's declared type and width, so that every database refuses the same
// lines), when its name (category name, item name, note) is empty, and for items and notes
// when their category is in the conflict list, the category file was not merged, or the
// category is missing in the head-office menu (item categories below 9999 and note categories
// below 999, the ranges whose rows need a category).
MenuFileMerge AddMenuTypeFile(const QString& path, MenuMergeRun& run);
MenuFileMerge AddMenuItemFile(const QString& path, MenuMergeRun& run);
MenuFileMerge AddMenuNoteFile(const QString& path, MenuMergeRun& run);

// The error file of an input file: the input's name without its extension + "_Err.txt", in
// the same folder.
QString MenuErrorFilePath(const QString& path);

struct MenuMergeResult {
  bool missingFiles = false;  // "MenuType.txt" or "MenuItem.txt" missing (or two files of
                              // one name in different letter case): nothing merged
  QList<MenuFileMerge> files;  // the files merged, in order
  bool errorFiles = false;    // an error file was left
  QString message;            // the final message of the merge

  // True when every file was merged and no line refused.
  bool complete() const;
  // The final message with, for every file with refused lines, where its error file went
  // and the first reasons: what the window shows.
  QString report() const;
};

// The file of the folder named name in any letter case ("MENUTYPE.TXT" from a Windows PC);
// "" when there is none. *ambiguous receives the names when the folder holds more than one.
QString FindMenuFile(const QString& folder, const QString& name, QStringList* ambiguous = nullptr);

// The whole merge of a folder: the two-file check, then the loaders in the order categories,
// items, notes ("MenuNote.txt" only when present); file names in any letter case. Error files
// left by an earlier merge are deleted first.
MenuMergeResult MergeMenuFolder(const QString& folder, const std::function<void()>& step = {});
