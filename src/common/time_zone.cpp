/*
 * Sets TZ to ":/etc/localtime" and calls tzset, unless TZ is already set or that file is missing.
 */
#include "common/time_zone.h"

#include <QFileInfo>
#include <QtGlobal>
#include <ctime>

void FixLocalTimeZone() {
  if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QStringLiteral("/etc/localtime"))) return;
  qputenv("TZ", ":/etc/localtime");
  tzset();
}
