// Category page: the store overrides of the current category.
#include "menu/category_page.h"

void CategoryPage::cmdSpecialType_Click() {}
