#pragma once
// The limits of every connection and the head-office connection's recovery after a loss.
#include <QString>
#include <functional>

// From section PARAM of the INI file: "ConnectTimeout", the log-in time-out in seconds (default
// 9), and "StatementTimeout", the command time-out in seconds of a connection whose opener gives
// none (default 600; 0 means no limit). ConnectADO opens every connection with them.
int ConnectTimeoutSeconds();
int StatementTimeoutSeconds();

// True when the head-office connection has been lost (checked without opening it again).
// HQConnection() itself opens a lost head-office connection again, on its next use, with the
// retries of ConnectADO, and tells the user once per loss whether that worked. After a failed
// reopen it waits HQReopenWaitSeconds before it tries again; until then a use costs nothing and
// its statements fail at once.
bool HQConnectionLost();
extern const QString HQReconnectedText;
extern const QString HQReconnectFailedText;

// The wait after the n-th failed reopen in a row: 30 seconds, doubled after each further
// failure, at most 5 minutes.
int HQReopenWaitSeconds(int failedReopens);
// The clock (milliseconds) the wait is measured with, for tests; an empty function restores
// the steady clock of the machine.
void SetHQClock(std::function<qint64()> nowMs);
