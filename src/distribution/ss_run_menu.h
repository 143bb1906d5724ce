#pragma once
// The head-office menu of an SS export run: read once, each row's value line composed once
// (ReadSSRunMenu of ss_export.h); each store's file is composed from it.
#include "distribution/ss_file_sections.h"
#include "distribution/ss_menu_source.h"

struct SSRunMenu {
  SSMenuSource source;
  SSComposedLines lines;
};
