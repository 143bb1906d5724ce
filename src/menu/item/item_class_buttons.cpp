// ItemRowTools: the buttons of the frame "項目類別選項" (item class, column 9).
#include "common/app_settings.h"
#include "common/page_kit.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/quote.h"
#include "db/connection.h"
#include "menu/item/item_page.h"
#include "menu/item/item_row_tools.h"
#include "menu/item/item_unchanged.h"

void ItemRowTools::ToggleItemType(const QString& code, const QString& routine) {
  const int r = CurrentDataRow(fg1_);
  if (r < 0) return;
  // A type button switches its own type off again: the item becomes an ordinary one.
  const QString value = Code(r, colItemType) == code ? QStringLiteral("-") : code;
  WriteToggle(r, colItemType, QStringLiteral("ItemType"), value, true, routine);
}

void ItemRowTools::cmdSetS1_Click() {
  ToggleItemType(QStringLiteral("S1"), QStringLiteral("fmZRX0103_cmdSetS1_Click"));
}

void ItemRowTools::cmdSetS2_Click() {
  ToggleItemType(QStringLiteral("S2"), QStringLiteral("fmZRX0103_cmdSetS2_Click"));
}

void ItemRowTools::cmdSetA1_Click() {
  ToggleItemType(QStringLiteral("A1"), QStringLiteral("fmZRX0103_cmdSetA1_Click"));
}

void ItemRowTools::cmdSetNS_Click() {
  ToggleItemType(QStringLiteral("NS"), QStringLiteral("fmZRX0103_cmdSetNS_Click"));
}

// A sea-food multi-way item is a set item (S1, or SN when it already is one) marked "++".
void ItemRowTools::cmdSetSeaFood_Click() {
  const QString routine = QStringLiteral("fmZRX0103_cmdSetSeaFood_Click");
  const int r = CurrentDataRow(fg1_);
  if (r < 0) return;
  const QString current = Code(r, colItemType);
  const QString type = current == QLatin1String("S1") || current == QLatin1String("SN")
                           ? current
                           : QStringLiteral("S1");
  if (Connection* db = ItemDb(routine)) {
    const QString sql = QStringLiteral("UPDATE MENUITEM Set ItemType = ") + QuoteStr(type) +
                        QStringLiteral(" , Remark = '++' ") + QStringLiteral(" , UpdDate = ") +
                        App().NowSQL + QStringLiteral(" WHERE RNo = ") + Key(r) +
                        Unchanged(r, colItemType) + Unchanged(r, colRemark);
    const long long n = db->exec(sql);
    if (n == 0) {
      TellStaleItemRows(page_, {r}, colItemType);
    } else if (n > 0) {
      fg1_->setTextMatrix(r, colItemType, type);
      fg1_->setTextMatrix(r, colRemark, QStringLiteral("++"));
      // The whole remark is now "++": its extra parts are gone too.
      for (int c = colR1; c <= colR3; ++c) fg1_->setTextMatrix(r, c, QString());
    } else {
      LogError(routine);
    }
  }
  FinishAt(r, colItemType, true);
}
