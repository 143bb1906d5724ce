// The edit trail of categories and items: application-log row and run-log line.
#include <gtest/gtest.h>

#include "common/flexgrid.h"
#include "db/edit_log.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// A grid with two data rows; row 2 is current.
void FillGrid(FlexGrid& fg) {
  // The format string names four columns; three rows give the heading row 0 plus data rows 1 and
  // 2, which the loop fills.
  fg.setFormatString("序號|類別|項次|項目名稱");
  fg.setRows(3);
  const QStringList row1{"7", "5", "1", "白飯"};
  const QStringList row2{"8", "12", "3", "滷肉飯"};
  for (int c = 0; c < 4; ++c) {
    fg.setTextMatrix(1, c, row1[c]);
    fg.setTextMatrix(2, c, row2[c]);
  }
  // Row 2 is current, so every logged position must read 類別:12 and 項次:3 from row 2, never 5 and 1
  // from row 1.
  fg.setRow(2);
}

class EditItemLogTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    db_ = std::make_unique<TestDb>(GetParam());
    ASSERT_TRUE(db_->ok()) << db_->error().toStdString();
    App().UserID = "mary";
  }
  void TearDown() override { db_.reset(); }

  TempProgramDir dir_;
  ScriptedPrompts prompts_;
  std::unique_ptr<TestDb> db_;
};

TEST_P(EditItemLogTest, LogsThePositionOfTheCurrentRow) {
  // EditItemLog logs only the category of the current row, while EditItemLogItem adds its item
  // number. The apostrophe in O'Neil checks quoting, and the empty detail checks trimming.
  const struct {
    bool itemForm;
    QString action, detail, position;
  } cases[] = {
      {false, "修改", "價格標示: 小->中", "類別:12"},
      {true, "刪除", "滷肉飯 O'Neil", "類別:12 項次:3"},
      {true, "新增", "", "類別:12 項次:3"},
  };
  for (const auto& c : cases) {
    FlexGrid fg;
    FillGrid(fg);
    if (c.itemForm)
      EditItemLogItem(&fg, c.action, c.detail);
    else
      EditItemLog(&fg, c.action, c.detail);
    // Sorting by RNo descending puts the newest entry first, which is the one written in this pass
    // of the loop.
    RecordSet rs = db_->conn().query(
        "SELECT UserID, ProgID, ActionID, LogMsg FROM xxAPLOG ORDER BY RNo DESC");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.text(0), "mary");
    EXPECT_EQ(rs.text(1), "ZRX0103");
    EXPECT_EQ(rs.text(2), c.action);
    // With an empty detail the text "類別:12 項次:3. " is stored trimmed, as "類別:12 項次:3".
    EXPECT_EQ(rs.text(3), (c.position + ". " + c.detail).trimmed());  // stored through QuoteStr
    // The run-log line is not trimmed: it still ends in ". " plus the detail and CRLF when the
    // detail is empty.
    EXPECT_TRUE(dir_.readLog().endsWith(" => 人員:mary. " + c.action + ". " + c.position + ". " +
                                        c.detail + "\r\n"));
  }
  // None of these calls may raise a prompt.
  EXPECT_TRUE(prompts_.asked.isEmpty());
}

TEST_P(EditItemLogTest, MissingGridIsLoggedUnderTheWindowRoutine) {
  // Without a grid both functions report under the same routine name, fmZRX0103_EditItemLog, and
  // write no application-log row.
  EditItemLog(nullptr, "修改", "x");
  EditItemLogItem(nullptr, "修改", "x");
  ASSERT_EQ(prompts_.asked.size(), 2);
  for (const PromptRequest& r : prompts_.asked)
    EXPECT_TRUE(r.text.startsWith("處理程序: (fmZRX0103_EditItemLog)"));
  EXPECT_EQ(db_->count("SELECT count(*) FROM xxAPLOG"), 0);
}

INSTANTIATE_TEST_SUITE_P(Frame, EditItemLogTest, BothBackends, BackendParamName);

}  // namespace
