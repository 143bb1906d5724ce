/*
 * Gives the location of the automatic-note copy file in the work folder.
 */
#include "menu/set_item/set_item_note_copy.h"

#include "common/app_settings.h"

namespace AutoNoteCopy {

QString Path() { return WorkPath(QStringLiteral("CopyNoteTemp.txt")); }

}  // namespace AutoNoteCopy
