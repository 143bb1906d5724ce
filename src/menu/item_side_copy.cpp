#include "menu/item_side_copy.h"

#include <QFile>

#include "app/app_settings.h"
#include "common/files.h"
#include "common/flexgrid.h"
#include "common/text_file.h"

namespace SideItemCopy {

QString Path() { return ProgPath(QStringLiteral("CopyS2Temp.txt")); }

QString ItemRowLine(const FlexGrid* fg1, int row) {
  QStringList fields;
  for (int c : {2, 3, 4, 5, 6, 7, 9, 11, 12, 15}) fields << fg1->textMatrix(row, c);
  return fields.join(QLatin1Char(','));
}

bool Write(const QStringList& lines, QString* error) {
  // The old copy goes first, so that a failed copy never leaves stale items to paste.
  const QString path = Path();
  if (FileExists(path) && !QFile::remove(path)) {
    if (error) *error = QStringLiteral("無法刪除 ") + path;
    return false;
  }
  return lines.isEmpty() || WriteStoreFile(path, lines, error);
}

}  // namespace SideItemCopy
