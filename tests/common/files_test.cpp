/*
 * Checks the path helpers on paths written with backslashes, slashes or both. The existence tests
 * tell files from folders, and the other helpers give the name after the last separator, the path
 * without its extension, and a trailing separator added only when it is missing. The parameterised
 * cases are tables of input text and expected text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/files.h"

namespace {

TEST(FileExists, TellsFilesFromFoldersAndMissingPaths) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("菜單.txt"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  const QString missing = dir.filePath(QStringLiteral("none.txt"));
  // A path below a regular file cannot exist, so FileExists must answer false for it rather than
  // fail.
  const QString unreachable = file + QStringLiteral("/below");

  EXPECT_TRUE(FileExists(file));
  // FileExists is true only for files: it is false for the folder itself, just as FolderExists is
  // false for the file.
  EXPECT_FALSE(FileExists(dir.path()));
  EXPECT_FALSE(FileExists(missing));
  EXPECT_FALSE(FileExists(unreachable));
  EXPECT_FALSE(FileExists(QString()));

  EXPECT_TRUE(FolderExists(dir.path()));
  EXPECT_FALSE(FolderExists(file));
  EXPECT_FALSE(FolderExists(missing));
  EXPECT_FALSE(FolderExists(QString()));
}

struct PathCase {
  const char* input;
  const char* expected;
};

class GetFileNameCases : public ::testing::TestWithParam<PathCase> {};

TEST_P(GetFileNameCases, GivesTheNameAfterTheLastSeparator) {
  EXPECT_EQ(GetFileName(QString::fromUtf8(GetParam().input)),
            QString::fromUtf8(GetParam().expected));
}

// Either separator counts, whichever comes last. A path that ends in a separator has an empty
// name, and a path without any separator is returned whole.
INSTANTIATE_TEST_SUITE_P(
    Paths, GetFileNameCases,
    ::testing::Values(PathCase{"C:\\FTP\\S001\\SS20240305_S001.txt", "SS20240305_S001.txt"},
                      PathCase{"/srv/ftp/S001/PC20240305.txt", "PC20240305.txt"},
                      PathCase{"D:\\mixed/dir\\file.csv", "file.csv"},
                      PathCase{"D:/mixed\\dir/file.csv", "file.csv"},
                      PathCase{"name.txt", "name.txt"},  // no separator: the whole path
                      PathCase{"\\root.txt", "root.txt"},
                      PathCase{"/root.txt", "root.txt"},
                      PathCase{"C:\\dir\\", ""},
                      PathCase{"", ""},
                      PathCase{"D:\\價格\\價格變更.txt", "價格變更.txt"}));

class GetFileNameNoExtCases : public ::testing::TestWithParam<PathCase> {};

TEST_P(GetFileNameNoExtCases, CutsTheExtension) {
  EXPECT_EQ(GetFileNameNoExt(QString::fromUtf8(GetParam().input)),
            QString::fromUtf8(GetParam().expected));
}

// Only a dot after the last separator starts an extension, so dots in folder names are kept, and a
// trailing lone dot is removed as well.
INSTANTIATE_TEST_SUITE_P(
    Paths, GetFileNameNoExtCases,
    ::testing::Values(PathCase{"C:\\in\\menu.txt", "C:\\in\\menu"},
                      PathCase{"menu.tar.gz", "menu.tar"},  // the last dot only
                      PathCase{"menu", "menu"},
                      PathCase{"", ""},
                      // A dot in a folder name is no extension of the file.
                      PathCase{"C:\\data.v2\\menu", "C:\\data.v2\\menu"},
                      PathCase{"/srv/data.v2/menu", "/srv/data.v2/menu"},
                      PathCase{"/srv/data.v2/menu.txt", "/srv/data.v2/menu"},
                      PathCase{"menu.", "menu"}));

struct SepCase {
  const char* path;
  const char* sep;
  const char* expected;
};

class AddTrailingSepCases : public ::testing::TestWithParam<SepCase> {};

TEST_P(AddTrailingSepCases, EndsThePathWithOneSeparator) {
  const SepCase& c = GetParam();
  EXPECT_EQ(AddTrailingSep(QString::fromUtf8(c.path), QString::fromUtf8(c.sep)),
            QString::fromUtf8(c.expected));
}

// A separator is added only when the path does not already end with that same one. An empty path
// stays empty, and a path ending in the other separator gets one more.
INSTANTIATE_TEST_SUITE_P(
    Paths, AddTrailingSepCases,
    ::testing::Values(SepCase{"", "\\", ""},
                      SepCase{"C:\\FTP", "\\", "C:\\FTP\\"},
                      SepCase{"C:\\FTP\\", "\\", "C:\\FTP\\"},
                      SepCase{"/srv/ftp", "/", "/srv/ftp/"},
                      SepCase{"/srv/ftp/", "/", "/srv/ftp/"},
                      SepCase{"/srv/ftp/", "\\", "/srv/ftp/\\"}));

}  // namespace
