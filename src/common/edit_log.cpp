/*
 * Both edit-log calls take their arguments and do nothing.
 */
#include "common/edit_log.h"

void EditItemLog(FlexGrid*, const QString&, const QString&) {}
void EditItemLogItem(FlexGrid*, const QString&, const QString&) {}
