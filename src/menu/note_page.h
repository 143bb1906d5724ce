#pragma once
// Tab 3 "口味設定" of the main window (elaPage(3)): the flavour notes of one category.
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

  StatusLine* elaMsg;
  FlexGrid* fgMenuNote;
  QPushButton* cmdCopy;
  QPushButton* cmdCopyType;
  QPushButton* cmdCopyItems;
  QPushButton* cmdAdd1;
  QPushButton* cmdDel1;
};
