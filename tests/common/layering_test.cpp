// The ground floors of the program include nothing above them: common/ nothing of the program's
// other folders, db/ only common/.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "support/test_env.h"

namespace {

struct Floor {
  const char* folder;
  QStringList allowed;  // folders its files may include
};

// Every "folder/..." include of the folder's files that is not allowed, as "file: include".
QStringList IncludesAbove(const Floor& floor) {
  const QString root = QDir::cleanPath(FixturePath(QStringLiteral("../../src")));
  static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^/\"]+)/"),
                                          QRegularExpression::MultilineOption);
  QStringList found;
  QDirIterator it(root + QLatin1Char('/') + QLatin1String(floor.folder),
                  {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
      found << path + QStringLiteral(": unreadable");
      continue;
    }
    const QString text = QString::fromUtf8(f.readAll());
    for (auto m = include.globalMatch(text); m.hasNext();) {
      const QString folder = m.next().captured(1);
      if (!floor.allowed.contains(folder))
        found << QDir(root).relativeFilePath(path) + QStringLiteral(": ") + folder;
    }
  }
  return found;
}

TEST(Layering, LowerFloorsIncludeNothingAboveThem) {
  const Floor floors[] = {
      {"common", {QStringLiteral("common")}},
      {"db", {QStringLiteral("common"), QStringLiteral("db")}},
  };
  for (const Floor& floor : floors) {
    ASSERT_TRUE(QDir(QDir::cleanPath(FixturePath(QStringLiteral("../../src/")) +
                                     QLatin1String(floor.folder)))
                    .exists())
        << floor.folder;
    const QStringList above = IncludesAbove(floor);
    EXPECT_TRUE(above.isEmpty()) << floor.folder << " includes:\n"
                                 << above.join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
