/*
 * Converts between a colour value and its "&H" text.
 */
#include "dialogs/colour_text.h"

QString ColourText(long bgr) {
  return QStringLiteral("&H") + QString::number(bgr, 16).toUpper();
}

long ColourTextValue(const QString& text) {
  QString t = text.trimmed();
  if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) t = t.mid(2);
  // A trailing '&' is dropped, so "&H00C0FFFF&" reads as 00C0FFFF.
  if (t.endsWith(QLatin1Char('&'))) t.chop(1);
  if (t.isEmpty() || t.size() > 8) return -1;
  bool ok = false;
  const qulonglong v = t.toULongLong(&ok, 16);
  // Values above 0xFFFFFF give -1.
  if (!ok || v > 0xFFFFFFu) return -1;
  return long(v);
}
