/*
 * Tests the log writers against a throwaway program folder. WriteLog appends time-stamped,
 * version-tagged lines ending in CR LF to the run log or to a given file; its failures go to the
 * error file, or once per file to a hook set by SetRunLogTrouble, without asking the user.
 * WriteTEXT appends raw text lines, creating the file, and reports a failure with one message box
 * as well as in the error file. ScriptedPrompts records every prompt, so a test can check that
 * none was shown.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "common/logs.h"
#include "common/version.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// Gives an empty array for a file that cannot be opened, so a missing file compares like an empty
// one.
QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(WriteLog, AppendsTimeStampedLinesWithCrLf) {
  TempProgramDir dir;
  WriteLog(QStringLiteral("轉出分店MENU檔 S001"));
  WriteLog(QStringLiteral("second"));
  const QString log = dir.readLog();
  // Each line carries the version of the build that wrote it between the time and "=>".
  const QString tag = QRegularExpression::escape(VersionTag());
  // The first line's date and time are checked field by field (month 01-12, day 01-31, hour
  // 00-23), the second only for shape; the final \r\n followed by $ means nothing else follows the
  // two lines.
  const QRegularExpression line(
      QStringLiteral(R"(^\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01]) ([01]\d|2[0-3]):[0-5]\d:[0-5]\d )") +
      tag + QStringLiteral(R"( => 轉出分店MENU檔 S001\r\n)") +
      QStringLiteral(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} )") + tag +
      QStringLiteral(R"( => second\r\n$)"));
  EXPECT_TRUE(line.match(log).hasMatch()) << log.toStdString();
}

TEST(WriteLog, WritesToTheGivenFile) {
  TempProgramDir dir;
  const QString other = dir.log() + QStringLiteral("/other.LOG");
  WriteLog(QStringLiteral("x"), other);
  EXPECT_TRUE(readBytes(other).endsWith(" => x\r\n"));
  // Writing to another file must leave the default run log untouched.
  EXPECT_TRUE(dir.readLog().isEmpty());
}

TEST(WriteLog, FailureIsRecordedQuietly) {
  TempProgramDir dir;
  ScriptedPrompts prompts;
  // The folder does not exist, so the write fails; no prompt may be asked, and the error file must
  // name WriteLog.
  WriteLog(QStringLiteral("lost"), dir.root() + QStringLiteral("/no/such/folder/x.LOG"));
  EXPECT_TRUE(prompts.asked.isEmpty());
  EXPECT_TRUE(dir.readErr().contains(QStringLiteral("(WriteLog)")));
}

TEST(WriteLog, AFolderThatCannotBeWrittenIsToldOncePerFile) {
  TempProgramDir dir;
  ScriptedPrompts prompts;
  QStringList told;
  SetRunLogTrouble([&told](const QString& text) { told << text; });
  const QString lost = dir.root() + QStringLiteral("/no/such/folder/x.LOG");
  const QString other = dir.root() + QStringLiteral("/no/such/folder/y.LOG");
  // Three failures on one path and one on a second path must reach the hook exactly twice, because
  // repeats for a path already told are dropped.
  for (int i = 0; i < 3; ++i) WriteLog(QStringLiteral("lost"), lost);
  WriteLog(QStringLiteral("lost"), other);
  // Clearing the hook before the checks keeps later tests from calling a lambda that captures this
  // test's local list.
  SetRunLogTrouble({});
  ASSERT_EQ(told.size(), 2) << told.join('\n').toStdString();
  EXPECT_TRUE(told[0].contains(QDir::toNativeSeparators(lost))) << told[0].toStdString();
  EXPECT_TRUE(told[1].contains(QDir::toNativeSeparators(other))) << told[1].toStdString();
  // The reason in words, the system's own text after its label, not a bare "failed".
  EXPECT_TRUE(told[0].contains(QStringLiteral(": 資料夾不存在 (系統訊息: No such file or directory)")))
      << told[0].toStdString();
  EXPECT_TRUE(prompts.asked.isEmpty());
}

TEST(WriteTEXT, AppendsTheTextAndCrLfCreatingTheFile) {
  TempProgramDir dir;
  const QString path = dir.dat() + QStringLiteral("/out.txt");
  EXPECT_TRUE(WriteTEXT(QStringLiteral("first"), path));
  // An empty text still writes CR LF, which gives the blank second line in the expected bytes.
  EXPECT_TRUE(WriteTEXT(QString(), path));
  EXPECT_TRUE(WriteTEXT(QStringLiteral("中文"), path));
  EXPECT_EQ(readBytes(path), QByteArray("first\r\n\r\n") + QStringLiteral("中文\r\n").toUtf8());
}

TEST(WriteTEXT, FailureIsLoggedWithABox) {
  TempProgramDir dir;
  ScriptedPrompts prompts;
  EXPECT_FALSE(WriteTEXT(QStringLiteral("x"), dir.root() + QStringLiteral("/no/such/x.txt")));
  // Unlike WriteLog, a WriteTEXT failure shows exactly one message box.
  ASSERT_EQ(prompts.countKind(PromptKind::MessageBox), 1);
  EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("(WriteTEXT)")));
  EXPECT_TRUE(dir.readErr().contains(QStringLiteral("(WriteTEXT)")));
}

}  // namespace
