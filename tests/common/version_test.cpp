// The version of the build: the project's version and the commit.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "common/version.h"

TEST(Version, ProjectVersionAndCommit) {
  EXPECT_EQ(ProgramVersion(), QStringLiteral("%1.%2.%3")
                                  .arg(ZRX_VERSION_MAJOR)
                                  .arg(ZRX_VERSION_MINOR)
                                  .arg(ZRX_VERSION_PATCH));
  const QString commit = QString::fromLatin1(BuildCommit());
  static const QRegularExpression form(QStringLiteral(R"(^([0-9a-f]{7,40}(\.dirty)?)?$)"));
  EXPECT_TRUE(form.match(commit).hasMatch()) << commit.toStdString();
  EXPECT_EQ(VersionText(), commit.isEmpty() ? ProgramVersion() : ProgramVersion() + "+" + commit);
  EXPECT_EQ(VersionTag(), "V" + VersionText());
  EXPECT_FALSE(VersionTag().contains(' '));  // one word in the log lines
}
