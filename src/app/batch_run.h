#pragma once
// A run of the program without a window: the start of the windowed program up to its main
// window (settings, message database, head-office connection, the suite's shared start-up,
// the user's right to run the program, the per-store tables), then one export.
#include "app/batch_export.h"
#include "app/command_line.h"

// The user is the one named in the settings store of the account that runs it (application
// ZRX0103, section Batch: see SetRightScheduled), else the suite's menu program's hand-over;
// a development run (--dev) needs neither.
// App().ProgDir must name the program folder (and App().HomeDir the data home, when it is not
// the program folder's parent: UseDataHome). Messages of the start (and every question the
// program would ask, answered "no") go to io.err. Returns the exit code.
int RunBatch(const CommandLine& cl, const BatchConsole& io);
