/*
 * On Windows the command line is split only into the program and the raw rest, which is passed
 * untouched as native arguments; elsewhere SplitCommandLine breaks it into words. RunAndWait polls
 * for the end every 100 ms, running pending events between polls, and maps a failed start and a
 * crash to negative codes. Wait and PauseForPerson block the calling thread outright.
 */
#include "common/run_wait.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

QStringList SplitCommandLine(const QString& command) {
  QStringList words;
  QString word;
  bool inWord = false;
  for (qsizetype i = 0; i < command.size(); ++i) {
    const QChar c = command.at(i);
    if (c == QLatin1Char('\'')) {
      // An unclosed single quote takes the rest of the line into the word and ends the scan; e.g.
      // a 'b c gives the words a and "b c".
      const qsizetype end = command.indexOf(QLatin1Char('\''), i + 1);
      word += command.mid(i + 1, end < 0 ? -1 : end - i - 1);
      inWord = true;
      if (end < 0) break;
      i = end;
    } else if (c == QLatin1Char('"')) {
      inWord = true;
      for (++i; i < command.size() && command.at(i) != QLatin1Char('"'); ++i) {
        // A backslash escapes only a following double quote or backslash; any other backslash is
        // kept, so a quoted Windows path stays as typed, and an unclosed double quote runs to the
        // end of the line.
        const bool escaped = command.at(i) == QLatin1Char('\\') && i + 1 < command.size() &&
                             (command.at(i + 1) == QLatin1Char('"') ||
                              command.at(i + 1) == QLatin1Char('\\'));
        if (escaped) ++i;
        word += command.at(i);
      }
    } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
      if (inWord) words << word;
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words << word;
  return words;
}

int RunAndWait(const QString& command, int windowStyle) {
  Q_UNUSED(windowStyle);  // console commands run without a window of their own
  QProcess p;
#ifdef Q_OS_WIN
  // Windows programs parse their own command line: hand it over as it stands.
  const QString line = command.trimmed();
  QString program;
  QString arguments;
  if (line.startsWith(QLatin1Char('"'))) {
    const qsizetype end = line.indexOf(QLatin1Char('"'), 1);
    program = end < 0 ? line.mid(1) : line.mid(1, end - 1);
    arguments = end < 0 ? QString() : line.mid(end + 1).trimmed();
  } else {
    const qsizetype end = line.indexOf(QLatin1Char(' '));
    program = end < 0 ? line : line.left(end);
    arguments = end < 0 ? QString() : line.mid(end + 1).trimmed();
  }
  if (program.isEmpty()) return kRunNotStarted;
  p.setProgram(program);
  p.setNativeArguments(arguments);
#else
  const QStringList words = SplitCommandLine(command);
  if (words.isEmpty()) return kRunNotStarted;
  p.setProgram(words.first());
  p.setArguments(words.mid(1));
#endif
  p.setProcessChannelMode(QProcess::ForwardedChannels);
  p.start();
  if (!p.waitForStarted(-1)) return kRunNotStarted;
  p.closeWriteChannel();  // a command reading its input sees its end at once
  while (!p.waitForFinished(100)) {
    // A process that ended between polls leaves the loop even when waitForFinished reported false.
    if (p.state() == QProcess::NotRunning) break;
    QCoreApplication::processEvents();
  }
  if (p.exitStatus() == QProcess::CrashExit) return kRunCrashed;
  return p.exitCode();
}

void Wait(double seconds) {
  const qint64 ms = qint64(seconds * 1000);
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void PauseForPerson(int ms) {
  if (ms > 0 && !qEnvironmentVariableIsSet("ZRX_NO_PAUSE")) QThread::msleep(static_cast<unsigned long>(ms));
}
