#pragma once
// The current error, as the error loggers report it: a number and a description.
// Routines that meet an unexpected failure set it and then call LogError with their own name.
#include <QString>

struct ErrInfo {
  long Number = 0;
  QString Description;
};

ErrInfo& Err();
void SetErr(long number, const QString& description);
void ClearErr();

// Error number used for database errors without a numeric native code.
constexpr long kDbErrorNumber = -2147217900;
// Error number used for file errors.
constexpr long kFileErrorNumber = 75;
