/*
 * Tests text for a carriage return or line feed and, when one is found, tells the user the given
 * message.
 */
#include "menu/line_break_check.h"

#include "common/prompts.h"

bool RefuseLineBreak(const QString& text, const QString& message) {
  if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return false;
  SureMsg(message, QStringLiteral("N"), QString());
  return true;
}
