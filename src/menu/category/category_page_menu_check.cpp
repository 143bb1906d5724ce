// Category page: comparing a menu file with the database.
#include "dialogs/dialog_errors.h"
#include "distribution/fm_check_menu.h"
#include "menu/category/category_page.h"

void CategoryPage::cmdMenuCheck_Click() {
  RunLoggedVoid(QStringLiteral("fmZRX0103_cmdMenuCheck_Click"), [&] {
    // The window stays alive, hidden, between calls.
    auto* window = findChild<fmCheckMenu*>(QStringLiteral("fmCheckMenu"));
    if (!window) window = new fmCheckMenu(this);
    window->ShowForm();
  });
}
