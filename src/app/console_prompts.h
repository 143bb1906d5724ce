#pragma once
// The Prompts of a run without a window: every message is written as a line of text (to
// stderr unless a writer is given) and no question is ever confirmed, so nothing waits for a
// person. Notices (message boxes, the self-closing message, frmSure with the single button)
// are acknowledged; questions (Yes/No, frmSure with two buttons, keypads, pickers, choosers)
// are answered "no" / cancel.
#include <QStringList>
#include <functional>

#include "common/prompts.h"

class ConsolePrompts : public Prompts {
 public:
  using Writer = std::function<void(const QString& line)>;
  // Installs itself; the destructor restores the previous Prompts.
  explicit ConsolePrompts(Writer writer = {});
  ~ConsolePrompts() override;
  ConsolePrompts(const ConsolePrompts&) = delete;
  ConsolePrompts& operator=(const ConsolePrompts&) = delete;

  PromptAnswer ask(const PromptRequest& request) override;

  // The lines written so far.
  const QStringList& written() const { return written_; }

 private:
  Writer writer_;
  QStringList written_;
  Prompts* previous_ = nullptr;
};

// The line written for a request: "[title] text" (or the text alone without a title), line
// breaks of the text turned into " / ", and for questions " (answered: no)".
QString ConsolePromptLine(const PromptRequest& request);
