// Material usage page: the store substitutes of the current usage row's material.
#include "menu/usage_page.h"

void UsagePage::cmdSpecialMat_Click() {}
