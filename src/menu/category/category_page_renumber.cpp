// CategoryPage: a new category number moves the category's items, notes and store overrides
// with it, all or nothing.
#include "common/errlog.h"
#include "menu/category/category_page.h"
#include "db/hq_sql.h"
#include "db/hq_transaction.h"

bool CategoryPage::RenumberCategory(const QString& key, const QString& oldNo,
                                    const QString& newNo) {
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
  const bool moved = RunHQTransaction([&] {
    for (const QString& sql : statements)
      if (ExecHQ(sql) < 0) return false;
    return true;
  });
  if (!moved) LogError(QStringLiteral("fg0_ValidateEdit"));
  return moved;
}
