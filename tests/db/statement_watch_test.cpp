// The statement watch as it fails in the field: a watch made while the machine is busy must be
// running and cut the statement's socket when the limit passes. Each round makes a watch in
// memory that held other data (as a reused heap block does), arms it on one end of a socket
// pair and waits on that socket as the client library waits for the server's answer.
// Several copies of this program run at once pinned to one core, which is when a watch that
// starts its thread before its state is set loses it.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <cstring>
#include <new>

#include "db/statement_watchdog.h"

namespace {

// One round; "" when the watch cut the socket within its limit and a margin, else what failed.
std::string WatchRound(std::chrono::milliseconds limit) {
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) return "socketpair failed";
  alignas(StatementWatchdog) unsigned char storage[sizeof(StatementWatchdog)];
  std::memset(storage, 0x01, sizeof storage);  // what the memory held before
  auto* watch = new (storage) StatementWatchdog();
  watch->arm(pair[0], limit);
  pollfd wait{pair[0], POLLIN, 0};
  const int ready = ::poll(&wait, 1, 3000);
  char byte;
  const bool cut = ready == 1 && ::recv(pair[0], &byte, 1, MSG_DONTWAIT) == 0;
  watch->disarm();
  const bool fired = watch->fired();
  watch->~StatementWatchdog();
  ::close(pair[0]);
  ::close(pair[1]);
  if (!cut) return "the statement was not cut within 3 s";
  if (!fired) return "the socket was cut but the watch does not say so";
  return {};
}

int RoundsWanted(int fallback) {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue("ZRX_WATCH_ROUNDS", &ok);
  return ok && n > 0 ? n : fallback;
}

// The rounds of one program (run alone, or as one of the pinned copies below).
TEST(StatementWatch, CutsTheSocketInEveryRound) {
  const int rounds = RoundsWanted(200);
  for (int i = 0; i < rounds; ++i) {
    const std::string failed = WatchRound(std::chrono::milliseconds(2));
    ASSERT_EQ(failed, "") << "round " << i + 1 << " of " << rounds;
  }
}

TEST(StatementWatch, HoldsWithSeveralProgramsPinnedToOneCore) {
  const QString taskset = QStandardPaths::findExecutable(QStringLiteral("taskset"));
  if (taskset.isEmpty()) GTEST_SKIP() << "taskset is not installed";
  const int programs = qEnvironmentVariableIntValue("ZRX_WATCH_PROGRAMS") > 0
                           ? qEnvironmentVariableIntValue("ZRX_WATCH_PROGRAMS")
                           : 5;
  const int rounds = RoundsWanted(400);
  std::vector<std::unique_ptr<QProcess>> running;
  for (int i = 0; i < programs; ++i) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZRX_WATCH_ROUNDS"), QString::number(rounds));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(taskset, {QStringLiteral("-c"), QStringLiteral("0"),
                       QCoreApplication::applicationFilePath(),
                       QStringLiteral("--gtest_filter=StatementWatch.CutsTheSocketInEveryRound")});
    ASSERT_TRUE(p->waitForStarted()) << p->errorString().toStdString();
    running.push_back(std::move(p));
  }
  int failed = 0;
  QString report;
  for (auto& p : running) {
    ASSERT_TRUE(p->waitForFinished(100000));
    if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) {
      ++failed;
      for (const QString& line : QString::fromUtf8(p->readAll()).split('\n'))
        if (line.contains(QStringLiteral("round "))) report += line + '\n';
    }
  }
  EXPECT_EQ(failed, 0) << failed << " of " << programs << " programs saw a watch fail\n"
                       << report.toStdString();
}

}  // namespace
