// SetItemPage: the row tools of the side items: copying a cell down, colour, department and
// quantity code.
#include <QPushButton>
#include <QStringList>

#include "common/app_settings.h"
#include "common/page_kit.h"
#include "common/busy_guard.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "db/stale_edit.h"
#include "db/unchanged_value.h"
#include "common/status_line.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "db/menu_vocabulary.h"
#include "db/recordset.h"
#include "menu/department_pick.h"
#include "menu/item/item_numbers.h"
#include "menu/item/item_row_tools.h"
#include "menu/item/item_sql.h"
#include "menu/row_colour.h"
#include "menu/set_item/set_item_page.h"
#include "menu/set_item/set_item_quantity_code.h"

namespace {

// The assignment a copied column is written with, and whether it takes a number.
struct CopyColumn {
  int col;
  const char* assignment;
  bool numeric;
};

constexpr CopyColumn kCopyColumns[] = {
    {SetCol::Price1, " Price1 = ", true},       {SetCol::Price2, " Price2 = ", true},
    {SetCol::Price3, " Price3 = ", true},       {SetCol::KPType, " KPType = ", false},
    {SetCol::OpenCode, " OpenCode = ", false},  {SetCol::ItemType, " ItemType = ", false},
    {SetCol::Remark, " Remark = ", false},      {SetCol::ItemCode, " ItemCode = ", false},
    {SetCol::CtrlFlag, " CtrlFlag = ", false},  {SetCol::AvailTime, " AvailTime = ", false},
    {SetCol::AvailQty, " AvailQty = ", true},   {SetCol::ImgFile, " ImgFile = ", false},
};

// " AND " + the condition that the side item still holds what cell (row, col) shows.
QString Unchanged(const FlexGrid* fg, int row, int col) {
  for (const CopyColumn& cc : kCopyColumns) {
    if (cc.col != col) continue;
    const QString column = QString::fromLatin1(cc.assignment).remove(QLatin1Char('=')).trimmed();
    const QString shown = fg->textMatrix(row, col);
    return cc.numeric ? SameNumberSql(column, shown) : SameTextSql(column, shown);
  }
  return {};
}

// "UPDATE MENUITEM Set " + assignment + " , UpdDate = " + now + " WHERE RNo = " + key, while
// the side item still holds what cell (row, col) shows: the rows changed (0: another user
// changed it first), -1 after an error.
long long UpdateSideItem(const FlexGrid* fg, int row, int col, const QString& assignment) {
  Connection* db = HQConnection();
  if (!db) return -1;
  return db->exec(QStringLiteral("UPDATE MENUITEM Set ") + assignment +
                  QStringLiteral(" , UpdDate = ") + ItemSql::Now() +
                  QStringLiteral(" WHERE RNo = ") + NumText(Val(fg->textMatrix(row, SetCol::RNo))) +
                  Unchanged(fg, row, col));
}

// The departments offered: the KPTYPE codes, or the kitchen departments K1 to K4 when there
// are none.
const QString kDepartmentsSql = QStringLiteral("Select Code, Dscp FROM xxCODE") +
                                QStringLiteral(" WHERE CodeType = 'KPTYPE'") +
                                QStringLiteral(" Order By Code ");

}  // namespace

void SetItemPage::cmdCopyDown_Click() {
  if (fgSetitems->rows() <= fgSetitems->fixedRows()) return;
  const int current = CurrentDataRow(fgSetitems);
  if (current < 0) {
    ShowRowToolMessage(QStringLiteral("請選擇一個品項"));
    return;
  }
  const int c = fgSetitems->col();
  const CopyColumn* copy = nullptr;
  for (const CopyColumn& cc : kCopyColumns)
    if (cc.col == c) copy = &cc;
  if (!copy) {
    ShowRowToolMessage(QStringLiteral("此欄位不可複製"));
    return;
  }
  // A number column takes the leading number of the cell and shows what is stored.
  const QString v = copy->numeric ? LeadingNumberText(fgSetitems->textMatrix(current, c))
                                  : fgSetitems->textMatrix(current, c);
  const QString assignment =
      QString::fromLatin1(copy->assignment) + (copy->numeric ? v : QuoteStr(v));
  BusyGuard hourglass(nullptr);
  std::vector<int> stale;  // rows another user changed first: left as they are
  for (int r = current + 1; r < fgSetitems->rows(); ++r) {
    const long long n = UpdateSideItem(fgSetitems, r, c, assignment);
    if (n < 0) {
      LogError(QStringLiteral("fmZRX0103_cmdCopyDown_Click"));
      break;
    }
    if (n == 0) {
      stale.push_back(r);
      continue;
    }
    fgSetitems->setTextMatrix(r, c, v);
    RefreshSideItemUpdDate(r);
  }
  TellStale(stale, c);
}

