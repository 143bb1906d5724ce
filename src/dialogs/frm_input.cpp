/*
 * Builds the text keypad on TextKeypadWindow, with the letter captions plus "-" as buttons, and
 * runs ShowInput through openWithHeader inside RunLogged.
 */
#include "dialogs/frm_input.h"

#include "dialogs/dialog_errors.h"
#include "dialogs/keypad_parts.h"

frmInput::frmInput(QWidget* parent)
    : TextKeypadWindow(parent, QStringLiteral("frmInput"), QStringLiteral("文數字輸入視窗"),
                       LetterCaptions() << QStringLiteral("-")) {}

bool frmInput::ShowInput(QString& pvInputText, const QString& pvHeader,
                         const std::optional<QString>& pvDefault) {
  return RunLogged(QStringLiteral("frmInput_ShowInput"), false,
                   [&] { return openWithHeader(pvInputText, pvHeader, pvDefault); });
}
