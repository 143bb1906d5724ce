// Event handlers of the tab "轉出分店SS檔" that maintain the store overrides: copy, repair and
// clear one store's overrides, add a code to the stores' databases, remove unused side items.
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include "common/app_settings.h"
#include "common/busy_guard.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/prompts.h"
#include "common/status_line.h"
#include "dialogs/pickers.h"
#include "distribution/fm_store_menu.h"
#include "distribution/ss_export_page.h"
#include "store/store_maintenance.h"

namespace {

// Shared by the handlers that find the store grid without data rows or without a readable current
// store.
const QString kNoStores = QStringLiteral("未建立分店");

// Hides a button while its work runs and shows it again on every path.
class HiddenWhileWorking {
 public:
  // The widget is hidden at once. The QPointer in the destructor leaves a widget deleted during
  // the work untouched.
  explicit HiddenWhileWorking(QWidget* w) : w_(w) { w->setVisible(false); }
  ~HiddenWhileWorking() {
    if (w_) w_->setVisible(true);
  }
  // Copies are deleted so that exactly one guard shows the widget again.
  HiddenWhileWorking(const HiddenWhileWorking&) = delete;
  HiddenWhileWorking& operator=(const HiddenWhileWorking&) = delete;

 private:
  QPointer<QWidget> w_;
};

// The executable's name, the program ID of the application-log rows of 新增各店代碼.
QString ExecutableName() {
  // completeBaseName drops only the last suffix, so "/x/zrx.run.exe" gives "zrx.run".
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

}  // namespace

void SSExportPage::ConnectStoreEvents() {
  EnableButton(cmdCopyMenuSS, this, &SSExportPage::cmdCopyMenuSS_Click);
  EnableButton(cmdUpdateMenuSS, this, &SSExportPage::cmdUpdateMenuSS_Click);
  EnableButton(cmdDeleteMenuSS, this, &SSExportPage::cmdDeleteMenuSS_Click);
  EnableButton(cmdAddNewCode, this, &SSExportPage::cmdAddNewCode_Click);
  EnableButton(cmdDelS2, this, &SSExportPage::cmdDelS2_Click);
  EnableButton(cmdStoreMenu, this, &SSExportPage::cmdStoreMenu_Click);
}

// Reads column 0 of the current data row, or of the first data row when CurrentDataRow is
// negative. It is empty when the grid holds only fixed rows, and callers take that as no store.
QString SSExportPage::CurrentStore() const {
  if (fgStore->rows() <= fgStore->fixedRows()) return QString();
  const int r = CurrentDataRow(fgStore);
  return fgStore->textMatrix(r < 0 ? fgStore->fixedRows() : r, 0);
}

void SSExportPage::cmdCopyMenuSS_Click() {
  const QString source = CurrentStore();
  if (source.isEmpty()) {
    DispElaMsg(elaMsg, kNoStores);
    return;
  }
  // The guard is made before the first question, so the button stays hidden through both prompts
  // and the copy, and reappears on every early return.
  HiddenWhileWorking hidden(cmdCopyMenuSS);
  if (!SureMsg(QStringLiteral("是否要將") + source + QStringLiteral("的MENU特殊設定複製到其他店?")))
    return;
  QString zone, target;
  if (!SelectOneStore(zone, target) || target.isEmpty()) return;
  // Compared trimmed, so a grid cell padded with blanks still equals the picked code.
  if (target.trimmed() == source.trimmed()) {
    // Copying onto itself would delete the store's overrides and copy nothing back.
    SureMsg(QStringLiteral("來源分店與目的分店相同(") + source + QStringLiteral(")，不可複製"),
            QStringLiteral("N"));
    return;
  }
  if (!SureMsg(QStringLiteral("是否要將") + source + QStringLiteral("的MENU設定複製到") + target +
               QStringLiteral("?")))
    return;
  // The failure is logged without a box of its own, so the user sees one box that names the target
  // store.
  if (!CopyStoreMenuSS(source, target)) {
    LogErrorQuiet(QStringLiteral("fmZRX0103_cmdCopyMenuSS_Click"));
    SureMsg(QStringLiteral("分店設定複製失敗，") + target + QStringLiteral("的MENU設定未變更"),
            QStringLiteral("N"), QString());
    return;
  }
  SureMsg(QStringLiteral("分店設定複製完成"), QStringLiteral("N"), QString());
}

void SSExportPage::cmdUpdateMenuSS_Click() {
  // Only the user ID "ZAVI" may run the repair. Anyone else gets the message before any store is
  // read.
  if (App().UserID != QLatin1String("ZAVI")) {
    DispElaMsg(elaMsg, QStringLiteral("權限不足"));
    return;
  }
  const QString store = CurrentStore();
  if (store.isEmpty()) {
    DispElaMsg(elaMsg, kNoStores);
    return;
  }
  HiddenWhileWorking hidden(cmdUpdateMenuSS);
  ShowStatus(QStringLiteral("開始檢查") + store + QStringLiteral("的Menu"));
  int unwritten = 0;
  // unwritten starts at 0 and is filled by UpdateMenuSS. Only the Incomplete case shows it.
  const RepairResult result = UpdateMenuSS(store, &unwritten);
  const QString notDone = QStringLiteral("檢查") + store + QStringLiteral("的Menu未完成");
  // Every result sets the status line. Incomplete adds a box with the count, and Failed alone goes
  // through LogError.
  switch (result) {
    case RepairResult::Completed:
      ShowStatus(QStringLiteral("檢查") + store + QStringLiteral("的Menu完成"));
      return;
    case RepairResult::Stopped:  // the reason was told in its box
      ShowStatus(notDone);
      return;
    case RepairResult::Incomplete:
      ShowStatus(notDone);
      SureMsg(notDone + QStringLiteral(":\r\n") + QString::number(unwritten) +
                  QStringLiteral("筆分店特殊設定無法新增 (請見執行記錄檔)"),
              QStringLiteral("N"));
      return;
    case RepairResult::Failed:
      ShowStatus(notDone);
      LogError(QStringLiteral("fmZRX0103_UpdateMenuSS"));
      return;
  }
}

void SSExportPage::cmdDeleteMenuSS_Click() {
  QString zone, store;
  // The store is picked in a dialog rather than taken from the grid. A cancelled or empty pick
  // stops before the question.
  if (!SelectOneStore(zone, store) || store.isEmpty()) return;
  if (!SureMsg(QStringLiteral("是否要刪除") + store + QStringLiteral("所有的特殊MENU"))) return;
  // The guard lasts to the end of the handler, so it covers both the delete and the error log.
  BusyGuard busy(window());
  if (!DeleteStoreMenuSS(store)) LogError(QStringLiteral("fmZRX0103_cmdDeleteMenuSS_Click"));
}

void SSExportPage::cmdAddNewCode_Click() {
  // Checked before SelectedStores, so an empty grid gets the no-stores message rather than the
  // choose-stores one.
  if (fgStore->rows() <= fgStore->fixedRows()) {
    DispElaMsg(elaMsg, kNoStores);
    return;
  }
  const QStringList stores = SelectedStores();
  if (stores.isEmpty()) {
    DispElaMsg(elaMsg, QStringLiteral("請先選擇分店"));
    return;
  }
  QString codeType;
  // The code type comes from the distinct types already in xxcode. A cancel or an empty pick stops
  // before anything is typed.
  if (!PickValue(QStringLiteral("select distinct codetype from xxcode ") +
                     QStringLiteral(" order by codetype "),
                 codeType) ||
      codeType.isEmpty())
    return;
  PromptRequest ask;
  ask.kind = PromptKind::Input;
  ask.title = QStringLiteral("請輸入代碼");
  const PromptAnswer code = prompts().ask(ask);
  if (!code.ok) return;
  // The same request is reused for the description, with only its title changed.
  ask.title = QStringLiteral("請輸入代碼說明");
  const PromptAnswer dscp = prompts().ask(ask);
  if (!dscp.ok) return;
  StoreCodeResult result;
  {
    // The guard ends with this block, before any message is shown.
    BusyGuard busy(window());
    result = AddStoreCode(stores, codeType, code.text, dscp.text, ExecutableName());
  }
  // With 3 stores chosen and 1 refused, the box reads "已新增 2 家分店: A,B" and then lists the refused
  // store on its own line.
  if (result.notWritten.isEmpty()) {
    DispElaMsg(elaMsg, QStringLiteral("新增代碼作業完成"));
    return;
  }
  // The stores passed over are named, with the reason, where the user cannot miss them.
  const QString head = QStringLiteral("新增代碼作業未完成");
  DispElaMsg(elaMsg, head);
  SureMsg(head + QStringLiteral(" (代碼類別:") + codeType + QStringLiteral(" 代碼:") + code.text +
              QStringLiteral(")\r\n已新增 ") + QString::number(result.written.size()) +
              QStringLiteral(" 家分店") +
              (result.written.isEmpty() ? QString()
                                        : QStringLiteral(": ") + result.written.join(QLatin1Char(','))) +
              QStringLiteral("\r\n未新增 ") + QString::number(result.notWritten.size()) +
              QStringLiteral(" 家分店:\r\n") + result.notWritten.join(QStringLiteral("\r\n")),
          QStringLiteral("N"));
}

void SSExportPage::cmdDelS2_Click() {
  // Nothing is asked first. The box appears only when DeleteUnusedSideItems sets anySide.
  HiddenWhileWorking hidden(cmdDelS2);
  bool anySide = false;
  if (!DeleteUnusedSideItems(&anySide)) {
    LogError(QStringLiteral("fmZRX0103_cmdDelS2_Click"));
    return;
  }
  if (anySide) SureMsg(QStringLiteral("清理完成"), QStringLiteral("N"));
}

void SSExportPage::cmdStoreMenu_Click() {
  const QString store = CurrentStore();
  if (store.isEmpty()) {
    DispElaMsg(elaMsg, kNoStores);
    return;
  }
  OpenStoreMenu(store);
}

void SSExportPage::OpenStoreMenu(const QString& storeID) {
  // The store menu opens on the date that StoreMenuDefaultDate derives from the use-date box's
  // text.
  ShowStoreMenu(window(), storeID, StoreMenuDefaultDate(txtUseDate->text()));
}
