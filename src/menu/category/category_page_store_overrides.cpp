// Category page: the store overrides of the current category.
#include "common/page_kit.h"
#include "common/flexgrid.h"
#include "dialogs/dialog_errors.h"
#include "menu/category/category_page.h"
#include "store/category_override_window.h"

void CategoryPage::cmdSpecialType_Click() {
  RunLoggedVoid(QStringLiteral("fmZRX0103_cmdSpecialType_Click"), [&] {
    const int r = CurrentDataRow(fg0);
    if (r < 0) return;
    OpenCategoryOverrides(fg0->textMatrix(r, 1), fg0->textMatrix(r, 2), this);
  });
}
