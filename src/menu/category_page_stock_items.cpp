// Category page: stock items and their usage for the current category.
#include "menu/category_page.h"

void CategoryPage::cmdSetMatItem_Click() {}
