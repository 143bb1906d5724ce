// Item page: the kitchen-display position and colour of the current item.
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/quote.h"
#include "db/recordset.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/fm_kds_page.h"
#include "menu/item/item_page.h"
#include "menu/item/item_sql.h"

namespace {
constexpr int kRemarkCol = 10;
constexpr int kItemCodeCol = 11;
}  // namespace

void ItemPage::cmdSetKDS_Click() {
  const QString routine = QStringLiteral("fmZRX0103_cmdSetKDS_Click");
  RunLoggedVoid(routine, [&] {
    // The window stays alive, hidden, between calls.
    auto* window = findChild<fmKDSPage*>(QStringLiteral("fmKDSPage"));
    if (!window) window = new fmKDSPage(this);
    QString code, colour;
    if (!window->ShowForm(code, colour) || code.isEmpty()) return;
    const int r = CurrentDataRow(fg1);
    if (r < 0) return;
    // The whole remark is replaced, extra remark parts included. The grid shows the new
    // values only once they are stored.
    if (!ItemSql::Exec(QStringLiteral("UPDATE MENUITEM Set ItemCode = ") + QuoteStr(code) +
                       QStringLiteral(" , Remark = ") + QuoteStr(colour) +
                       QStringLiteral(" , UpdDate = ") + ItemSql::Now() +
                       QStringLiteral(" WHERE RNo = ") + NumText(Val(fg1->textMatrix(r, 0))))) {
      LogError(routine);
      return;
    }
    fg1->setTextMatrix(r, kItemCodeCol, code);
    fg1->setTextMatrix(r, kRemarkCol, colour);
    RefreshRow(r);
  });
}