void SetItemPage::cmdAutoSetColor_Click() {
  const std::vector<int> rows = fgSetitems->selectedRows();
  if (rows.empty()) {
    ShowRowToolMessage(QStringLiteral("請選擇一個品項"));
    return;
  }
  // A cancelled dialog takes the colour away: the rows get the default colour again.
  const RowColour chosen = AskRowColour(dialogColour_, cmdAutoSetColor);
  if (!chosen.code.isEmpty()) dialogColour_ = chosen.code;
  std::vector<int> stale;  // rows another user changed first: left as they are
  for (int r : rows) {
    const long long n = UpdateSideItem(fgSetitems, r, SetCol::ImgFile,
                                       QStringLiteral(" ImgFile = ") + QuoteStr(chosen.code));
    if (n < 0) {
      LogError(QStringLiteral("fmZRX0103_cmdAutoSetColor_Click"));
      break;
    }
    if (n == 0) stale.push_back(r);
    if (n >= 1) {
      fgSetitems->setTextMatrix(r, SetCol::ImgFile, chosen.code);
      fgSetitems->setCellBackColor(r, SetCol::ImgFile, chosen.colour);
      RefreshSideItemUpdDate(r);
    }
  }
  TellStale(stale, SetCol::ImgFile);
}

void SetItemPage::cmdAutoSetKPtype_Click() {
  const QString routine = QStringLiteral("fmZRX0103_cmdAutoSetKPtype_Click");
  const int r = CurrentDataRow(fgSetitems);
  QString code;
  if (r >= 0 && PickDepartment(kDepartmentsSql, code, routine)) {
    const long long n =
        UpdateSideItem(fgSetitems, r, SetCol::KPType, QStringLiteral(" KPType = ") + QuoteStr(code));
    if (n < 0) {
      LogError(routine);
    } else if (n == 0) {
      TellStale({r}, SetCol::KPType);
    } else {
      fgSetitems->setTextMatrix(r, SetCol::KPType, code);
      RefreshSideItemUpdDate(r);
    }
  }
  if (r >= 0)
    fgSetitems->setCurrent(r, SetCol::KPType);
  else
    fgSetitems->setCol(SetCol::KPType);
  fgSetitems->setFocus();
}

void SetItemPage::cmdAutoSetQty_Click() {
  const int r = CurrentDataRow(fgSetitems);
  if (r < 0) return;
  PromptRequest ask;
  ask.kind = PromptKind::NumKey;
  const PromptAnswer answer = prompts().ask(ask);
  if (!answer.ok) return;
  const QString typed = answer.text.trimmed();
  // A quantity is a whole number of 0 and more; an empty entry counts as 0.
  if (!typed.isEmpty() && (!IsItemWholeNumberText(typed) || Val(typed) < 0)) {
    DispElaMsg(elaMsg, QStringLiteral("請輸入正確數字.."));
    return;
  }
  const QString code = SideItemQuantityCode(Val(typed));
  if (code.size() > MenuVocab::kItemTypeMaxLength) {
    DispElaMsg(elaMsg, QStringLiteral("數量代碼不能超過2碼, 請輸入0到99的數量"));
    return;
  }
  const long long n =
      UpdateSideItem(fgSetitems, r, SetCol::ItemType, QStringLiteral(" ItemType = ") + QuoteStr(code));
  if (n < 0) {
    LogError(QStringLiteral("fmZRX0103_cmdAutoSetQty_Click"));
    return;
  }
  if (n == 0) {
    TellStale({r}, SetCol::ItemType);
    return;
  }
  fgSetitems->setTextMatrix(r, SetCol::ItemType, code);
  RefreshSideItemUpdDate(r);
}

void SetItemPage::TellStale(const std::vector<int>& rows, int col) {
  TellStaleRows(fgSetitems, rows, SetCol::ItemName, col,
                [this](int r) { return RefreshSideItemRow(r); });
}
