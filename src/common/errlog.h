#pragma once
// The error loggers: an error record in ErrFile and, in the usual form, a warning box.
// The record reports the current error (Err()).
#include <QDateTime>
#include <QString>

// Beep, error record, warning box titled "總部單品檔案設定", mouse pointer back to normal.
void LogError(const QString& routine);
// The form that returns the box's answer, which is always OK (true).
bool LogErrorAnswer(const QString& routine);
// Error record only.
void LogErrorQuiet(const QString& routine);
// Lines 2 to 6 of the record (CR LF after each line), as the box shows them.
QString ErrorRecordBody(const QString& routine, long number, const QString& description);
// The whole six-line record; its first line is the time stamp, a blank and the version tag of
// the build (common/version), so that a record tells which build wrote it.
QString ErrorRecord(const QString& routine, long number, const QString& description,
                    const QDateTime& when);
