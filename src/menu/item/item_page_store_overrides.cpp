// Item page: the store overrides of the current item.
#include "common/page_kit.h"
#include "common/flexgrid.h"
#include "dialogs/dialog_errors.h"
#include "menu/item/item_page.h"
#include "store/item_override_window.h"

namespace {
constexpr int kItemNameCol = 3;
}  // namespace

void ItemPage::cmdSpecialItem_Click() {
  RunLoggedVoid(QStringLiteral("fmZRX0103_cmdSpecialItem_Click"), [&] {
    const int r = CurrentDataRow(fg1);
    if (r < 0) return;
    // The category of the listed items: the category grid's current row may have moved on
    // since the list was loaded.
    OpenItemOverrides(LoadedTypeNo, LoadedTypeName, fg1->textMatrix(r, kItemNameCol), LoadedTypeNo,
                    this);
  });
}
