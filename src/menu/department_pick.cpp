/*
 * Chooses a department code, either from the database list or from a fixed kitchen list.
 */
#include "menu/department_pick.h"

#include <QStringList>

#include "common/errlog.h"
#include "db/recordset.h"
#include "dialogs/pickers.h"
#include "menu/item/item_sql.h"

bool PickDepartment(const QString& sql, QString& code, const QString& routine) {
  RecordSet codes = ItemSql::Open(sql);
  if (!codes.isOpen()) {
    LogError(routine);
    return false;
  }
  QString dscp;
  // Only whether sql found a row is used here. PickCodeDscp receives sql itself, and the picked
  // description is dropped.
  if (!codes.eof()) return PickCodeDscp(sql, code, dscp);
  const QStringList kitchens{QStringLiteral("K1\tK1部門"), QStringLiteral("K2\tK2部門"),
                             QStringLiteral("K3\tK3部門"), QStringLiteral("K4\tK4部門")};
  return PickCodeDscpFromList(kitchens, code, dscp, QStringLiteral("廚房部門"));
}
