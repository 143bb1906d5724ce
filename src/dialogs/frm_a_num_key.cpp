/*
 * Alphanumeric keypad on TextKeypadWindow: the key set is the letters plus "%", "." and "-",
 * ShowInput2 opens it through openWithHeader, and the overrides below stop Esc and refocus the
 * display.
 */
#include "dialogs/frm_a_num_key.h"

#include <QEvent>
#include <QLineEdit>

#include "dialogs/dialog_errors.h"
#include "dialogs/keypad_parts.h"

frmANumKey::frmANumKey(QWidget* parent)
    : TextKeypadWindow(parent, QStringLiteral("frmANumKey"), QStringLiteral("英文數字輸入視窗"),
                       LetterCaptions() << QStringLiteral("%") << QStringLiteral(".")
                                        << QStringLiteral("-")) {}

bool frmANumKey::ShowInput2(QString& pvInputText, const QString& pvHeader,
                            const std::optional<QString>& pvDefault) {
  // The alphanumeric keypad records its errors under the numeric keypad's name.
  return RunLogged(QStringLiteral("frmNumKey_ShowInput2"), false,
                   [&] { return openWithHeader(pvInputText, pvHeader, pvDefault); });
}

bool frmANumKey::Form_KeyDown(int key, Qt::KeyboardModifiers) { return key == Qt::Key_Escape; }

void frmANumKey::changeEvent(QEvent* event) {
  TextKeypadWindow::changeEvent(event);
  // ActivationChange arrives both on gaining and on losing activation; isActiveWindow keeps only
  // the gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) txtDisp->setFocus();
}
