/*
 * Creates the row tools as a child of the item page, sharing its item grid fg1.
 */
#include "menu/item_row_tools.h"

#include "menu/item_page.h"

ItemRowTools::ItemRowTools(ItemPage* page) : QObject(page), page_(page), fg1_(page->fg1) {}
