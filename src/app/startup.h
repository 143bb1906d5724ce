#pragma once
// Program start-up.
#include <QString>

// Program entry: single instance, settings, message database, head-office connection,
// rights check, main window. Returns the process exit code.
int sub_Main(int argc, char** argv);
