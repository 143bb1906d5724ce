// Item page: the store overrides of the current item.
#include "menu/item_page.h"

void ItemPage::cmdSpecialItem_Click() {}
