#pragma once
// The Traditional Chinese UI font of the program's windows.
#include <QFont>

// "細明體" (or its Latin name "PMingLiU") at 11.25 pt, falling back to "Noto Sans CJK TC"
// where neither is installed.
QFont ProgramFont();
