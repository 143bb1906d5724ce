#pragma once
// Tab 2 "用料" of the main window (elaPage(6)): the material usage of one item in fg2.
#include <QWidget>

class FlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class StatusLine;

class UsagePage : public QWidget {
  Q_OBJECT
 public:
  explicit UsagePage(StatusLine* msgLine, QWidget* parent = nullptr);

  static QString GridHeader();
  // fg2: header, widths of columns 0 to 5, editable, no data rows.
  void SetupGrid();
  // Shows the usage of an item: quantity captions and visibility follow the price columns
  // 5 and 6 of the item grid, the material column gets its drop-down list.
  // False when the material list could not be read (Err() holds the reason).
  bool LoadItem(const QString& itemName, const FlexGrid* fg1);
  // Store substitutes of the current usage row's material (fmSpecialMat).
  void cmdSpecialMat_Click();

  // Grid events of fg2.
  void fg2_BeforeEdit(int row, int col, bool& cancel);
  void fg2_AfterRowColChange(int row, int col);
  void fg2_KeyDown(int key, Qt::KeyboardModifiers mods);
  void fg2_ValidateEdit(int row, int col, bool& cancel);

  // Buttons.
  void cmdAdd2_Click();
  void cmdDel2_Click();

  StatusLine* elaMsg;
  QLabel* lblTitle;  // "主材料用量設定"
  QLineEdit* txtItemName;
  FlexGrid* fg2;
  QPushButton* cmdAdd2;
  QPushButton* cmdDel2;
  QPushButton* cmdSpecialMat;

 private:
  // Loads the usage rows of the item shown in txtItemName again.
  void ReloadUsage();
  // Column 2: the material must be in the material list; its number, unit and price follow.
  bool ValidateMaterial(int row, const QString& key, const QString& name);
  // Columns 3 to 5: the quantity of one price level.
  bool ValidateQuantity(int row, int col, const QString& key, const QString& text);
  // Runs the guarded UPDATE of one MatUsage column; when it changed no row the user is told
  // and the cell shows the value now stored. False then and after an error (logged).
  bool WriteUsage(int row, int col, const QString& key, const QString& column, const QString& sql);
};
