#include "pricechange/price_change_page.h"

void PriceChangePage::cmdGenFile_Click() {}

void PriceChangePage::cmdUpdateMenuType_Click() {}
