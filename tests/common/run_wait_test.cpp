/*
 * Tests RunAndWait, which runs a command line without a shell and gives its exit code,
 * kRunNotStarted or kRunCrashed, and SplitCommandLine, which breaks a line into words by its
 * quotes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "common/run_wait.h"

namespace {

TEST(RunAndWait, ReturnsTheCommandsExitCode) {
  struct Case {
    const char* command;
    int code;
  };
  const Case cases[] = {
      {"true", 0},
      {"false", 1},
      {"sh -c 'exit 3'", 3},
      {"sh -c \"exit 42\"", 42},
      {"  sh   -c   'exit 7'  ", 7},
  };
  // The last case shows that extra blanks between and around words are ignored; single or double
  // quotes make "exit 7" one argument for sh.
  for (const Case& c : cases) EXPECT_EQ(RunAndWait(QString::fromUtf8(c.command)), c.code) << c.command;
}

TEST(RunAndWait, CommandThatCannotStartGivesNonZero) {
  // An empty or blank line has no program to start, so it counts as not started, just like a
  // missing program.
  for (const char* command : {"/no/such/program --flag", "", "   "}) {
    EXPECT_EQ(RunAndWait(QString::fromUtf8(command)), kRunNotStarted) << command;
  }
}

TEST(RunAndWait, CommandEndedByASignalGivesNonZero) {
  // The shell kills itself with SIGKILL ($$ is its own process id), so there is no normal exit
  // code to return.
  EXPECT_EQ(RunAndWait(QStringLiteral("sh -c 'kill -KILL $$'")), kRunCrashed);
}

TEST(RunAndWait, NothingInTheCommandIsExpandedByAShell) {
  QTemporaryDir dir;
  const QString marker = dir.filePath(QStringLiteral("made"));
  // Run by a shell, the ";" would start a second command that creates the marker.
  RunAndWait(QStringLiteral("echo x; touch ") + marker);
  // $( ) would run touch only if a shell expanded it; echo gets "$(touch" and the rest as literal
  // words.
  RunAndWait(QStringLiteral("echo $(touch ") + marker + QStringLiteral(")"));
  EXPECT_FALSE(QFile::exists(marker));
}

TEST(RunAndWait, WindowEventsRunWhileItWaits) {
  QTemporaryDir dir;
  const QString flag = dir.filePath(QStringLiteral("flag"));
  // The command ends once a posted event has created the flag file (or gives up with 9).
  QTimer::singleShot(0, [&] {
    QFile f(flag);
    f.open(QIODevice::WriteOnly);
  });
  // The script polls every 0.05 s, about 200 times (roughly 10 s), and then exits 9, so a wait
  // that blocks events fails with 9 instead of hanging.
  const QString script = QStringLiteral(
                             "i=0; while [ ! -e '%1' ]; do i=$((i+1)); "
                             "[ $i -gt 200 ] && exit 9; sleep 0.05; done; exit 0")
                             .arg(flag);
  EXPECT_EQ(RunAndWait(QStringLiteral("sh -c \"") + script + QStringLiteral("\"")), 0);
}

TEST(SplitCommandLine, GroupsQuotedWords) {
  struct Case {
    const char* line;
    QStringList words;
  };
  // Quotes join with the text next to them, so pre'fix 'post is the single word "prefix post"; ''
  // alone is an empty word, and a backslash escapes a double quote inside double quotes.
  const Case cases[] = {
      {"zip -r out.zip dir", {"zip", "-r", "out.zip", "dir"}},
      {"sh -c 'exit 3'", {"sh", "-c", "exit 3"}},
      {"\"/opt/my tools/run\" \"a b\" c", {"/opt/my tools/run", "a b", "c"}},
      {"say \"he said \\\"hi\\\"\"", {"say", "he said \"hi\""}},
      {"a '' b", {"a", "", "b"}},
      {"pre'fix 'post", {"prefix post"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(QString::fromUtf8(c.line)), c.words) << c.line;
}

}  // namespace
