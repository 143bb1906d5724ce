#pragma once
// The price-change files of a run without a window (zrx0103 --gen-pc / --gen-tc / --load-pc /
// --load-tc):
// the same functions as the buttons of the tabs 變價檔 and 類別, a result line on stdout and
// every failure on stderr.
#include "app/batch_export.h"
#include "app/command_line.h"

// --gen-pc: the PC files of the batch beginning on cl.pcBegin (ending on cl.pcEnd, or
// open-ended) in cl.folder or the tab's folder.
int RunGenPCBatch(const CommandLine& cl, const BatchConsole& io);
// --gen-tc: the TC file of cl.tcDate with the categories cl.categories, written by the code of
// the button 類別更新 into cl.folder or the tab's folder; an existing file is replaced only with
// --replace.
int RunGenTCBatch(const CommandLine& cl, const BatchConsole& io);
// --load-pc / --load-tc: the file cl.loadFile loaded into the menu.
int RunLoadPCBatch(const CommandLine& cl, const BatchConsole& io);
int RunLoadTCBatch(const CommandLine& cl, const BatchConsole& io);

// The price-change file folder as the tab 變價檔 starts with it: the UpdateDir parameter, else
// the SaveDir setting (application "QJVA", section = the program name).
QString DefaultPriceChangeDir();
