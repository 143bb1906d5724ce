/*
 * Reads the customer-display type and port from the user settings, maps a "COMn" port name to a
 * serial device file, and tests whether that device can be opened. ResetComPort chains the three:
 * settings, then device name, then the open test, writing a run-log line only when a serial port
 * fails. Nothing is ever sent to the port.
 */
#include "app/cd_port.h"

#include <fcntl.h>
#include <unistd.h>

#include <QRegularExpression>

#include "common/logs.h"
#include "common/settings_store.h"

CDPortSetting ReadCDPortSetting() {
  CDPortSetting s;
  s.CDtype = ReadSetting(QStringLiteral("QJV"), QStringLiteral("CD"), QStringLiteral("CDtype")).trimmed();
  s.CDport = ReadSetting(QStringLiteral("QJV"), QStringLiteral("CD"), QStringLiteral("CDport")).trimmed();
  // The order matters. Type "SCREEN" fills the port first, so the pair survives the emptiness
  // checks; an empty type then empties the port, e.g. port "COM2" with no type gives two empty
  // values.
  if (s.CDtype == QLatin1String("SCREEN")) s.CDport = QStringLiteral("SCREEN");
  if (s.CDtype.isEmpty()) s.CDport.clear();
  if (s.CDport.isEmpty()) s.CDtype.clear();
  return s;
}

QString CDPortDevice(const QString& port) {
  static const QRegularExpression com(QStringLiteral("^COM(\\d+):?$"));
  const QRegularExpressionMatch m = com.match(port);
  if (m.hasMatch()) {
    const int n = m.captured(1).toInt();
    // "COM1" or "COM1:" gives /dev/ttyS0. "COM0" gives an empty name, which CanOpenCDPort treats
    // as not openable.
    return n >= 1 ? QStringLiteral("/dev/ttyS%1").arg(n - 1) : QString();
  }
  return port;
}

bool CanOpenCDPort(const QString& port) {
  const QString device = CDPortDevice(port);
  if (device.isEmpty()) return false;
  // Non-blocking: a serial line without carrier must not hold up the start.
  const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

void ResetComPort() {
  const CDPortSetting s = ReadCDPortSetting();
  // Only "COM…" names and absolute device paths are checked; "SCREEN" or an empty port returns
  // without a log line.
  const bool serial = s.CDport.startsWith(QLatin1String("COM")) ||
                      s.CDport.startsWith(QLatin1Char('/'));
  if (!serial) return;
  if (!CanOpenCDPort(s.CDport))
    WriteLog(QStringLiteral("CD連接埠:") + s.CDport + QStringLiteral("無法開啟"));
}
