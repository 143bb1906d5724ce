/*
 * Reads the user and host names, and judges whether the network is up from the per-interface
 * operstate files under /sys/class/net.
 */
#include "common/system_info.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

QString SystemUserName() {
  // The first non-empty one of USER, USERNAME and LOGNAME; "" when all are empty or unset.
  QString name = qEnvironmentVariable("USER");
  if (name.isEmpty()) name = qEnvironmentVariable("USERNAME");
  if (name.isEmpty()) name = qEnvironmentVariable("LOGNAME");
  return name;
}

QString SystemComputerName() { return QSysInfo::machineHostName(); }

bool IsNetworkAlive() {
  const QDir net(QStringLiteral("/sys/class/net"));
  if (!net.exists()) return true;  // no way to tell: assume the network is there
  for (const QString& ifc : net.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (ifc == QLatin1String("lo")) continue;
    QFile state(net.filePath(ifc + QStringLiteral("/operstate")));
    if (!state.open(QIODevice::ReadOnly)) continue;
    const QByteArray s = state.readAll().trimmed();
    // "unknown" also counts as up; an unreadable interface is skipped, and with none up the result
    // is false.
    if (s == "up" || s == "unknown") return true;
  }
  return false;
}
