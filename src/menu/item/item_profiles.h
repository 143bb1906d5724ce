#pragma once
// The customer profiles (CustApp) that change the item page.
#include <QString>

// Under "BLOU", "A1", "雲川", "CRT" and "GOSU" a point-of-sale station (POSID beginning with
// "WS") may edit only the item number (column 2).
bool IsItemEditRestricted(const QString& custApp, const QString& posId);
// "CXA" keeps the stop-production date in AvailTime and the lead time in AvailQty: no
// quantity keypad, and AvailTime follows to the store overrides without asking.
bool IsProductionProfile(const QString& custApp);
// "CQB", "CJD" and "CXA": item numbers and prices follow to the store overrides without asking.
bool FollowsStoreNumbersDirectly(const QString& custApp);
