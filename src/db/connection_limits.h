#pragma once
// The limits of every connection and the head-office connection's recovery after a loss.
#include <QString>

// From section PARAM of the INI file: "ConnectTimeout", the log-in time-out in seconds (default
// 9), and "StatementTimeout", the command time-out in seconds of a connection whose opener gives
// none (default 600; 0 means no limit). ConnectADO opens every connection with them.
int ConnectTimeoutSeconds();
int StatementTimeoutSeconds();

// True when the head-office connection has been lost (checked without opening it again).
// HQConnection() itself opens a lost head-office connection again, on its next use, with the
// retries of ConnectADO, and tells the user once per loss whether that worked.
bool HQConnectionLost();
extern const QString HQReconnectedText;
extern const QString HQReconnectFailedText;
