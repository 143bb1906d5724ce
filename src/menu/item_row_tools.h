#pragma once
// The row tools below the item grid fg1 of the item page: item classes (frame "項目類別選項"),
// departments (frame "項目部門設定"), market price, hiding, colour, renumbering the selected
// rows, copying a column down and copying items into another category. Every tool writes to
// MenuItem at once and then updates the cells it changed.
#include <QObject>
#include <QString>
#include <vector>

class FlexGrid;
class ItemPage;

class ItemRowTools : public QObject {
  Q_OBJECT
 public:
  // Connects every row-tool button of the page; the tools live as long as the page.
  explicit ItemRowTools(ItemPage* page);

  // Item classes of the current row (column 9).
  void cmdSetS1_Click();
  void cmdSetS2_Click();
  void cmdSetA1_Click();
  void cmdSetNS_Click();
  void cmdSetSeaFood_Click();
  // Market-price flag of the current row (column 8).
  void cmdOpenCode_Click();
  // Departments of the current row (column 7): 0 suspend/resume sale, 1 kitchen, 2 bar,
  // 3 none, 5 another department picked from a list, 6 pre-made.
  void cmdKPtype_Click(int Index);
  void cmdSetDO_Click();
  void cmdSetNI_Click();
  // Hides the current row's item (ItemNo + 900) or shows it again (ItemNo - 900).
  void cmdHideItem_Click();
  // Colour of the selected rows (column 15); a cancelled colour dialog clears it.
  void cmdSetColor_Click();
  // Renumbers the selected rows from the number of the first one.
  void cmdSortSelectedItem_Click();
  // Copies the current cell into the same column of every row below it.
  void cmdCopyAll_Click();
  // Copies the selected rows as new items into another category.
  void cmdFastAdd_Click();

 private:
  // One column of the current row's MenuItem row, as every single-row toggle writes it:
  // "UPDATE MENUITEM Set " + column + " = " + quoted value + " , UpdDate = " + now ...
  // True when the statement ran; an error is logged and shown under `routine`.
  bool UpdateItemColumn(int row, const QString& column, const QString& value,
                        const QString& routine);
  // Single-row toggle of one grid column: writes `value` into `column`, shows it in `col`
  // on success, then makes column `col` current, on the next row when `nextRow`.
  void SetCurrentRowValue(int col, const QString& column, const QString& value,
                          bool nextRow, const QString& routine);
  void ToggleItemType(const QString& code, const QString& routine);
  void SetDepartment(const QString& code, bool nextRow);
  // Ends a tool: column `col` current, on the row below `row` when `nextRow` (the last row
  // stays), and the focus on the grid.
  void FinishAt(int row, int col, bool nextRow);
  // The remark of a row as stored: column 10, or with CustItemRemark set, columns 10 and
  // 16 to 18 joined with "/"; `replaceCol` (10 or 16 to 18) takes `replacement`.
  QString StoredRemark(int row, int replaceCol = -1, const QString& replacement = QString()) const;
  // The rows marked in fg1; an empty list after "請選擇一個品項".
  std::vector<int> SelectedRowsOrTell() const;

  ItemPage* page_;
  FlexGrid* fg1_;
};
