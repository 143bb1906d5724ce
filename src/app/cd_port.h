#pragma once
// The customer-display port of the user settings "QJV"/"CD" (CDtype, CDport).
#include <QString>

struct CDPortSetting {
  QString CDtype;
  QString CDport;
};

// The two settings, trimmed: type "SCREEN" makes the port "SCREEN"; when either is empty
// the other is emptied too.
CDPortSetting ReadCDPortSetting();
// The device file of a port: "COMn" is /dev/ttyS(n-1); a path is taken as it is.
QString CDPortDevice(const QString& port);
// True when the port's device can be opened for reading and writing (without waiting).
bool CanOpenCDPort(const QString& port);
// Checks a serial display port ("COMn" or the path of a device file): a port that cannot be opened is
// written to the run log as "CD連接埠:" & port & "無法開啟". The line settings of the port are
// left to the display driver on this platform.
void ResetComPort();
