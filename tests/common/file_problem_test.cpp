// The reasons of failed file operations: words for the user, the system's text after a label.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/file_problem.h"
#include "common/text_file.h"

namespace {

TEST(FileProblem, OpeningAFileSaysWhyInWords) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  // Each case makes QFile::open fail for a different reason. FileProblem must give that reason in
  // words first, and the QFile's own errorString last inside the labelled parentheses.
  const struct {
    const char* what;
    QString path;
    bool writing;
    QString reason;
  } cases[] = {
      {"read a missing file", dir.filePath("none.txt"), false, "檔案不存在"},
      {"read a folder", dir.filePath("folder"), false, "這是資料夾，不是檔案"},
      {"write into a missing folder", dir.filePath("none/x.txt"), true, "資料夾不存在"},
      {"write over a folder", dir.filePath("folder"), true, "已有同名的資料夾"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile f(c.path);
    ASSERT_FALSE(f.open(c.writing ? QIODevice::WriteOnly : QIODevice::ReadOnly));
    const QString text = FileProblem(f, c.writing);
    EXPECT_TRUE(text.startsWith(c.reason + " (系統訊息: ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(f.errorString() + ")")) << text.toStdString();
  }
}

// Each std::errc code maps to its own words. A code without words of its own, such as
// too_many_links, falls back to 系統錯誤, still followed by the system text.
TEST(FileProblem, SystemCallErrorsSayWhyInWords) {
  const struct {
    std::errc code;
    QString reason;
  } cases[] = {
      {std::errc::permission_denied, "沒有存取權限"},
      {std::errc::no_such_file_or_directory, "檔案或資料夾不存在"},
      {std::errc::no_space_on_device, "磁碟空間不足"},
      {std::errc::is_a_directory, "已有同名的資料夾"},
      {std::errc::too_many_links, "系統錯誤"},
  };
  for (const auto& c : cases) {
    const QString text = FileProblem(std::make_error_code(c.code));
    EXPECT_TRUE(text.startsWith(c.reason + " (系統訊息: ")) << text.toStdString();
  }
  // System text made only of blanks is left out, so no label or parentheses are added.
  EXPECT_EQ(WithSystemText("讀取失敗", "  "), "讀取失敗");
}

// The store-file writer and reader put the same worded reason after the path. A write into a
// missing folder therefore reports 資料夾不存在, and a read of a missing file reports 檔案不存在.
TEST(FileProblem, StoreFileMessagesGiveTheReasonInWords) {
  QTemporaryDir dir;
  const QString path = dir.filePath("none/SS20240501_A01.txt");
  QString error;
  EXPECT_FALSE(WriteStoreFile(path, {"x"}, &error));
  EXPECT_TRUE(error.contains(": 資料夾不存在 (系統訊息: ")) << error.toStdString();
  QStringList lines;
  EXPECT_FALSE(ReadStoreFile(dir.filePath("none.txt"), lines, &error));
  EXPECT_TRUE(error.startsWith("無法讀取檔案 " + dir.filePath("none.txt") + ": 檔案不存在 (系統訊息: "))
      << error.toStdString();
}

}  // namespace
