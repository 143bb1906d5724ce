/*
 * Writes each prompt as one line and answers it at once: ConsolePromptLine builds the line, ask
 * records it in written_, passes it to the writer and sets ok only for notices. Construction
 * installs the object as the current Prompts and keeps the replaced one, which the destructor
 * reinstalls, so nested instances must end in reverse order.
 */
#include "app/console_prompts.h"

#include <cstdio>

namespace {

bool IsNotice(const PromptRequest& r) {
  return r.kind == PromptKind::MessageBox || r.kind == PromptKind::SelfClosing ||
         (r.kind == PromptKind::Sure && !r.askCancel);
}

void WriteStderr(const QString& line) {
  std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
}

}  // namespace

QString ConsolePromptLine(const PromptRequest& request) {
  QString text = request.text;
  // CRLF is replaced first so a Windows line break yields one separator, not two.
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
  text.replace(QLatin1Char('\n'), QStringLiteral(" / "));
  text.replace(QLatin1Char('\r'), QStringLiteral(" / "));
  QString line = request.title.isEmpty() ? text
                                         : QLatin1Char('[') + request.title + QStringLiteral("] ") + text;
  if (!IsNotice(request)) {
    if (text.isEmpty() && request.kind == PromptKind::Pick)
      line += request.extra.value(QStringLiteral("window")).toString();
    line += QStringLiteral(" (answered: no)");
  }
  return line;
}

ConsolePrompts::ConsolePrompts(Writer writer)
    : writer_(writer ? std::move(writer) : Writer(WriteStderr)) {
  previous_ = installPrompts(this);
}

ConsolePrompts::~ConsolePrompts() { installPrompts(previous_); }

PromptAnswer ConsolePrompts::ask(const PromptRequest& request) {
  const QString line = ConsolePromptLine(request);
  written_ << line;
  writer_(line);
  PromptAnswer answer;
  answer.ok = IsNotice(request);
  return answer;
}
