// The error record in ErrFile and the warning box of the error loggers.
#include <gtest/gtest.h>

#include <QFile>

#include "common/err.h"
#include "common/errlog.h"
#include "common/version.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

TEST(ErrorRecord, HasTheSixLinesByteForByte) {
  // The stamp is yy/MM/dd, HH:mm:ss. A code that is not negative gets one leading space (" 5", "
  // 0"); a negative code has its minus sign in that place.
  const struct {
    QDateTime when;
    long number;
    QString stamp;
    QString code;
  } cases[] = {
      {QDateTime(QDate(2005, 3, 7), QTime(14, 5, 9)), 5, "05/03/07, 14:05:09", " 5"},
      {QDateTime(QDate(2024, 12, 31), QTime(0, 0, 0)), 0, "24/12/31, 00:00:00", " 0"},
      {QDateTime(QDate(2010, 1, 2), QTime(23, 59, 59)), -2147217900, "10/01/02, 23:59:59",
       "-2147217900"},
  };
  for (const auto& c : cases) {
    // There are six lines, each ending in CRLF: stamp with version tag, routine, code, the "訊息: "
    // label, the message indented by five spaces, and an empty line.
    const QString expected = "**記錄時間 - " + c.stamp + " " + VersionTag() + "\r\n" +
                             "處理程序: (fmZRX0103_cmdX_Click)\r\n" +
                             "執行錯誤, 代碼: " + c.code + "\r\n" + "訊息: \r\n" +
                             "     Division by zero\r\n" + "\r\n";
    EXPECT_EQ(ErrorRecord("fmZRX0103_cmdX_Click", c.number, "Division by zero", c.when), expected);
  }
}

TEST(LogError, AppendsTheRecordAndShowsLinesTwoToSixInAWarningBox) {
  TempProgramDir dir;
  ScriptedPrompts prompts;
  // SetErr sets the error number and text that the next LogError records, since LogError itself
  // takes only the routine name.
  SetErr(13, "Type mismatch");
  LogError("InitForm");
  SetErr(-1, "Second");
  LogError("Form_Load");

  const QString err = dir.readErr();
  // Both records are present, so each call appends to ErrFile rather than overwriting it.
  EXPECT_EQ(err.count("**記錄時間 - "), 2);
  EXPECT_TRUE(err.contains(ErrorRecordBody("InitForm", 13, "Type mismatch")));
  // ErrorRecordBody takes no time, so the comparison leaves out the clock-dependent stamp line.
  EXPECT_TRUE(err.endsWith(ErrorRecordBody("Form_Load", -1, "Second")));

  ASSERT_EQ(prompts.asked.size(), 2);
  const PromptRequest& box = prompts.asked[0];
  EXPECT_EQ(box.kind, PromptKind::MessageBox);
  EXPECT_EQ(box.icon, MsgIcon::Warning);
  EXPECT_EQ(box.title, "總部單品檔案設定");
  // The box shows lines two to six. "代碼: " followed by the padded " 13" gives two spaces before
  // the number.
  EXPECT_EQ(box.text, "處理程序: (InitForm)\r\n執行錯誤, 代碼:  13\r\n訊息: \r\n     Type mismatch\r\n\r\n");
}

TEST(LogError, UnwritableErrorFileStillShowsTheBox) {
  TempProgramDir dir;
  ScriptedPrompts prompts;
  // ErrFile points into a folder that does not exist, so the append fails; the box is still shown
  // and LogErrorAnswer returns true.
  App().ErrFile = dir.root() + "/no/such/folder/ZRX0103.ERR";
  SetErr(75, "Path/File access error");
  EXPECT_TRUE(LogErrorAnswer("PrintPreview"));
  ASSERT_EQ(prompts.asked.size(), 1);
  EXPECT_TRUE(prompts.asked[0].text.startsWith("處理程序: (PrintPreview)"));
}

TEST(LogErrorQuiet, WritesTheRecordOnly) {
  TempProgramDir dir;
  ScriptedPrompts prompts;
  SetErr(3021, "No current record");
  // The quiet variant writes the record but raises no prompt.
  LogErrorQuiet("getParamValue");
  EXPECT_TRUE(prompts.asked.isEmpty());
  const QString err = dir.readErr();
  EXPECT_TRUE(err.startsWith("**記錄時間 - "));
  EXPECT_TRUE(err.endsWith(ErrorRecordBody("getParamValue", 3021, "No current record")));
}

}  // namespace
