// The button 合併MENU of the tab "轉出分店SS檔": the menu text files of a chosen folder merged
// into the head-office menu.
#include <QApplication>
#include <QLineEdit>

#include "common/busy_guard.h"
#include "common/choosers.h"
#include "common/prompts.h"
#include "distribution/menu_merge.h"
#include "distribution/ss_export_page.h"

void SSExportPage::cmdAddMenu_Click() {
  QLineEdit folder;  // the chooser hands its answer over in a text box
  if (!SelectDir(this, &folder)) return;
  MenuMergeResult result;
  {
    BusyGuard busy(window());
    // The window stays responsive while the rows are merged.
    result = MergeMenuFolder(folder.text(), [] { QApplication::processEvents(); });
  }
  // The box names where the refused lines went and why, not only that there were some.
  SureMsg(result.report(), QStringLiteral("N"));
}
