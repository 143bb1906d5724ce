#pragma once
// A run without a window as the tests make it: the command line (which must parse) run by the
// batch runner with the console prompts, its stdout and stderr lines kept.
#include <QStringList>

// Empties out and err, then runs args and fills them with the lines of this run; the exit code.
int RunBatchLine(const QStringList& args, QStringList& out, QStringList& err);
