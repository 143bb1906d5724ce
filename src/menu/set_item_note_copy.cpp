/*
 * Locates the automatic-note copy file in the program folder.
 */
#include "menu/set_item_note_copy.h"

#include "app/app_settings.h"

namespace AutoNoteCopy {

QString Path() { return ProgPath(QStringLiteral("CopyNoteTemp.txt")); }

}  // namespace AutoNoteCopy
