#pragma once
// The quantity code a side item keeps in its class column (ItemType): how many of it the set
// meal includes.
#include <QString>

// Empty for 0, "Q" followed by the number below 10, the number itself from 10 on.
QString SideItemQuantityCode(double quantity);
