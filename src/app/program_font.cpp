/*
 * Builds the UI font by listing the installed preferred families first, then the missing ones in
 * the same order, so Qt tries a present font first; the size is 11.25 pt.
 */
#include "app/program_font.h"

#include <QFontDatabase>
#include <QStringList>

QFont ProgramFont() {
  static const QStringList preferred{QStringLiteral("細明體"), QStringLiteral("PMingLiU"),
                                     QStringLiteral("Noto Sans CJK TC")};
  QStringList families;
  const QStringList installed = QFontDatabase::families();
  for (const QString& f : preferred)
    if (installed.contains(f, Qt::CaseInsensitive)) families << f;
  for (const QString& f : preferred)
    if (!families.contains(f)) families << f;
  QFont font;
  font.setFamilies(families);
  font.setPointSizeF(11.25);
  return font;
}
