// CategoryPage: a new category number moves the category's items, notes and store overrides
// with it, all or nothing.
#include "common/err.h"
#include "common/errlog.h"
#include "db/adodb.h"
#include "menu/category/category_page.h"
#include "menu/category/category_page_sql.h"

namespace {

const QString kValidateEdit = QStringLiteral("fg0_ValidateEdit");

// Rolls back and reports the error that made the transaction fail.
void GiveUp(Connection* db) {
  const ErrInfo failure = Err();
  db->rollback();
  Err() = failure;
  LogError(kValidateEdit);
}

}  // namespace

bool CategoryPage::RenumberCategory(const QString& key, const QString& oldNo,
                                    const QString& newNo) {
  Connection* db = HQConnection();
  if (!db) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    LogError(kValidateEdit);
    return false;
  }
  const QString now = NowSql();
  const QString statements[] = {
      QStringLiteral("UPDATE MENUITEM Set TypeNo = ") + newNo + QStringLiteral(" , UpdDate = ") +
          now + QStringLiteral(" WHERE TypeNo = ") + oldNo,
      QStringLiteral("UPDATE MENUNOTE Set TypeNo = ") + newNo + QStringLiteral(" , UpdDate = ") +
          now + QStringLiteral(" WHERE TypeNo = ") + oldNo,
      QStringLiteral("UPDATE MenuType Set TypeNo = ") + newNo + QStringLiteral(" , UpdDate = ") +
          now + QStringLiteral(" WHERE RNo = ") + SqlNumber(key),
      QStringLiteral("UPDATE MenuSS Set TypeNo= ") + newNo + QStringLiteral(" WHERE TypeNo = ") +
          oldNo,
  };
  if (!db->begin()) {
    LogError(kValidateEdit);
    return false;
  }
  for (const QString& sql : statements) {
    if (db->exec(sql) < 0) {
      GiveUp(db);
      return false;
    }
  }
  if (!db->commit()) {
    GiveUp(db);
    return false;
  }
  return true;
}
