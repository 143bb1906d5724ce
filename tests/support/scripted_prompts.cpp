/*
 * Stands in for the program's prompts for as long as the object lives: each question is recorded
 * in asked, and those that need an answer take the next queued one, in the order they were queued.
 */
#include "support/scripted_prompts.h"

// The Prompts that was installed before is kept so the destructor can put it back.
ScriptedPrompts::ScriptedPrompts() { previous_ = installPrompts(this); }

ScriptedPrompts::~ScriptedPrompts() { installPrompts(previous_); }

ScriptedPrompts& ScriptedPrompts::answer(bool ok, const QString& text, const QVariant& value) {
  answers_.push_back(PromptAnswer{ok, text, value});
  return *this;
}

PromptAnswer ScriptedPrompts::ask(const PromptRequest& request) {
  asked.append(request);
  asked.back().list = nullptr;  // the record set does not outlive the call
  // Message boxes, self-closing messages and Sure questions without a cancel choice are answered
  // yes without touching the queue, so a script queues answers only for real choices.
  const bool needsNoAnswer =
      request.kind == PromptKind::MessageBox || request.kind == PromptKind::SelfClosing ||
      (request.kind == PromptKind::Sure && !request.askCancel);
  if (needsNoAnswer) return PromptAnswer{true, {}, {}};
  if (answers_.empty()) return {};
  PromptAnswer a = answers_.front();
  answers_.pop_front();
  return a;
}

int ScriptedPrompts::countKind(PromptKind k) const {
  int n = 0;
  for (const auto& r : asked)
    if (r.kind == k) ++n;
  return n;
}

int ScriptedPrompts::countText(const QString& text) const {
  int n = 0;
  for (const auto& r : asked)
    if (r.text == text) ++n;
  return n;
}

QStringList ScriptedPrompts::errorRoutines() const {
  QStringList names;
  const QString head = QStringLiteral("處理程序: (");
  for (const PromptRequest& r : asked) {
    if (r.kind != PromptKind::MessageBox || !r.text.startsWith(head)) continue;
    // The routine name runs from after the heading to the first ')' after it; without a ')' the
    // rest of the text is taken, because mid with a negative length reads to the end.
    const int end = r.text.indexOf(QLatin1Char(')'), head.size());
    names << r.text.mid(head.size(), end - head.size());
  }
  return names;
}
