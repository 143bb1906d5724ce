// Main window: the two check reports of the category tab.
#include "app/fm_zrx0103.h"
#include "app/tab_control.h"
#include "common/busy_guard.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/status_line.h"
#include "common/page_kit.h"
#include "dialogs/dialog_errors.h"
#include "menu/category/category_page.h"
#include "menu/item/item_page.h"
#include "report/bom_check_data.h"
#include "report/check_reports.h"
#include "report/frm_vsp_blank.h"

void fmZRX0103::cmdCheckKPType_Click() {
  const QString routine = QStringLiteral("fmZRX0103_cmdCheckKPType_Click");
  RunLoggedVoid(routine, [&] {
    if (!ShowKPTypeCheck(this)) LogError(routine);
  });
}

frmVSPBlank& fmZRX0103::ReportPreview() {
  if (!reportPreview_) reportPreview_ = new frmVSPBlank(this);
  return *reportPreview_;
}

void fmZRX0103::cmdPrintBOM_Click() {
  const QString routine = QStringLiteral("fmZRX0103_cmdPrintBOM_Click");
  RunLoggedVoid(routine, [&] {
    BomCheckCategory category;
    QStringList itemNames;
    {
      const BusyGuard busy(tabPage);
      const FlexGrid* fg0 = categoryPage->fg0;
      const int r = CurrentDataRow(fg0);
      if (r < 0) {
        DispElaMsg(elaMsg, QStringLiteral("請先選擇類別.."));
        return;
      }
      category = {fg0->textMatrix(r, 1), fg0->textMatrix(r, 2), fg0->textMatrix(r, 3),
                  fg0->textMatrix(r, 4), fg0->textMatrix(r, 5)};
      // The item tab is loaded as entering it does, and shows this category afterwards. The
      // list takes the items by the same query, read here so that a failed read stops the
      // report instead of listing what the item grid held before.
      EnterItemTab();
      if (!ReadBomCheckItemNames(category.typeNo, itemNames)) {
        LogError(routine);
        return;
      }
    }
    if (itemNames.isEmpty()) {
      DispElaMsg(elaMsg, QStringLiteral("請先設定品項"));
      return;
    }
    if (!ShowBomCheck(ReportPreview(), category, itemNames)) LogError(routine);
  });
}
