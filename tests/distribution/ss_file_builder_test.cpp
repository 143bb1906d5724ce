// One store's SS file assembled from lines composed once per run and lines of its own: the
// same bytes as the common store-file writer, and the same refusal of text Big5 cannot hold.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/text_file.h"
#include "distribution/ss_file_builder.h"

namespace {

class SSFileBuilderTest : public ::testing::Test {
 protected:
  QByteArray Bytes(const QString& name) const {
    QFile f(dir.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir dir;
};

TEST_F(SSFileBuilderTest, ComposedAndOwnLinesGiveTheBytesOfTheStoreFileWriter) {
  const SSLine shared = ComposedLine("1,1,'牛肉麵','B001'");
  SSFileBuilder file;
  file.add(QStringLiteral("TABLECSV_MENUITEM"));
  file.add(shared);
  file.add(QStringList{"", "2,1,'陽春麵',''"});
  file.add(shared);
  QString error;
  ASSERT_TRUE(file.write(dir.filePath("built.txt"), &error)) << error.toStdString();

  const QStringList lines{"TABLECSV_MENUITEM", "1,1,'牛肉麵','B001'", "", "2,1,'陽春麵',''",
                          "1,1,'牛肉麵','B001'"};
  EXPECT_EQ(file.lines(), lines);
  ASSERT_TRUE(WriteStoreFile(dir.filePath("plain.txt"), lines, &error));
  EXPECT_EQ(Bytes("built.txt"), Bytes("plain.txt"));
  EXPECT_TRUE(Bytes("built.txt").endsWith("B001'\r\n"));
}

TEST_F(SSFileBuilderTest, TextBig5CannotHoldFailsWithItsLineAndKeepsTheOldFile) {
  QString error;
  ASSERT_TRUE(WriteStoreFile(dir.filePath("SS.txt"), {"old"}, &error));
  const SSLine bad = ComposedLine("1,'酸辣汤'");  // 汤 is simplified: not in Big5
  EXPECT_TRUE(bad.bytes.isEmpty());

  // Whether the line was composed for the run or for the store alone.
  for (bool composed : {true, false}) {
    SCOPED_TRACE(composed ? "composed" : "own");
    SSFileBuilder file;
    file.add(QStringLiteral("TABLECSV_MENUITEM"));
    file.add(QStringLiteral("1,'牛肉麵'"));
    if (composed) {
      file.add(bad);
    } else {
      file.add(bad.text);
    }
    file.add(QStringLiteral("2,'乾麵'"));
    error.clear();
    EXPECT_FALSE(file.write(dir.filePath("SS.txt"), &error));
    EXPECT_TRUE(error.contains("第 3 行")) << error.toStdString();
    EXPECT_TRUE(error.contains("汤")) << error.toStdString();
    EXPECT_EQ(Bytes("SS.txt"), "old\r\n");
  }
}

}  // namespace
