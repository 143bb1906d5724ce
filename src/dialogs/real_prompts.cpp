/*
 * Answers each PromptRequest by its kind: Qt's own message, input, colour, folder, file and print
 * dialogs are built per call, while the program's windows (frmSure, frmMsg, the keypads, frmInput,
 * frmFgDate) are reached through Kept() on the pointer members of the one RealPrompts. Every
 * branch folds its result into a PromptAnswer of an ok flag, a text and a third value, used only
 * by the colour branch. InstallRealPrompts() hands that single static instance to
 * installPrompts().
 */
#include "dialogs/real_prompts.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

#include "common/flexgrid.h"
#include "common/prompts.h"
#include "dialogs/colour_text.h"
#include "dialogs/file_filter.h"
#include "dialogs/frm_a_num_key.h"
#include "dialogs/frm_fg_date.h"
#include "dialogs/frm_input.h"
#include "dialogs/frm_msg.h"
#include "dialogs/frm_num_key.h"
#include "dialogs/frm_sure.h"
#include "dialogs/kept_window.h"
#include "dialogs/picker_prompts.h"

namespace {

// MsgIcon::None, and any value outside the listed cases, leaves the switch and gets NoIcon.
QMessageBox::Icon BoxIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

class RealPrompts : public Prompts {
 public:
  // Dispatch only; a kind not listed here reaches the default-constructed answer below.
  PromptAnswer ask(const PromptRequest& r) override {
    switch (r.kind) {
      case PromptKind::MessageBox: return messageBox(r, false);
      case PromptKind::YesNo: return messageBox(r, true);
      case PromptKind::Sure: return sure(r);
      case PromptKind::SelfClosing:
        // SHOWMSG's result is not read: a self-closing message always answers ok with no text.
        Kept(msg_)->SHOWMSG(r.text, r.seconds);
        return {true, {}, {}};
      case PromptKind::NumKey: return numKey(r);
      case PromptKind::ANumKey: return aNumKey(r);
      case PromptKind::Input: return input(r);
      case PromptKind::PickDate: return pickDate(r);
      case PromptKind::InputBox: return inputBox(r);
      case PromptKind::Colour: return colour(r);
      case PromptKind::Folder: return folder(r);
      case PromptKind::OpenFile: return openFile(r);
      case PromptKind::SaveFile: return saveFile(r);
      case PromptKind::Pick: return AskPicker(r);
      case PromptKind::Printer: return printer(r);
    }
    return {};
  }

 private:
  // The plain box always answers ok, however it is closed; the Yes/No box answers ok only for Yes,
  // which is also the default button that Enter presses.
  PromptAnswer messageBox(const PromptRequest& r, bool yesNo) {
    QMessageBox box(BoxIcon(r.icon), r.title, r.text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, promptOwner());
    box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    const int result = box.exec();
    return {yesNo ? result == QMessageBox::Yes : true, {}, {}};
  }

  PromptAnswer sure(const PromptRequest& r) {
    // askCancel becomes the "Y" or "N" flag of frmSure; ok is whatever the window reports.
    const bool ok = Kept(sure_)->SHOWMSG(
        r.text, r.title, r.askCancel ? QStringLiteral("Y") : QStringLiteral("N"), r.list,
        r.okCaption, r.cancelCaption, r.shortSize);
    return {ok, {}, {}};
  }

  PromptAnswer numKey(const PromptRequest& r) {
    PromptAnswer a;
    // Without a title the keypad's one-line ShowInput is used, with one ShowInput2; both write the
    // typed text straight into a.text.
    a.ok = r.title.isEmpty() ? Kept(numKey_)->ShowInput(a.text, r.defaultText)
                             : Kept(numKey_)->ShowInput2(a.text, r.title, r.defaultText);
    return a;
  }

  PromptAnswer aNumKey(const PromptRequest& r) {
    PromptAnswer a;
    a.ok = Kept(aNumKey_)->ShowInput2(a.text, r.title, r.defaultText);
    return a;
  }

