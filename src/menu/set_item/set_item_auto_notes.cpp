// SetItemPage: the automatic notes of the item (MenuNote rows of category 1001 whose Remark is
// the item's name): in-place editing, adding and deleting.
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/quote.h"
#include "db/stale_edit.h"
#include "db/unchanged_value.h"
#include "common/status_line.h"
#include "db/grid_loaders.h"
#include "db/menu_vocabulary.h"
#include "db/record_writers.h"
#include "db/recordset.h"
#include "menu/item/item_numbers.h"
#include "menu/item/item_sql.h"
#include "menu/set_item/set_item_page.h"

// Blocks the creation and update date columns, because the database keeps them and ValidateEdit
// only writes ListNo and ItemNote.
void SetItemPage::fgAutoNote_BeforeEdit(int /*row*/, int col, bool& cancel) {
  if (col == NoteCol::FileDate || col == NoteCol::UpdDate) cancel = true;
}

// Writes an accepted edit of ListNo or ItemNote straight to MenuNote, keyed by the row's RNo. The
// update carries a condition that the column still equals the shown text, so the affected count
// tells three cases apart. Below zero is a database error: it is logged and the edit is cancelled.
// Zero means another user changed the note first: the stored value is shown and the edit is
// cancelled. One or more means the write succeeded: the cell takes the normalized text and the
// row's UpdDate is read back.
void SetItemPage::fgAutoNote_ValidateEdit(int row, int col, bool& cancel) {
  const QString routine = QStringLiteral("fmZRX0103_fgAutoNote_ValidateEdit");
  if (row < fgAutoNote->fixedRows() || row >= fgAutoNote->rows() ||
      (col != NoteCol::ListNo && col != NoteCol::ItemNote)) {
    cancel = true;  // the other columns are not stored
    return;
  }
  QString text = fgAutoNote->editText();
  QString assignment;
  const QString shown = fgAutoNote->textMatrix(row, col);
  QString same;
  // A list number must be a whole number and goes into SQL as a number. Any other text is refused
  // with a status message, and nothing is written.
  if (col == NoteCol::ListNo) {
    if (!IsItemWholeNumberText(text)) {
      DispElaMsg(elaMsg, QStringLiteral("請輸入正確數字.."));
      cancel = true;
      return;
    }
    text = ItemNumberSql(text);
    assignment = QStringLiteral("ListNo = ") + text;
    same = SameNumberSql(QStringLiteral("ListNo"), shown);
  } else {
    // The note text is trimmed of blanks before it is quoted, and that trimmed text is what the
    // cell finally shows.
    text = TrimBlanks(text);
    assignment = QStringLiteral("ItemNote = ") + QuoteStr(text);
    same = SameTextSql(QStringLiteral("ItemNote"), shown);
  }
  const QString key = ItemNumberSql(fgAutoNote->textMatrix(row, NoteCol::RNo));
  // Written only while the note still holds what the cell showed.
  const long long n = ItemSql::Count(QStringLiteral("UPDATE MENUNOTE Set ") + assignment +
                                     QStringLiteral(" , UpdDate = ") + ItemSql::Now() +
                                     QStringLiteral(" WHERE RNo = ") + key + same);
  if (n < 0) {
    LogError(routine);
    cancel = true;
    return;
  }
  if (n == 0) {  // another user changed it first: the cell shows what is stored
    ShowStaleCell(fgAutoNote, row, col,
                  QStringLiteral("Select ") + (col == NoteCol::ListNo ? QStringLiteral("ListNo")
                                                                      : QStringLiteral("ItemNote")) +
                      QStringLiteral(" From MENUNOTE WHERE RNo = ") + key,
                  routine);
    cancel = true;
    return;
  }
  // The cell shows what was stored (the normalized number or the trimmed text), not the raw
  // typing. If the UpdDate read fails, the old date stays in the row.
  fgAutoNote->setEditText(text);
  QString updDate;
  if (ItemSql::Scalar(QStringLiteral("Select UpdDate From MENUNOTE ") +
                          QStringLiteral(" WHERE RNo = ") + key,
                      updDate))
    fgAutoNote->setTextMatrix(row, NoteCol::UpdDate, updDate);
}

// Adds a placeholder note "第n項" under the next list number. The note's Remark is set to the item's
// name, which ties it to the item shown. A row is appended only when the writer succeeds. The grid
// gets the focus back whether or not the add worked.
void SetItemPage::cmdAdd6_Click() {
  QString listNo;
  if (!NextAutoNoteNo(listNo)) {
    LogError(QStringLiteral("fmZRX0103_cmdAdd6_Click"));
  } else {
    DispElaMsg(elaMsg, QStringLiteral("新增項次:") + listNo);
    MenuNoteRow note;
    note.TypeNo = QString::number(MenuVocab::kAutoNoteTypeNo);
    note.ListNo = listNo;
    note.ItemNote = QStringLiteral("第") + listNo + QStringLiteral("項");
    note.Remark = SetItemName();
    if (ADD_MENUNOTE(note)) AppendAutoNoteRow(note.RNo);  // a failure was shown by the writer
  }
  FocusAutoNoteRow();
}

// Deletes every marked note by its RNo and stops at the first failed delete. It then reloads the
// item's notes, so the grid shows what is stored. The cursor returns to the old row index, or to
// the last row when fewer rows remain. For example, with row 5 current and 4 rows left, row 3
// becomes current.
void SetItemPage::cmdDel6_Click() {
  const int current = CurrentDataRow(fgAutoNote);
  if (current < 0) return;
  for (int r : fgAutoNote->selectedRows()) {
    if (!ItemSql::Exec(QStringLiteral("DELETE FROM MENUNOTE ") + QStringLiteral(" WHERE RNo = ") +
                       ItemNumberSql(fgAutoNote->textMatrix(r, NoteCol::RNo)))) {
      LogError(QStringLiteral("fmZRX0103_cmdDel6_Click"));
      break;  // the reload shows what is stored
    }
  }
  FGLoad(fgAutoNote, QStringLiteral("select RNO,TypeNo, ListNo ,ItemNote, Remark ") +
                         QStringLiteral(" ,FileDate,updDate from MENUNOTE") +
                         QStringLiteral(" Where TypeNo = ") +
                         QString::number(MenuVocab::kAutoNoteTypeNo) +
                         QStringLiteral("   and Remark = ") + QuoteStr(SetItemName()) +
                         QStringLiteral(" order by ListNo"));
  if (current < fgAutoNote->rows())
    fgAutoNote->setRow(current);
  else if (fgAutoNote->rows() > fgAutoNote->fixedRows())
    fgAutoNote->setRow(fgAutoNote->rows() - 1);
}
