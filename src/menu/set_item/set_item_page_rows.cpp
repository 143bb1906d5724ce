// SetItemPage: reading the side items and automatic notes of the item into the grids, and the
// numbers new rows take.
#include <algorithm>

#include "common/app_settings.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/quote.h"
#include "db/grid_loaders.h"
#include "db/menu_vocabulary.h"
#include "db/recordset.h"
#include "menu/item/item_sql.h"
#include "menu/menu_queries.h"
#include "menu/set_item/set_item_page.h"

bool SetItemPage::NewSideItemCategory(bool pickedItems, QString& typeNo) const {
  // A set item's side items join the highest category its rows already use.
  double n = MenuVocab::kSideGroupSearchFrom;
  for (int r = fgSetitems->fixedRows(); r < fgSetitems->rows(); ++r)
    n = std::max(n, Val(fgSetitems->textMatrix(r, SetCol::TypeNo)));
  // Equal means no row's category is above the start value, which includes an empty grid. For
  // example, rows with TypeNo 7 and 9, both above the start, give 9 and skip the query.
  if (n == MenuVocab::kSideGroupSearchFrom) {
    // The first side item opens the category after the highest one in use.
    RecordSet rs = ItemSql::Open(QStringLiteral("select Distinct TypeNo from MenuItem ") +
                                 QStringLiteral(" WHERE TypeNo > ") +
                                 QString::number(MenuVocab::kSideGroupSearchFrom) +
                                 QStringLiteral(" Order By TypeNo Desc"));
    // A query that cannot be opened gives false and leaves typeNo unchanged.
    if (!rs.isOpen()) return false;
    // With the descending order the first record is the highest category in use, so a highest
    // TypeNo of 12 gives 13. pickedItems matters only when no category above the start exists at
    // all.
    if (!rs.eof())
      n = rs.number(0) + 1;
    else
      n = pickedItems ? MenuVocab::kFirstSideGroup : MenuVocab::FirstSideGroupTypeNo(App().APID);
  }
  typeNo = NumText(n);
  return true;
}

void SetItemPage::ReloadSideItems() {
  // Replaces the grid with every side item whose Remark is the set item's name, sorted by category
  // and then number, so renumbering and the category scan see the stored order.
  FGLoad(fgSetitems, SetItemQuery() + QStringLiteral(" Where TypeNo >= ") +
                         QString::number(MenuVocab::kSideGroupSearchFrom) +
                         QStringLiteral("   And Remark = ") + QuoteStr(SetItemName()) +
                         QStringLiteral(" order by TypeNo, itemno "));
}

void SetItemPage::AppendSideItemRow(const QString& rno) {
  fgSetitems->addRow(QStringList());
  fgSetitems->setRow(fgSetitems->rows() - 1);
  FGLoadRow(fgSetitems, SetItemQuery() + QStringLiteral("  Where RNo = ") + NumText(Val(rno)));
}

void SetItemPage::AppendAutoNoteRow(const QString& rno) {
  fgAutoNote->addRow(QStringList());
  fgAutoNote->setRow(fgAutoNote->rows() - 1);
  FGLoadRow(fgAutoNote, QStringLiteral("select RNo,TypeNo, ListNo ,ItemNote, ReMark ") +
                            QStringLiteral(" ,FileDate,updDate from MENUNOTE") +
                            QStringLiteral("  Where RNo = ") + NumText(Val(rno)));
}

void SetItemPage::RefreshSideItemUpdDate(int row) {
  QString updDate;
  // If the read fails, the cell keeps its old time and nothing is logged.
  if (ItemSql::Scalar(QStringLiteral("Select UpdDate From MENUITEM ") +
                          QStringLiteral(" WHERE RNo = ") +
                          NumText(Val(fgSetitems->textMatrix(row, SetCol::RNo))),
                      updDate))
    fgSetitems->setTextMatrix(row, SetCol::UpdDate, updDate);
}

bool SetItemPage::RefreshSideItemRow(int row) {
  RecordSet rs = ItemSql::Open(SetItemQuery() + QStringLiteral(" Where RNo = ") +
                               NumText(Val(fgSetitems->textMatrix(row, SetCol::RNo))));
  // A record that is gone and a query that cannot be opened both give false, and the row is left
  // untouched.
  if (!rs.isOpen() || rs.eof()) return false;
  // Fields are copied by position, up to the smaller of the field count and the grid's column
  // count, so SetItemQuery's column order must match SetCol.
  for (int c = 0; c < rs.fieldCount() && c < fgSetitems->cols(); ++c)
    fgSetitems->setTextMatrix(row, c, rs.text(c));
  return true;
}

bool SetItemPage::NextAutoNoteNo(QString& listNo) const {
  QString maxNo;
  // max(ListNo)+1 comes back empty when the item has no notes yet, and the next line turns that
  // into "1". Notes numbered 1, 2 and 5 give 6.
  if (!ItemSql::Scalar(QStringLiteral(" select max(ListNo)+1 As MaxNo from MENUNOTE ") +
                           QStringLiteral(" WHERE TypeNo = ") +
                           QString::number(MenuVocab::kAutoNoteTypeNo) +
                           QStringLiteral("   And Remark = ") + QuoteStr(SetItemName()),
                       maxNo))
    return false;
  listNo = maxNo.trimmed().isEmpty() ? QStringLiteral("1") : NumText(Val(maxNo));
  return true;
}

void SetItemPage::FocusAutoNoteRow() {
  // With no data row nothing scrolls, but the grid still takes the focus.
  const int r = CurrentDataRow(fgAutoNote);
  if (r >= 0) {
    fgAutoNote->setTopRow(r);
    fgAutoNote->setCol(NoteCol::ListNo);
  }
  fgAutoNote->setFocus();
}
