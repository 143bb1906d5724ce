// SetItemPage: copying the marked side items into "CopyS2Temp.txt" and adding the copied side
// items to the set item shown (the file stays for further set items).
#include <QStringList>

#include "common/busy_guard.h"
#include "common/errlog.h"
#include "common/files.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/status_line.h"
#include "db/record_writers.h"
#include "menu/copy_file.h"
#include "menu/item/item_side_copy.h"
#include "menu/set_item/set_item_page.h"
#include "menu/set_item/set_item_side_copy.h"

namespace {

// The text added to the names of the pasted side items; a cancelled box gives "".
QString AskNameText() {
  PromptRequest r;
  r.kind = PromptKind::InputBox;
  r.title = QStringLiteral("總部單品檔案設定");
  r.text = QStringLiteral("請輸入") + QStringLiteral("\r\n") + QStringLiteral("附加在項目名稱前的文字") +
           QStringLiteral("\r\n") + QStringLiteral("(如果第一碼是>, 就附加在項目名稱後)");
  const PromptAnswer a = prompts().ask(r);
  return a.ok ? a.text : QString();
}

}  // namespace

void SetItemPage::cmdCopyS2_Click() {
  BusyGuard busy(window());
  QStringList lines;
  for (int r : fgSetitems->selectedRows()) lines << SideItemCopy::ItemRowLine(fgSetitems, r);
  if (!CopyFile::Copy(SideItemCopy::Path(), lines, QStringLiteral("fmZRX0103_cmdCopyS2_Click")))
    return;
  DispElaMsg(elaMsg, QStringLiteral("複製附餐ok"));
}

void SetItemPage::cmdPasteS2_Click() {
  const QString routine = QStringLiteral("fmZRX0103_cmdPasteS2_Click");
  const QString path = SideItemCopy::Path();
  if (!FileExists(path)) {
    DispElaMsg(elaMsg, QStringLiteral("請先複製附餐項目"));
    return;
  }
  const QString text = AskNameText();
  QString typeNo;
  if (!NewSideItemCategory(false, typeNo)) {
    LogError(routine);
    return;
  }
  BusyGuard busy(window());
  QStringList lines;
  if (!CopyFile::Read(path, lines, routine)) return;
  const QString setItem = SetItemName();
  for (const QString& line : lines) {
    if (line.trimmed().isEmpty()) continue;
    MenuItemRow item = SideItemPaste::SideItemOfLine(line, typeNo, text, setItem);
    if (!ADD_MENUITEM(item)) {
      LogError(routine);  // the side items written so far stay
      return;
    }
    AppendSideItemRow(item.RNo);
  }
  DispElaMsg(elaMsg, QStringLiteral("已複製"));
}
