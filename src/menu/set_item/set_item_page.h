#pragma once
// Tab 5 "附餐設定/AN" of the main window (elaPage(2)): the side items of a set item (elaS2
// with fgSetitems) and the automatic notes of an item (elaAN with fgAutoNote).
#include <QString>
#include <QWidget>
#include <vector>

class FlexGrid;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class StatusLine;

class SetItemPage : public QWidget {
  Q_OBJECT
 public:
  explicit SetItemPage(StatusLine* msgLine, QWidget* parent = nullptr);

  static QString AutoNoteHeader();
  static QString SetItemHeader();
  // fgAutoNote: two fixed columns, widths of columns 1 to 3, columns 0, 4, 5, 6 hidden,
  // multi-row selection, editable.
  void SetupAutoNoteGrid();
  // fgSetitems: two fixed columns, widths, hidden columns (the "權價" column stays visible
  // under profile "VX"), multi-row selection, editable.
  void SetupSetItemGrid(const QString& custApp);
  // Empties both grids.
  void ClearGrids();
  // Shows the item's areas: automatic notes for a control code or remark "AN"; side items for
  // a set item (S1, SN, MM, SP) or, with prodApp "Y" or profile "CQB", for any item.
  void LoadItem(const QString& itemName, const QString& ctrlFlag, const QString& remark,
                const QString& itemType, const QString& prodApp, const QString& custApp);

  // Grid events of fgSetitems (side items).
  void fgSetitems_BeforeEdit(int row, int col, bool& cancel);
  void fgSetitems_ValidateEdit(int row, int col, bool& cancel);
  void fgSetitems_KeyDown(int key, Qt::KeyboardModifiers mods);
  // Grid events of fgAutoNote (automatic notes).
  void fgAutoNote_BeforeEdit(int row, int col, bool& cancel);
  void fgAutoNote_ValidateEdit(int row, int col, bool& cancel);
  void fgAutoNote_KeyDown(int key, Qt::KeyboardModifiers mods);

  // Side-item buttons.
  void cmdAddS6_Click();
  void cmdDelS6_Click();
  void cmdSelectS6_Click();
  void cmdCopyS2_Click();
  void cmdPasteS2_Click();
  void cmdCopyDown_Click();
  void cmdAutoSetColor_Click();
  void cmdAutoSetKPtype_Click();
  void cmdAutoSetQty_Click();
  void cmdSortSetItems_Click();
  void cmdSpecialItemS2_Click();
  // Automatic-note buttons.
  void cmdAdd6_Click();
  void cmdDel6_Click();
  void cmdCopyNote_Click();
  void cmdPasteNote_Click();

  // The set item's name as typed in txtItemName6 (every operation of the page uses it).
  QString SetItemName() const;

  StatusLine* elaMsg;
  QLineEdit* txtItemName6;
  QLabel* lblANHint;
  QLabel* Label6S;
  QLabel* LabelMsg6;

  QFrame* elaS2;
  FlexGrid* fgSetitems;
  QPushButton* cmdAddS6;
  QPushButton* cmdDelS6;
  QPushButton* cmdSelectS6;
  QPushButton* cmdCopyS2;
  QPushButton* cmdPasteS2;
  QPushButton* cmdCopyDown;
  QPushButton* cmdAutoSetColor;
  QPushButton* cmdAutoSetKPtype;
  QPushButton* cmdAutoSetQty;
  QPushButton* cmdSortSetItems;
  QPushButton* cmdSpecialItemS2;

  QFrame* elaAN;
  FlexGrid* fgAutoNote;
  QPushButton* cmdAdd6;
  QPushButton* cmdDel6;
  QPushButton* cmdCopyNote;
  QPushButton* cmdPasteNote;

  // The category grid of tab 0 (set by the main window when the tab is entered): its current
  // row is the category of the set item, handed to the store override window.
  const FlexGrid* fg0 = nullptr;

 private:
  void ConnectHandlers();
  // The category of new side items; false after a database error (Err() set).
  bool NewSideItemCategory(bool pickedItems, QString& typeNo) const;
  // The side items of the set item again, from the database.
  void ReloadSideItems();
  // Appends a grid row for the side item or note with that key, filled from the database,
  // and makes it current.
  void AppendSideItemRow(const QString& rno);
  void AppendAutoNoteRow(const QString& rno);
  // Reads the row's update time (column 17) again.
  void RefreshSideItemUpdDate(int row);
  // Reads every cell of the row again from its side item (its selection mark stays); false
  // when the side item is gone or cannot be read.
  bool RefreshSideItemRow(int row);
  // Rows of fgSetitems another user changed first: read again and told (TellStaleRows).
  void TellStale(const std::vector<int>& rows, int col);
  // Renumbers the selected rows from the number of the first one; with storesFollow the
  // store overrides of each renumbered row take its number.
  void RenumberSelectedSideItems(bool storesFollow);
  // The next list number of the item's automatic notes; false after a database error.
  bool NextAutoNoteNo(QString& listNo) const;
  // Ends an add or paste of notes: the current row at the top, column 2 current, focus.
  void FocusAutoNoteRow();

  // The colour the colour dialog opens with: the last one chosen.
  QString dialogColour_;
};

// Item classes that carry side items.
bool IsSetItemType(const QString& itemType);

// Columns of fgSetitems.
namespace SetCol {
enum : int {
  RNo = 0, TypeNo = 1, ItemNo = 2, ItemName = 3, Price1 = 4, Price2 = 5, Price3 = 6,
  KPType = 7, OpenCode = 8, ItemType = 9, Remark = 10, ItemCode = 11, CtrlFlag = 12,
  AvailTime = 13, AvailQty = 14, ImgFile = 15, FileDate = 16, UpdDate = 17
};
}  // namespace SetCol

// Columns of fgAutoNote.
namespace NoteCol {
enum : int { RNo = 0, TypeNo = 1, ListNo = 2, ItemNote = 3, Remark = 4, FileDate = 5, UpdDate = 6 };
}  // namespace NoteCol
