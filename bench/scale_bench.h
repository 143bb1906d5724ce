#pragma once
// The windows at the size of a large chain (zrxbench item-page / store-menu), each beside its
// floor, nine rounds: the best time of each, and the median of the ratio taken within a round.
#include <QString>

// The item page (tab 單品) loading a category of `items` items (made for the measurement in
// category 9000 and removed afterwards), beside iterating the same query. 0 when it ran.
int RunItemPageBench(int items);
// Opening the effective-menu window (分店實際菜單) of one store, beside reading what it shows
// (the head-office menu and the store's override rows). 0 when it ran.
int RunStoreMenuBench(const QString& storeID);
