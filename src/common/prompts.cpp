/*
 * Keeps one process-wide Prompts pointer that every modal question goes through. It starts at a
 * do-nothing instance whose answers are all defaults (ok false, empty text), and installPrompts
 * swaps it. MsgBox, AskYesNo and SureMsg each fill a PromptRequest of their kind and return the
 * answer's ok flag.
 */
#include "common/prompts.h"

#include <QPointer>
#include <QWidget>

namespace {

// Used before the program installs its windows: nothing is confirmed.
class NullPrompts : public Prompts {
 public:
  PromptAnswer ask(const PromptRequest&) override { return {}; }
};

NullPrompts gNullPrompts;
Prompts* gPrompts = &gNullPrompts;
QPointer<QWidget> gOwner;

}  // namespace

Prompts& prompts() { return *gPrompts; }

Prompts* installPrompts(Prompts* p) {
  // The built-in default is reported as nullptr, so passing the returned value back to
  // installPrompts restores the default.
  Prompts* old = gPrompts == &gNullPrompts ? nullptr : gPrompts;
  gPrompts = p ? p : &gNullPrompts;
  return old;
}

void setPromptOwner(QWidget* owner) { gOwner = owner; }
QWidget* promptOwner() { return gOwner.data(); }

void MsgBox(const QString& text, MsgIcon icon, const QString& title) {
  PromptRequest r;
  r.kind = PromptKind::MessageBox;
  r.text = text;
  r.icon = icon;
  r.title = title;
  prompts().ask(r);
}

bool AskYesNo(const QString& text, MsgIcon icon, const QString& title) {
  PromptRequest r;
  r.kind = PromptKind::YesNo;
  r.text = text;
  r.icon = icon;
  r.title = title;
  return prompts().ask(r).ok;
}

bool SureMsg(const QString& msg, const QString& pvReturn, const QString& title) {
  PromptRequest r;
  r.kind = PromptKind::Sure;
  r.text = msg;
  r.title = title;
  // The comparison ignores case, so "y", an empty text or anything but "n"/"N" shows Cancel too.
  r.askCancel = pvReturn.toUpper() != QLatin1String("N");
  return prompts().ask(r).ok;
}
