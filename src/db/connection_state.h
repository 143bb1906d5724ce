#pragma once
// The state of an open connection beyond what every caller needs: its command time-out, whether
// it has been lost, and opening it again in place.
#include "db/connection.h"

// How long the statement watch waits beyond the command time-out before it cuts the
// connection: the server's own statement time-out normally answers first.
int StatementWatchGraceSeconds(int commandTimeoutSec);

// The command time-out the connection was opened with (0: no limit).
int ConnectionCommandTimeout(const Connection& c);

// True when the connection was open and has since been lost (server gone, or the connection cut
// by the statement watch): every further statement would fail until ReopenConnection.
bool ConnectionLost(const Connection& c);

// One new open attempt of the same connection with the same settings. The object stays the
// same, so pointers to it stay valid. False with Err() set.
bool ReopenConnection(Connection& c);
