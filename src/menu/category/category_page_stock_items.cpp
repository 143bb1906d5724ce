// Category page: stock items and their usage for the current category.
#include "common/page_kit.h"
#include "common/flexgrid.h"
#include "dialogs/dialog_errors.h"
#include "menu/category/category_page.h"
#include "menu/usage/fm_set_mat_list.h"

void CategoryPage::cmdSetMatItem_Click() {
  RunLoggedVoid(QStringLiteral("fmZRX0103_cmdSetMatItem_Click"), [&] {
    const int r = CurrentDataRow(fg0);
    if (r < 0) return;
    // The window stays alive, hidden, between calls.
    auto* window = findChild<fmSetMatList*>(QStringLiteral("fmSetMatList"));
    if (!window) window = new fmSetMatList(this);
    window->ShowPick(fg0->textMatrix(r, 1), fg0->textMatrix(r, 2));
  });
}
