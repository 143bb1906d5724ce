#pragma once
// Tab 3 "口味設定" of the main window (elaPage(3)): the flavour notes of one category.
// Every edit is written to MenuNote at once.
#include <QString>
#include <QStringList>
#include <QWidget>

class FlexGrid;
class QPushButton;
class StatusLine;

class NotePage : public QWidget {
  Q_OBJECT
 public:
  explicit NotePage(StatusLine* msgLine, QWidget* parent = nullptr);

  static QString GridHeader();
  // fgMenuNote: header, one fixed column, multi-row selection, editable.
  void SetupGrid();
  // Loads the notes of a category and sizes the columns to their content.
  void LoadCategory(const QString& typeNo);

  // Grid events of fgMenuNote.
  void fgMenuNote_BeforeEdit(int row, int col, bool& cancel);
  void fgMenuNote_KeyDown(int key, Qt::KeyboardModifiers mods);
  void fgMenuNote_ValidateEdit(int row, int col, bool& cancel);

  // Buttons.
  void cmdAdd1_Click();
  void cmdDel1_Click();
  void cmdCopy_Click();
  void cmdCopyType_Click();
  void cmdCopyItems_Click();

  StatusLine* elaMsg;
  // The category grid of tab 0 (set by the main window): its current row is the category
  // whose notes are added, and its rows are the categories a note is copied to.
  FlexGrid* fg0 = nullptr;
  FlexGrid* fgMenuNote;
  QPushButton* cmdCopy;
  QPushButton* cmdCopyType;
  QPushButton* cmdCopyItems;
  QPushButton* cmdAdd1;
  QPushButton* cmdDel1;

 private:
  // The category number of the current row of fg0; "" when no category row is current.
  QString CurrentCategory() const;
  // Loads the notes again: of the current category of fg0, or else of the category shown.
  void ReloadNotes();
  // Inserts a copy of a note into a category and says so on the status line; false when the
  // insert failed (the writer has told the user).
  bool InsertNoteCopy(const QString& typeNo, const QString& listNo, const QString& note,
                      const QString& remark);
  // Copies the given grid rows to a category the user picks; with replace the category's
  // notes are deleted first.
  void CopyRowsToPickedCategory(const std::vector<int>& rows, bool replace,
                                const QString& routine);

  QString shownTypeNo_;  // the category whose notes the grid shows
};
