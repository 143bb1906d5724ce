// CategoryPage: adding a category ("第n類" with the next free number) and deleting one with
// everything that hangs on its number.
#include <QStringList>

#include "common/busy_guard.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "db/edit_log.h"
#include "db/grid_loaders.h"
#include "db/hq_sql.h"
#include "db/adodb.h"
#include "db/hq_transaction.h"
#include "db/row_lock.h"
#include "db/record_writers.h"
#include "menu/category/category_page.h"

namespace {

// Deletes the category's items with the side items of each, its notes, its store overrides
// and its own row, all or nothing. Material usage and automatic notes of the items stay. The
// category's row is locked first, so that an item a colleague inserts meanwhile is deleted
// with the others or finds the category gone. False after an error (in Err()), or with gone
// set when the row no longer holds that number; nothing is deleted then.
bool DeleteCategoryRows(const QString& key, const QString& typeNo, bool& gone) {
  gone = false;
  return RunHQTransaction([&] {
    const long long locked = LockRows(HQConnection(), QStringLiteral("MenuType"),
                                      QStringLiteral("RNo = ") + key +
                                          QStringLiteral(" AND TypeNo = ") + typeNo);
    if (locked < 0) return false;
    if (locked == 0) {
      gone = true;
      return false;
    }
    QStringList names;
    {
      RecordSet items =
          QueryHQ(QStringLiteral("Select ItemName From MenuItem Where Typeno = ") + typeNo);
      if (!items.isOpen()) return false;
      for (; !items.eof(); items.moveNext()) names << items.text(0);
    }
    for (const QString& name : names) {
      if (ExecHQ(QStringLiteral("Delete From MENUITEM ") + QStringLiteral(" Where TypeNo >= 10000 ") +
                 QStringLiteral("   and Remark = ") + QuoteStr(name)) < 0)
        return false;
    }
    const QString statements[] = {
        QStringLiteral("DELETE FROM MENUITEM ") + QStringLiteral(" WHERE TypeNo = ") + typeNo,
        QStringLiteral("DELETE FROM MENUNOTE ") + QStringLiteral(" WHERE TypeNo = ") + typeNo,
        QStringLiteral("Delete from MenuSS ") + QStringLiteral(" WHERE TypeNo = ") + typeNo,
        QStringLiteral("DELETE FROM MENUTYPE ") + QStringLiteral(" WHERE RNo = ") + key,
    };
    for (const QString& sql : statements)
      if (ExecHQ(sql) < 0) return false;
    return true;
  });
}

}  // namespace

void CategoryPage::cmdAddMenuType_Click() {
  {
    BusyGuard busy(window());
    RecordSet rs = QueryHQ(QStringLiteral("select max(typeno)+1 as MaxTypeNo from MENUTYPE"));
    if (!rs.isOpen()) {
      LogError(QStringLiteral("cmdAddMenuType_Click"));
    } else {
      const QString n = NumText(rs.eof() ? 0 : rs.number(0));  // an empty table gives 0
      MenuTypeRow t;
      t.TypeNo = n;
      t.TypeName = QStringLiteral("第") + n + QStringLiteral("類");
      t.Discount = QStringLiteral("0");
      if (ADD_MENUTYPE(t)) {
        fg0->addItem(QStringLiteral("00"));
        fg0->setRow(fg0->rows() - 1);
        FGLoadRow(fg0, QStringLiteral("Select RNo, TypeNo, TypeName ") +
                           QStringLiteral(" , Price1Cap, Price2Cap, Price3Cap ") +
                           QStringLiteral(" , Discount, Remark, FileDate, UpdDate") +
                           QStringLiteral(" From MenuType Where RNo = ") + SqlNumber(t.RNo));
        EditItemLog(fg0, QStringLiteral("新增"), t.TypeName);
      }
    }
    const int r = CurrentDataRow(fg0);
    if (r >= 0) fg0->setTopRow(r);
  }
  fg0->setFocus();
}

void CategoryPage::cmdDelMenuType_Click() {
  const int r = CurrentDataRow(fg0);
  if (r < 0) return;
  const QString key = fg0->textMatrix(r, 0);
  const QString typeNo = fg0->textMatrix(r, 1);
  const QString name = fg0->textMatrix(r, 2);
  const QString crlf = QStringLiteral("\r\n");
  if (!AskYesNo(QStringLiteral("RNo:") + key + crlf + QStringLiteral("TypeNo:") + typeNo + crlf +
                QStringLiteral("TypeName:") + name + crlf + QStringLiteral("確定要刪除嗎?")))
    return;
  EditItemLog(fg0, QStringLiteral("刪除"), QStringLiteral("類別刪除 類別名:") + name);
  bool gone = false;
  if (!DeleteCategoryRows(SqlNumber(key), SqlNumber(typeNo), gone)) {
    if (gone)
      MsgBox(QStringLiteral("類別編號") + typeNo +
                 QStringLiteral("已被其他使用者修改或刪除，未刪除任何資料，請重新載入類別"),
             MsgIcon::Warning);
    else
      LogError(QStringLiteral("cmdDelMenuType_Click"));
    return;
  }
  fg0->removeItem(r);
  if (CurrentDataRow(fg0) < 0 && fg0->rows() > fg0->fixedRows()) fg0->setRow(fg0->rows() - 1);
}
