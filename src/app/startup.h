#pragma once
// Program start-up.
#include <QString>

class QWidget;
class SingleInstance;

// Program entry: command line, single instance, settings, message database, head-office
// connection, rights check, main window. Returns the process exit code.
int sub_Main(int argc, char** argv);

// Step 1 of the start: true when this is the only instance. Otherwise the start ends, with
// exitCode 0 and no word when another instance runs, or with exitCode 1 when the lock file
// cannot be made: an error record and the warning box (routine "sub_Main") name the lock file
// and the reason.
bool ClaimSingleInstance(SingleInstance& instance, int& exitCode);

// The rights check of the start: true when the user may run the program; otherwise a box
// with the critical icon shows the reason, a line break and the text of "ProgStopRun".
bool PassRightsCheck(QWidget* window);
