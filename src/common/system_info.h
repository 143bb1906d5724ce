#pragma once
#include <QString>

QString SystemUserName();      // the operating-system user name
QString SystemComputerName();  // the host name
// Whether the computer has a working network connection (a non-loopback interface that is up).
bool IsNetworkAlive();
