#pragma once
// Names and texts typed into the item grids may not hold a line break.
#include <QString>

// True when text holds a line break ("\r" or "\n"); message is then told in the plain frmSure
// (no title, OK only).
bool RefuseLineBreak(const QString& text, const QString& message);
