#pragma once
// The checks and the preview of the windows run without a window, each through the code of its
// window: the SS export's preview (--export-ss --preview), the store check (--store-check), a
// store's effective menu (--store-menu) and the menu check of a folder (--check-menu).
#include "app/batch_export.h"
#include "app/command_line.h"

// --export-ss --preview: one line per store on stdout (stores that failed also on stderr),
// every change in cl.previewDetail when given (not written when a store failed). No SS file.
// kBatchOk unless a store failed.
int RunSSPreviewBatch(const CommandLine& cl, const BatchConsole& io);
// --store-check: the check of the stores written as the tab saves it.
int RunStoreCheckBatch(const CommandLine& cl, const BatchConsole& io);
// --store-menu: the window of the store for the date, saved as comma-separated text.
int RunStoreMenuBatch(const CommandLine& cl, const BatchConsole& io);
// --check-menu: every menu file of the folder compared with the database; kBatchOk when every
// file was compared, whatever it holds.
int RunCheckMenuBatch(const CommandLine& cl, const BatchConsole& io);
