// Material usage page: the store substitutes of the current usage row's material.
#include "menu/usage/usage_page.h"

#include <QLineEdit>

#include "common/page_kit.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "db/recordset.h"
#include "dialogs/dialog_errors.h"
#include "store/material_override_window.h"
#include "store/store_list.h"

namespace {
// fg2 columns: material name and the quantities of the three price levels.
constexpr int kMatNameCol = 2;
constexpr int kQtyCol1 = 3;
}  // namespace

void UsagePage::cmdSpecialMat_Click() {
  RunLoggedVoid(QStringLiteral("fmZRX0103_cmdSpecialMat_Click"), [&] {
    const int r = CurrentDataRow(fg2);
    if (r < 0) return;
    // One window for the page, kept between calls.
    auto* window = findChild<fmSpecialMat*>();
    if (!window) window = new fmSpecialMat(this);

    QString storeList;
    if (!StoreListText(storeList)) {
      LogError(QStringLiteral("fmZRX0103_cmdSpecialMat_Click"));
      return;
    }
    window->fvDefQty1 = Val(fg2->textMatrix(r, kQtyCol1));
    window->fvPrice1Cap = fg2->colCaption(kQtyCol1);
    double* qty[] = {&window->fvDefQty2, &window->fvDefQty3};
    QString* cap[] = {&window->fvPrice2Cap, &window->fvPrice3Cap};
    for (int level = 0; level < 2; ++level) {
      const int c = kQtyCol1 + 1 + level;
      const bool hidden = fg2->colHidden(c);
      *qty[level] = hidden ? 0 : Val(fg2->textMatrix(r, c));
      *cap[level] = hidden ? QString() : fg2->colCaption(c);
    }
    window->ShowForm(storeList, txtItemName->text(), fg2->textMatrix(r, kMatNameCol));
  });
}
