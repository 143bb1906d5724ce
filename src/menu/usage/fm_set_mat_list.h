#pragma once
// fmSetMatList: the stock items of one category ("本類別庫存項目及用料設定"). Every item of the
// category is a row of fgItem ("菜式項目|設定用料|物料編號|單位"); a "V" in column 1 marks an item
// sold as it is (a bottled drink, ...). 確認 gives each marked item a material of its own name
// with a usage of one unit per price level, and removes both for each unmarked item, all in one
// transaction. The window stays alive, hidden, between calls.
#include <QDialog>
#include <QList>
#include <QString>

class FlexGrid;
class QPushButton;

class fmSetMatList : public QDialog {
  Q_OBJECT
 public:
  explicit fmSetMatList(QWidget* parent = nullptr);

  // Fills fgItem with the items of category t (caption = the category name) and shows the
  // window modally; true when shown, false after an error (logged).
  bool ShowPick(const QString& t, const QString& name);

  // Grid events of fgItem.
  void fgItem_Click(int row, int col);
  void fgItem_BeforeEdit(int row, int col, bool& cancel);
  void fgItem_KeyDown(int key, Qt::KeyboardModifiers mods);

  // Buttons.
  void cmdSelectAll_Click();
  void cmdDiscard_Click();
  void cmdCopy_Click();
  void cmdOK_Click();
  void cmdCancel_Click();

  // The category shown.
  QString TypeNo;

  FlexGrid* fgItem;
  QPushButton* cmdSelectAll;
  QPushButton* cmdDiscard;
  QPushButton* cmdCopy;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 private:
  // One grid row per item of the category; false when a query failed (Err() holds why).
  bool FillItems();
  // Writes "text" into column 1 of every data row.
  void MarkAll(const QString& text);
  // The material and usage of one row as the mark in column 1 says; false after an error.
  bool ApplyRow(int row, const QString& typeCode);
  // Asks before an unmarked item's material goes while other items still use it; the rows
  // whose material stays are marked again and added to `kept`. False when a query failed.
  bool ConfirmRemovals(QList<int>& kept);
  bool IsDataRow(int row) const;
  // Column 1 holds the mark "V" (any case).
  bool IsMarked(int row) const;
};