  PromptAnswer input(const PromptRequest& r) {
    PromptAnswer a;
    a.ok = Kept(input_)->ShowInput(a.text, r.title, r.defaultText);
    return a;
  }

  PromptAnswer pickDate(const PromptRequest& r) {
    frmFgDate* w = Kept(fgDate_);
    // The date box's text is always given: an empty box opens on today's month, not on the
    // month the calendar showed last.
    const bool ok = w->PickDate(r.defaultText);
    // The picked date's text is read from the window's DATEPICKED after the call, whether or not
    // ok is true.
    return {ok, w->DATEPICKED, {}};
  }

  PromptAnswer inputBox(const PromptRequest& r) {
    bool ok = false;
    const QString text = QInputDialog::getText(promptOwner(), r.title, r.text, QLineEdit::Normal,
                                               r.defaultText, &ok);
    // A cancelled box answers empty text rather than whatever was typed.
    return {ok, ok ? text : QString(), {}};
  }

  PromptAnswer colour(const PromptRequest& r) {
    // A negative value from ColourTextValue opens the dialog on white.
    const long current = ColourTextValue(r.defaultText);
    const QColor initial = current >= 0 ? FlexGrid::colorFromBGR(current) : QColor(Qt::white);
    const QColor chosen = QColorDialog::getColor(initial, promptOwner(), r.title);
    // Cancelling gives an invalid colour, so the answer is the default one, not ok.
    if (!chosen.isValid()) return {};
    const long bgr = FlexGrid::bgrFromColor(chosen);
    // The text form comes from ColourText and the BGR number also goes out as a qlonglong in the
    // third value.
    return {true, ColourText(bgr), QVariant::fromValue<qlonglong>(bgr)};
  }

  PromptAnswer folder(const PromptRequest& r) {
    const QString dir = QFileDialog::getExistingDirectory(promptOwner(), r.title, r.defaultText);
    // An empty directory means cancel, so ok is false.
    return {!dir.isEmpty(), dir, {}};
  }

  PromptAnswer openFile(const PromptRequest& r) {
    // The filter text goes through QtFileFilter; HideNameFilterDetails shows the filter names
    // without their patterns.
    const QString path =
        QFileDialog::getOpenFileName(promptOwner(), r.title, r.defaultText, QtFileFilter(r.filter),
                                     nullptr, QFileDialog::HideNameFilterDetails);
    return {!path.isEmpty(), path, {}};
  }

  PromptAnswer saveFile(const PromptRequest& r) {
    const QString path =
        QFileDialog::getSaveFileName(promptOwner(), r.title, r.defaultText, QtFileFilter(r.filter),
                                     nullptr, QFileDialog::HideNameFilterDetails);
    return {!path.isEmpty(), path, {}};
  }

  PromptAnswer printer(const PromptRequest& r) {
    // The printer comes as a void* under the key "printer" in extra; without one no dialog is
    // shown and the default answer (not ok) returns.
    auto* target = static_cast<QPrinter*>(r.extra.value(QStringLiteral("printer")).value<void*>());
    if (!target) return {};
    QPrintDialog dialog(target, promptOwner());
    // The dialog writes the user's choices into the caller's QPrinter; ok only on Accepted.
    return {dialog.exec() == QDialog::Accepted, {}, {}};
  }

  // The kept windows; QPointer turns null when a window is destroyed.
  QPointer<frmSure> sure_;
  QPointer<frmMsg> msg_;
  QPointer<frmNumKey> numKey_;
  QPointer<frmANumKey> aNumKey_;
  QPointer<frmInput> input_;
  QPointer<frmFgDate> fgDate_;
};

}  // namespace

void InstallRealPrompts() {
  // A function-local static: one instance for the program's life, built on the first call, and
  // each later call installs that same instance again.
  static RealPrompts realPrompts;
  installPrompts(&realPrompts);
}
