#pragma once
// fmCheckMenu "餐飲MENU檢查": compares one menu file with the database. fgList lists the
// database's categories (tag "TYPE", cyan unless a category file is checked) with their items
// or notes (tag "ITEM"), then a red separator row; 比對結果 shows "V" for a row the file holds
// in the same category, the file's category number when it holds it under another one (for
// categories: the file's name when it differs); the file's rows the database lacks follow the
// separator (tag "ERR"). Shown maximised and modally; the window stays alive between calls.
#include <QDialog>
#include <QList>
#include <QString>

#include "distribution/menu_check_file.h"

class FlexGrid;
class QLabel;
class QPushButton;

class fmCheckMenu : public QDialog {
  Q_OBJECT
 public:
  explicit fmCheckMenu(QWidget* parent = nullptr);

  // Asks for the file, checks its name, fills the grid, compares and shows the window. False
  // when nothing was shown (no file chosen, a wrong file name, no menu, an unreadable file or
  // an error, each told to the user).
  bool ShowForm();
  // The check of one file as ShowForm does it once the file is chosen: the file name, the grid
  // and the comparison. False when nothing was compared (a wrong file name, no menu, an
  // unreadable file or an error, each told to the user).
  bool CompareFile(const QString& path);

  // What the grid shows after CompareFile, as text: the database rows compared (category rows
  // for a category file, item or note rows otherwise), how many the file holds in the same
  // category ("V"), how many it lacks, how many it holds under another category (or, for
  // categories, another name), and the file's rows the database lacks; then one line per
  // difference.
  struct Summary {
    int compared = 0;
    int found = 0;
    int missing = 0;
    int elsewhere = 0;
    int unknown = 0;
    QStringList lines;
  };
  Summary Differences() const;

  // Header, date and program file date.
  void Form_Load();
  // The database rows for a file of that kind and the separator; false (after "未建立MENU"
  // or a logged error) when there is nothing to compare with.
  bool InitForm(MenuFileKind kind);
  // The comparers: each reads the file and marks the grid; false after a message or error.
  bool CheckMenuFileByType(const QString& path);
  bool CheckMenuFile(const QString& path, MenuFileKind kind = MenuFileKind::Item);
  bool CheckMenuFileByNote(const QString& path);

  void cmdExit_Click();

  // Columns of fgList.
  enum Col { colTypeNo = 0, colNo = 1, colName = 2, colResult = 3 };

  QLabel* lblHead;
  QLabel* lblDate;
  QLabel* lblFile;
  FlexGrid* fgList;
  QPushButton* cmdExit;

 private:
  // Reads the rows of the file; false after telling why it cannot be compared.
  bool ReadRows(const QString& path, MenuFileKind kind, QList<MenuFileRow>& rows);
  // Marks the item or note rows named as the file's rows; the unknown ones become ERR rows.
  void MarkNames(const QList<MenuFileRow>& rows);
  void AddErrRow(const MenuFileRow& row, const QString& result);
  // One row with its tag; its row number.
  int AddRow(const QStringList& cells, const QString& tag);

  int separatorRow_ = -1;
  MenuFileKind kind_ = MenuFileKind::None;
};
