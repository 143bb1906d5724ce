/*
 * Asks the colour prompt for a row colour. When a colour is picked, returns its BGR value and text
 * code and paints the calling button with it.
 */
#include "menu/row_colour.h"

#include <QPalette>
#include <QPushButton>

#include "common/flexgrid.h"
#include "common/prompts.h"
#include "dialogs/colour_text.h"

RowColour AskRowColour(const QString& current, QPushButton* button) {
  PromptRequest ask;
  ask.kind = PromptKind::Colour;
  ask.defaultText = current;
  const PromptAnswer chosen = prompts().ask(ask);
  // -1 stands for a cancelled prompt. A valid numeric answer is used as is; otherwise the answer's
  // text is parsed by ColourTextValue. Any negative result returns the default RowColour
  // untouched.
  const long picked = !chosen.ok               ? -1
                      : chosen.value.isValid() ? long(chosen.value.toLongLong())
                                               : ColourTextValue(chosen.text);
  RowColour result;
  if (picked < 0) return result;
  result.colour = picked;
  result.code = ColourText(picked);
  QPalette buttonColour = button->palette();
  buttonColour.setColor(QPalette::Button, FlexGrid::colorFromBGR(picked));
  button->setPalette(buttonColour);
  return result;
}
