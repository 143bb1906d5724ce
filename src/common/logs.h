#pragma once
// The run log and plain text appends.
#include <QString>
#include <functional>

// Appends the text and CR LF to the file, creating it when missing (UTF-8).
// A failure is logged as "WriteTEXT"; returns false then.
bool WriteTEXT(const QString& text, const QString& path);
// Appends "YYYY-MM-DD HH:MM:SS " & the version tag ("V1.0.0+<commit>", common/version) &
// " => " & text & CR LF to the run log (default LogFile), so that every line tells which build
// wrote it.
// A failure is logged quietly as "WriteLog" and the line is lost.
void WriteLog(const QString& text, const QString& path = QString());

// Where a run log that cannot be written is told: once per log file and run, with the file
// and the system's reason (the lines themselves are lost). Without a listener it goes to
// stderr; the main window shows it in its status line. An empty function restores stderr.
void SetRunLogTrouble(std::function<void(const QString&)> tell);
