#pragma once
// Tab 0 "類別" of the main window (elaPage(0)): the category grid fg0 and its buttons.
#include <QWidget>

class FlexGrid;
class QLabel;
class QPushButton;
class StatusLine;

class CategoryPage : public QWidget {
  Q_OBJECT
 public:
  explicit CategoryPage(StatusLine* msgLine, QWidget* parent = nullptr);

  // Header line of fg0.
  static QString GridHeader();
  // fg0: header, one fixed column, free cell selection, editable.
  void SetupGrid();
  // Loads every category and sizes the columns to their content.
  void LoadCategories();

  StatusLine* elaMsg;  // the main window's status line
  FlexGrid* fg0;
  QPushButton* cmdAddMenuType;
  QPushButton* cmdDelMenuType;
  QPushButton* cmdAutoSetPrice23;
  QPushButton* cmdSetTypeColor;
  QPushButton* cmdSpecialType;
  QPushButton* cmdLoadTCFile;
  QPushButton* cmdLoadPCFile;
  QPushButton* cmdCheckKPType;
  QPushButton* cmdPrintBOM;
  QPushButton* cmdSetMatItem;
  QPushButton* cmdMenuCheck;
  QPushButton* cmdPromo;  // hidden unless promotions are in use
  QLabel* lblMsg;
};
