// frmSelect: the record-set list with 確定 and 取消, single and multi-row selection.
#include <QDialog>

#include "common/flexgrid.h"
#include "dialogs/frm_select.h"
#include "pick_player.h"
#include "picker_db.h"

namespace {

class SelectTest : public PickerDbTest {
 protected:
  // The three menu types, ordered by TypeNo. Under one header row, row 1 is type 1.
  RecordSet types() {
    return db->conn().query(
        QStringLiteral("Select TypeNo, TypeName From MENUTYPE Order By TypeNo"));
  }
  frmSelect w;
};

TEST_F(SelectTest, EmptyRecordSetGivesFalseWithoutShowingTheWindow) {
  PlayPicker play;
  RecordSet none = db->conn().query(QStringLiteral("Select TypeNo From MENUTYPE Where 1 = 0"));
  EXPECT_FALSE(w.PickRST(none));
  EXPECT_EQ(play.shown(), 0);
}

TEST_F(SelectTest, EmptyRecordSetAfterAListGivesFalseWithoutShowingTheOldList) {
  // The window lives on between calls, with the list of the last one and its marks.
  w.fgCode->setSelectionMode(FlexGrid::SelectionMode::ListBox);
  PlayPicker play([&](QDialog*) {
    ClickCell(w.fgCode, 2);
    PressKey(w.fgCode, Qt::Key_Return);
  });
  ASSERT_TRUE(w.PickRST(types()));
  ASSERT_EQ(play.shown(), 1);
  RecordSet none = db->conn().query(QStringLiteral("Select TypeNo From MENUTYPE Where 1 = 0"));
  EXPECT_FALSE(w.PickRST(none));
  EXPECT_EQ(play.shown(), 1);
  // Nothing of the earlier list passes for a choice of this call.
  EXPECT_EQ(w.fgCode->rows(), w.fgCode->fixedRows());
  EXPECT_TRUE(w.fgCode->selectedRows().empty());
}

TEST_F(SelectTest, OkOnACurrentRowFillsTheFields) {
  PlayPicker play([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("輔助輸入視窗"));
    // Compared in lower case, so the check holds whatever case the database returns the field name
    // in.
    EXPECT_EQ(w.fgCode->colCaption(0).toLower(), QStringLiteral("typeno"))
        << "the header takes the field names";
    ClickCell(w.fgCode, 2);
    EXPECT_TRUE(d->isVisible()) << "a click alone does not close the window";
    ClickButton(d, QStringLiteral("確定"));
  });
  EXPECT_TRUE(w.PickRST(types()));
  EXPECT_EQ(w.PickCode, QStringLiteral("2"));
  EXPECT_EQ(w.PickDscp, QStringLiteral("麵類"));
}

TEST_F(SelectTest, HeaderTitleAndSingleButton) {
  PlayPicker play([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("選擇要更新的類別"));
    EXPECT_EQ(w.fgCode->colCaption(0), QStringLiteral("編號"));
    EXPECT_EQ(w.fgCode->colCaption(1), QStringLiteral("類別名稱"));
    EXPECT_FALSE(HasVisibleButton(d, QStringLiteral("確定")));
    EXPECT_TRUE(HasVisibleButton(d, QStringLiteral("取消")));
    ClickButton(d, QStringLiteral("取消"));
  });
  play.then([&](QDialog* d) {
    EXPECT_TRUE(HasVisibleButton(d, QStringLiteral("確定")));
    ClickButton(d, QStringLiteral("取消"));
  });
  // The header splits on | into the two captions. The final true hides 確定. The call after it, with
  // defaults, shows 確定 again.
  EXPECT_FALSE(w.PickRST(types(), QStringLiteral("編號|類別名稱"),
                         QStringLiteral("選擇要更新的類別"), true));
  EXPECT_FALSE(w.PickRST(types()));
}

TEST_F(SelectTest, OkWithoutACurrentRowAsksForOneAndStaysOpen) {
  PlayPicker play([&](QDialog* d) {
    // With no current row, 確定 asks for one through a message box and keeps the window open.
    w.fgCode->setRow(-1);
    ClickButton(d, QStringLiteral("確定"));
    EXPECT_TRUE(d->isVisible());
    ASSERT_FALSE(prompts.asked.isEmpty());
    EXPECT_EQ(prompts.asked.back().kind, PromptKind::MessageBox);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("請選擇一筆資料"));
    ClickButton(d, QStringLiteral("取消"));
  });
  w.PickDscp = QStringLiteral("earlier");
  // Cancelling clears both fields, including the PickDscp set before the call.
  EXPECT_FALSE(w.PickRST(types()));
  EXPECT_EQ(w.PickCode, QString());
  EXPECT_EQ(w.PickDscp, QString());
}

TEST_F(SelectTest, KeysClosingTheWindow) {
  struct Case {
    const char* name;
    int key;
    bool result;
  };
  // Enter and Space close the window with a choice. Esc closes it without one.
  const std::vector<Case> cases = {
      {"Enter", Qt::Key_Return, true},
      {"Space", Qt::Key_Space, true},
      {"Esc", Qt::Key_Escape, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayPicker play([&](QDialog* d) {
      w.fgCode->setRow(2);
      PressKey(w.fgCode, c.key);
      EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(w.PickRST(types()), c.result);
    // Enter and Space close with a choice but leave the fields unfilled.
    EXPECT_EQ(w.PickCode, QString());
    // Row 2 is still current after the window closes.
    EXPECT_EQ(w.fgCode->row(), 2);
  }
}

TEST_F(SelectTest, MultiRowSelectionLeavesTheMarkedRows) {
  w.fgCode->setSelectionMode(FlexGrid::SelectionMode::ListBox);
  PlayPicker play([&](QDialog*) {
    ClickCell(w.fgCode, 1);
    ClickCell(w.fgCode, 3, 0, Qt::ControlModifier);
    PressKey(w.fgCode, Qt::Key_Return);
  });
  ASSERT_TRUE(w.PickRST(types()));
  // Rows 1 and 3 stay marked, in row order.
  EXPECT_EQ(w.fgCode->selectedRows(), (std::vector<int>{1, 3}));
}

}  // namespace
