// The one rule for putting a file in place of another: a rename in one step that replaces
// what stands under the name (a link too, never followed) and leaves both names as they were
// when it fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/temp_beside.h"

namespace {

QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Each case first clears whatever the previous case left under the name, then writes "new" to the
// temporary and renames it over what it has just placed under the name. A link is replaced as a
// link and its target is not followed. A non-empty folder makes the rename fail and leaves both
// names as they were.
TEST(RenameOver, ReplacesWhatStandsUnderTheNameAndNeverFollowsALink) {
  enum class Under { Nothing, File, LinkToFile, DanglingLink, Folder };
  const struct {
    const char* what;
    Under under;
    bool ok;
  } cases[] = {
      {"nothing", Under::Nothing, true},
      {"a file", Under::File, true},
      {"a link to a file outside", Under::LinkToFile, true},
      {"a link to nothing", Under::DanglingLink, true},
      {"a folder", Under::Folder, false},
  };
  // The second temporary folder puts each link's target outside the folder being written, so a
  // write through the link would show up there.
  QTemporaryDir dir, outside;
  const QString to = dir.filePath("SS.txt");
  const QString from = dir.filePath("SS.txt.AAAAAA.tmp");
  const QString target = outside.filePath("victim.txt");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both removals are needed because the previous case may have left a file, a link or a folder
    // under the name.
    QFile::remove(to);
    QDir(to).removeRecursively();
    QFile::remove(target);
    WriteBytes(from, "new");
    switch (c.under) {
      case Under::Nothing: break;
      case Under::File: WriteBytes(to, "old"); break;
      case Under::LinkToFile:
        WriteBytes(target, "keep");
        ASSERT_TRUE(QFile::link(target, to));
        break;
      case Under::DanglingLink: ASSERT_TRUE(QFile::link(target, to)); break;
      // The folder is given something inside so it is not empty; the failing case then checks that
      // this inner folder still exists.
      case Under::Folder: ASSERT_TRUE(QDir().mkpath(to + "/inside")); break;
    }
    QString error;
    EXPECT_EQ(RenameOver(from, to, &error), c.ok);
    if (c.ok) {
      EXPECT_FALSE(QFileInfo(to).isSymLink());
      EXPECT_EQ(ReadBytes(to), QByteArray("new"));
      EXPECT_FALSE(QFileInfo::exists(from));
      EXPECT_TRUE(error.isEmpty());
    } else {
      EXPECT_EQ(ReadBytes(from), QByteArray("new"));
      EXPECT_TRUE(QFileInfo::exists(to + "/inside"));
      EXPECT_TRUE(error.contains(to)) << error.toStdString();
    }
    // The link's target is never written or created.
    EXPECT_EQ(QFileInfo::exists(target), c.under == Under::LinkToFile);
    if (c.under == Under::LinkToFile) EXPECT_EQ(ReadBytes(target), QByteArray("keep"));
    // After a failed case the temporary is still there, so it is removed and the next case starts
    // from a fresh write.
    QFile::remove(from);
  }
}

// The installed failure hook returns true for every pair of names, so the test expects the rename
// step inside ReplaceWithTemp to fail. The check is that the reserved temporary is removed and the
// old file keeps its bytes.
TEST(RenameOver, ReplaceWithTempRemovesTheTemporaryFileWhenItFails) {
  QTemporaryDir dir;
  const QString path = dir.filePath("report.pdf");
  WriteBytes(path, "old");
  QString error;
  const QString temp = ReserveTempBeside(path, &error);
  ASSERT_FALSE(temp.isEmpty()) << error.toStdString();
  WriteBytes(temp, "new");
  SetRenameOverFailure([](const QString&, const QString&) { return true; });
  EXPECT_FALSE(ReplaceWithTemp(temp, path, &error));
  // The hook is cleared straight after the call so that the failure does not reach later tests.
  SetRenameOverFailure(nullptr);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadBytes(path), QByteArray("old"));
  // Only regular files are listed, so a leftover reserved temporary would appear here beside the
  // original name.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.pdf"});
}

}  // namespace
