/*
 * Picks, from the CustApp profile name compared in upper case, which variations of the item page
 * apply; the edit restriction also needs a POSID beginning with "WS".
 */
#include "menu/item/item_profiles.h"

#include <QStringList>

bool IsItemEditRestricted(const QString& custApp, const QString& posId) {
  static const QStringList restricted = {QStringLiteral("BLOU"), QStringLiteral("A1"),
                                         QStringLiteral("雲川"), QStringLiteral("CRT"),
                                         QStringLiteral("GOSU")};
  // Only custApp is upper-cased; posId is matched as given, so a lower-case "ws" station is not
  // restricted.
  return restricted.contains(custApp.toUpper()) && posId.startsWith(QLatin1String("WS"));
}

bool IsProductionProfile(const QString& custApp) {
  return custApp.toUpper() == QLatin1String("CXA");
}

bool FollowsStoreNumbersDirectly(const QString& custApp) {
  const QString p = custApp.toUpper();
  return p == QLatin1String("CQB") || p == QLatin1String("CJD") || p == QLatin1String("CXA");
}
