// The copy files of the paste buttons: a new copy replaces the old one whole, in code page 950
// with CR LF; a copy that fails leaves no stale lines to paste and says why.
#include <gtest/gtest.h>

#include <QFile>

#include "common/err.h"
#include "menu/copy_file.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteOldCopy(const QString& path) {
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old line 1\r\nold line 2\r\nold line 3\r\n");
}

}  // namespace

TEST(CopyFileTest, ACopyReplacesTheOldFileWhole) {
  struct Case {
    const char* name;
    QStringList lines;
    bool written;
    QByteArray bytes;  // empty: no file
  };
  const Case cases[] = {
      {"two lines", {"濃湯", "A,B"}, true, QByteArray("\xBF\x40\xB4\xF6\r\nA,B\r\n")},
      {"nothing marked", {}, true, QByteArray()},
      // U+1F35C (steaming bowl) has no code page 950 form.
      {"text Big5 cannot hold", {"麵", QString::fromUtf8("\xF0\x9F\x8D\x9C")}, false, QByteArray()},
  };
  TempProgramDir dir;
  ScriptedPrompts prompts;
  const QString path = dir.bin() + QStringLiteral("/CopyNoteTemp.txt");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    WriteOldCopy(path);
    ClearErr();
    prompts.asked.clear();
    EXPECT_EQ(CopyFile::Copy(path, k.lines, QStringLiteral("fmZRX0103_cmdCopyNote_Click")),
              k.written);
    EXPECT_EQ(QFile::exists(path), !k.bytes.isEmpty());
    EXPECT_EQ(ReadBytes(path), k.bytes);
    EXPECT_EQ(Err().Number, k.written ? 0 : kFileErrorNumber);
    EXPECT_EQ(prompts.asked.size(), k.written ? 0 : 1);  // the error box
    if (!k.written) EXPECT_TRUE(dir.readErr().contains("fmZRX0103_cmdCopyNote_Click"));
  }
}

TEST(CopyFileTest, ReadGivesTheLinesBackAndAMissingFileIsAnError) {
  TempProgramDir dir;
  ScriptedPrompts prompts;
  const QString path = dir.bin() + QStringLiteral("/CopyS2Temp.txt");
  ASSERT_TRUE(CopyFile::Copy(path, {"1,濃湯,0", "2,沙拉,0"}, QStringLiteral("copy")));
  QStringList lines;
  ASSERT_TRUE(CopyFile::Read(path, lines, QStringLiteral("paste")));
  EXPECT_EQ(lines, QStringList({"1,濃湯,0", "2,沙拉,0"}));

  ASSERT_TRUE(QFile::remove(path));
  EXPECT_FALSE(CopyFile::Read(path, lines, QStringLiteral("fmZRX0103_cmdPasteS2_Click")));
  EXPECT_EQ(Err().Number, kFileErrorNumber);
  EXPECT_TRUE(dir.readErr().contains("fmZRX0103_cmdPasteS2_Click"));
}
