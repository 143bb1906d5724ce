/*
 * Builds the version strings from the ZRX_VERSION_* macros and BuildCommit: ProgramVersion gives
 * the number, VersionText adds "+commit" when there is one, and VersionTag puts "V" before it.
 */
#include "common/version.h"

QString ProgramVersion() {
  return QStringLiteral("%1.%2.%3")
      .arg(ZRX_VERSION_MAJOR)
      .arg(ZRX_VERSION_MINOR)
      .arg(ZRX_VERSION_PATCH);
}

QString VersionText() {
  const QString commit = QString::fromLatin1(BuildCommit());
  return commit.isEmpty() ? ProgramVersion() : ProgramVersion() + QLatin1Char('+') + commit;
}

QString VersionTag() { return QStringLiteral("V") + VersionText(); }
