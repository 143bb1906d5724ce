#pragma once
// Program start-up.
#include <QString>

class QWidget;

// Program entry: command line, single instance, settings, message database, head-office
// connection, rights check, main window. Returns the process exit code.
int sub_Main(int argc, char** argv);

// The rights check of the start: true when the user may run the program; otherwise a box
// with the critical icon shows the reason, a line break and the text of "ProgStopRun".
bool PassRightsCheck(QWidget* window);
