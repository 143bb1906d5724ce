// Item page: the kitchen-display position and colour of the current item.
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "db/recordset.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/fm_kds_page.h"
#include "menu/item/item_page.h"
#include "menu/item/item_sql.h"
#include "menu/item/item_unchanged.h"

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
    // values only once they are stored. The item must still hold the code and remark it
    // showed, and the position must still be free: another user may have taken it since the
    // window listed the positions.
    const QString key = NumText(Val(fg1->textMatrix(r, 0)));
    const QString taken = QStringLiteral("Select o.RNo From MenuItem o ") +
                          QStringLiteral(" inner join Menutype t on o.typeno = t.typeno ") +
                          QStringLiteral(" Where t.Typeno < 900 And o.ItemNo < 900 ") +
                          QStringLiteral("   And o.ItemCode = ") + QuoteStr(code) +
                          QStringLiteral("   And o.RNo <> ") + key;
    const bool joined = !CustItemRemark.isEmpty();
    const long long n = ItemSql::Count(
        QStringLiteral("UPDATE MENUITEM Set ItemCode = ") + QuoteStr(code) +
        QStringLiteral(" , Remark = ") + QuoteStr(colour) + QStringLiteral(" , UpdDate = ") +
        ItemSql::Now() + QStringLiteral(" WHERE RNo = ") + key +
        ItemCellUnchangedSql(fg1, r, kItemCodeCol, joined) +
        ItemCellUnchangedSql(fg1, r, kRemarkCol, joined) + QStringLiteral(" And Not Exists ( ") +
        taken + QStringLiteral(" )"));
    if (n < 0) {
      LogError(routine);
      return;
    }
    if (n == 0) {
      RecordSet other = ItemSql::Open(taken);
      if (!other.isOpen()) {
        LogError(routine);
        return;
      }
      if (!other.eof())
        MsgBox(QStringLiteral("代碼") + code + QStringLiteral("已被其他使用者使用，請重新選擇"),
               MsgIcon::Warning);
      else
        TellStaleItemRows(this, {r}, kItemCodeCol);
      return;
    }
    fg1->setTextMatrix(r, kItemCodeCol, code);
    fg1->setTextMatrix(r, kRemarkCol, colour);
    RefreshRow(r);
  });
}
