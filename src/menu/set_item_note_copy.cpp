#include "menu/set_item_note_copy.h"

#include <QFile>

#include "app/app_settings.h"
#include "common/files.h"
#include "common/text_file.h"

namespace AutoNoteCopy {

QString Path() { return ProgPath(QStringLiteral("CopyNoteTemp.txt")); }

bool Write(const QStringList& lines, QString* error) {
  // The old copy goes first, so that a failed copy never leaves stale notes to paste.
  const QString path = Path();
  if (FileExists(path) && !QFile::remove(path)) {
    if (error) *error = QStringLiteral("無法刪除 ") + path;
    return false;
  }
  return lines.isEmpty() || WriteStoreFile(path, lines, error);
}

}  // namespace AutoNoteCopy
