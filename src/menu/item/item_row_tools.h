#pragma once
// The row tools below the item grid fg1 of the item page: item classes (frame "項目類別選項"),
// departments (frame "項目部門設定"), market price, hiding, colour, renumbering the selected
// rows, copying a column down and copying items into another category. Every tool writes to
// MenuItem at once and then updates the cells it changed.
#include <QObject>
#include <QString>
#include <vector>

class Connection;
class FlexGrid;
class ItemPage;

class ItemRowTools : public QObject {
  Q_OBJECT
 public:
  // Columns of fg1 the tools read and write.
  enum ItemCol {
    colKey = 0,
    colTypeNo = 1,
    colItemNo = 2,
    colItemName = 3,
    colPrice1 = 4,
    colPrice2 = 5,
    colPrice3 = 6,
    colKPtype = 7,
    colOpenCode = 8,
    colItemType = 9,
    colRemark = 10,
    colItemCode = 11,
    colCtrlFlag = 12,
    colAvailTime = 13,
    colAvailQty = 14,
    colImgFile = 15,
    colR1 = 16,
    colR3 = 18,
    colUpdDate = 20,
  };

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
  // Departments of the current row (column 7): 0 suspend or resume the sale, 1 kitchen,
  // 2 bar, 3 none, 5 another department picked from a list, 6 pre-made.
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
  // The head-office connection; null after the error was shown under `routine`.
  static Connection* ItemDb(const QString& routine);
  // The key of a row (column 0) as it enters SQL.
  QString Key(int row) const;
  QString Cell(int row, int col) const;
  // " AND " + the condition that the item still holds what cell (row, col) shows.
  QString Unchanged(int row, int col) const;
  // A cell compared as the tools compare codes: trimmed and upper-cased.
  QString Code(int row, int col) const;
  // One column of a row's item: "UPDATE MENUITEM Set " + column + " = " + quoted value +
  // " , UpdDate = " + now + " WHERE RNo = " + key, while the item still holds what the cell
  // shows; on success the cell of `col` shows the value and the answer is true; an error is
  // shown under `routine`; a value another user changed first is told and shown.
  bool UpdateCell(int row, int col, const QString& column, const QString& value,
                  const QString& routine);
  // A single-row toggle: UpdateCell, then, also after an error, the tool ends in column `col`
  // (FinishAt).
  void WriteToggle(int row, int col, const QString& column, const QString& value, bool nextRow,
                   const QString& routine);
  void ToggleItemType(const QString& code, const QString& routine);
  void SetDepartment(const QString& code, bool nextRow);
  // Makes column `col` current, on the row below `row` when `nextRow` (the last row stays),
  // and gives the grid the focus.
  void FinishAt(int row, int col, bool nextRow);
  // Columns 10 and 16 to 18 of a row joined with "/"; `replaceCol` takes `replacement`.
  QString JoinedRemark(int row, int replaceCol = -1, const QString& replacement = QString()) const;
  // The remark of a row as stored: column 10, or the joined remark when CustItemRemark is set.
  QString StoredRemark(int row) const;
  // The marked rows of fg1, top to bottom; none after the message "請選擇一個品項".
  std::vector<int> SelectedRowsOrTell() const;

  ItemPage* page_;
  FlexGrid* fg1_;
};

// The message window (frmMsg) with a text for `seconds` seconds.
void ShowRowToolMessage(const QString& text, int seconds = 3);
