#pragma once
// The user's right to run the program, from the rights database handed over by the suite's
// menu program through the settings store ("SYS"/"ID"/"DAZAZOCNTSTR", "GrpID", "UserID").
#include <QString>

class QWidget;

// True when the user may run the program. Reads and clears the hand-over values, checks
// ID_User and ID_Right, keeps the rights flags in App() and, when a window is given, hides
// its buttons cmdAddnew, cmdQuery, cmdBrowse, cmdUpdate, cmdDelete and cmdPrint that the
// flags do not allow (buttons on the pages of the window's tab controls are the pages' own and
// stay). On false, msg holds the reason.
bool SetRight(const QString& progName, QString& msg, QWidget* window = nullptr);

// The settings-store section (application = the program name) in which the account that runs a
// scheduler names the user of runs without a window: keys "UserID", "GrpID" and
// "DAZAZOCNTSTR" (the rights-database connection string, which also leads to the store
// databases). They stand until changed; nothing consumes them.
inline constexpr const char* kScheduledSection = "Batch";
// True when that section names a user.
bool ScheduledUserNamed(const QString& progName);
// The rights check of a scheduled run: the user, group and rights database of that section,
// checked in ID_User and ID_Right exactly as SetRight checks the menu program's hand-over (the
// hand-over itself is left for the next windowed start). On false, msg holds the reason.
bool SetRightScheduled(const QString& progName, QString& msg);

// INI key (section PARAM) of the rights-database connection string of a development run.
inline constexpr const char* kDevRightsCntKey = "DevRightsCnt";
// Its value when the INI does not set it.
QString DefaultDevRightsCnt();
