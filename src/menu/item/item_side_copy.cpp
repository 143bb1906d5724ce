/*
 * Writes grid items as comma-joined lines to the side-item copy file in the work folder, replacing
 * any earlier file through CopyFile::Replace.
 */
#include "menu/item/item_side_copy.h"

#include "common/app_settings.h"
#include "common/flexgrid.h"
#include "menu/copy_file.h"

namespace SideItemCopy {

QString Path() { return WorkPath(QStringLiteral("CopyS2Temp.txt")); }

QString ItemRowLine(const FlexGrid* fg1, int row) {
  QStringList fields;
  for (int c : {2, 3, 4, 5, 6, 7, 9, 11, 12, 15}) fields << fg1->textMatrix(row, c);
  return fields.join(QLatin1Char(','));
}

bool Write(const QStringList& lines, QString* error) {
  return CopyFile::Replace(Path(), lines, error);
}

}  // namespace SideItemCopy
