/*
 * Rebuilds the item remark that MenuItem stores as columns 10, 16, 17 and 18 of fg1 joined with
 * "/". The edited column takes its new text instead of its cell. It also lists every stored form
 * such a row could have.
 */
#include "menu/item/item_remark.h"

#include <QStringList>

#include "common/flexgrid.h"

bool IsJoinedRemarkCol(int col) {
  return col == kItemRemarkCol || (col >= kItemR1Col && col <= kItemR3Col);
}

QString JoinItemRemark(const FlexGrid* fg1, int row, int editedCol, const QString& newText) {
  QStringList parts;
  for (int c : {kItemRemarkCol, kItemR1Col, kItemR1Col + 1, kItemR3Col})
    parts << (c == editedCol ? newText : fg1->textMatrix(row, c));
  return parts.join(QLatin1Char('/'));
}

QStringList StoredRemarkForms(const FlexGrid* fg1, int row, int editedCol, const QString& text) {
  QStringList parts;
  for (int c : {kItemRemarkCol, kItemR1Col, kItemR1Col + 1, kItemR3Col})
    parts << (c == editedCol ? text : fg1->textMatrix(row, c));
  QStringList forms{parts.join(QLatin1Char('/'))};
  // At least one part is always kept, so an all-empty row gives "///", "//", "/" and finally "".
  while (parts.size() > 1 && parts.back().isEmpty()) {
    parts.removeLast();
    forms << parts.join(QLatin1Char('/'));
  }
  return forms;
}
