#pragma once
// Tab 5 "附餐設定/AN" of the main window (elaPage(2)): the side items of a set item (elaS2
// with fgSetitems) and the automatic notes of an item (elaAN with fgAutoNote).
#include <QWidget>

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
};

// Item classes that carry side items.
bool IsSetItemType(const QString& itemType);
