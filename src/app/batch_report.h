#pragma once
// A check report of a run without a window (zrx0103 --report kptype|bom ...): the same
// composing code as the preview, written to the file named; the file on stdout, the reason of
// a failure on stderr.
#include "app/batch_export.h"
#include "app/command_line.h"

// Exit code kBatchOk only when the file was written.
int RunReportBatch(const CommandLine& cl, const BatchConsole& io);
