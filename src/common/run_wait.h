#pragma once
// Running an external command and waiting for it while the window system keeps running.
#include <QString>
#include <QStringList>

// Window styles of the started program (kept for callers; a console command has no window).
constexpr int kWindowHide = 0;
constexpr int kWindowNormalFocus = 1;
constexpr int kWindowMinimizedFocus = 2;
constexpr int kWindowMaximizedFocus = 3;
constexpr int kWindowNormalNoFocus = 4;
constexpr int kWindowMinimizedNoFocus = 6;

// Results of RunAndWait other than the command's own exit code.
constexpr int kRunNotStarted = -1;  // the command could not be started
constexpr int kRunCrashed = -2;     // the command ended abnormally

// Splits a command line into the program and its arguments as a shell splits words: blanks
// separate, '...' and "..." group (inside "...", \" and \\ stand for " and \). Nothing is
// expanded and no shell runs the command.
QStringList SplitCommandLine(const QString& command);
// Starts the command line, then every 100 ms lets pending window events run until the process
// has ended; returns its exit code, or a non-zero code when it cannot be started.
int RunAndWait(const QString& command, int windowStyle = 0);
// Sleeps the whole number of milliseconds in seconds * 1000.
void Wait(double seconds);
// A pause made only for a person: the highlight of the status line, the wait before a
// connection is tried again. None when ZRX_NO_PAUSE is set (the tests set it).
void PauseForPerson(int ms);
