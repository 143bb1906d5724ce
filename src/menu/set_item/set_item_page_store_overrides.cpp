// SetItemPage: the store overrides of the current side item (fmSpecialItem).
#include "common/page_kit.h"
#include "common/flexgrid.h"
#include "menu/set_item/set_item_page.h"
#include "store/item_override_window.h"

void SetItemPage::cmdSpecialItemS2_Click() {
  const int r = CurrentDataRow(fgSetitems);
  if (r < 0) return;
  // The price captions of the window are those of the set item's category.
  const int categoryRow = fg0 ? CurrentDataRow(fg0) : -1;
  const QString s1TypeNo = categoryRow >= 0 ? fg0->textMatrix(categoryRow, 1) : QString();
  OpenItemOverrides(fgSetitems->textMatrix(r, SetCol::TypeNo), SetItemName(),
                  fgSetitems->textMatrix(r, SetCol::ItemName), s1TypeNo);
}
