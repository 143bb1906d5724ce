#include "common/run_wait.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

int RunAndWait(const QString& command, int windowStyle) {
  Q_UNUSED(windowStyle);  // console commands run without a window of their own
  const QStringList parts = QProcess::splitCommand(command);
  if (parts.isEmpty()) return kRunNotStarted;
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedChannels);
  p.start(parts.first(), parts.mid(1));
  if (!p.waitForStarted(-1)) return kRunNotStarted;
  p.closeWriteChannel();  // a command reading its input sees its end at once
  while (!p.waitForFinished(100)) {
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
