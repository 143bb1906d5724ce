#pragma once
// A Prompts that answers from a script and records every question asked.
#include <QList>
#include <deque>

#include "common/prompts.h"

class ScriptedPrompts : public Prompts {
 public:
  ScriptedPrompts();   // installs itself
  ~ScriptedPrompts() override;  // restores the previous Prompts

  // Queues the answer to the next question (of any kind, in order).
  ScriptedPrompts& answer(bool ok, const QString& text = QString(), const QVariant& value = {});
  ScriptedPrompts& yes() { return answer(true); }
  ScriptedPrompts& no() { return answer(false); }

  PromptAnswer ask(const PromptRequest& request) override;

  // Questions asked so far; unanswered ones got ok = false except plain message boxes and
  // self-closing messages, which need no answer.
  QList<PromptRequest> asked;
  int pending() const { return int(answers_.size()); }
  QString lastText() const { return asked.isEmpty() ? QString() : asked.back().text; }
  int countKind(PromptKind k) const;
  // How many questions or messages had exactly this text.
  int countText(const QString& text) const;
  // The routines named by the error boxes of the error logger, in order.
  QStringList errorRoutines() const;

 private:
  std::deque<PromptAnswer> answers_;
  Prompts* previous_ = nullptr;
};
