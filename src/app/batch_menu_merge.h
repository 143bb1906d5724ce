#pragma once
// The menu merge of a run without a window (zrx0103 --merge-menu FOLDER): the same merge as
// the button 合併MENU, one line per file and the final message on stdout, every refused line's
// error file and every failure on stderr.
#include "app/batch_export.h"
#include "app/command_line.h"

// Exit code kBatchOk only when every file was merged and no line was refused.
int RunMergeMenuBatch(const CommandLine& cl, const BatchConsole& io);
