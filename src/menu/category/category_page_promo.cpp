// Category page: the promotion window.
#include "dialogs/dialog_errors.h"
#include "menu/category/category_page.h"
#include "promo/fm_promo.h"

void CategoryPage::cmdPromo_Click() {
  RunLoggedVoid(QStringLiteral("fmZRX0103_cmdPromo_Click"), [&] {
    // The window stays alive, hidden, between calls.
    auto* window = findChild<fmPromo*>(QStringLiteral("fmPromo"));
    if (!window) window = new fmPromo(this);
    window->ShowForm();
  });
}
