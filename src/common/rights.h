#pragma once
// The user's right to run the program, from the rights database handed over by the suite's
// menu program through the settings store ("SYS"/"ID"/"DAZAZOCNTSTR", "GrpID", "UserID").
#include <QString>

class QWidget;

// True when the user may run the program. Reads and clears the hand-over values, checks
// ID_User and ID_Right, keeps the rights flags in App() and, when a window is given, hides
// its buttons cmdAddnew, cmdQuery, cmdBrowse, cmdUpdate, cmdDelete and cmdPrint that the
// flags do not allow. On false, msg holds the reason.
bool SetRight(const QString& progName, QString& msg, QWidget* window = nullptr);

// INI key (section PARAM) of the rights-database connection string of a development run.
inline constexpr const char* kDevRightsCntKey = "DevRightsCnt";
// Its value when the INI does not set it.
QString DefaultDevRightsCnt();
