// frmPickF2: the code pick list with the public fields PickCode and PickDscp.
#include <QDialog>

#include "common/flexgrid.h"
#include "dialogs/frm_pick_f2.h"
#include "pick_player.h"
#include "picker_db.h"

namespace {

class PickF2Test : public PickerDbTest {
 protected:
  // The fixed department list a caller puts in before PickList.
  void fillDepartments() {
    // Puts in four tab-separated code and description rows, K1 to K4. With one header row, grid
    // row 3 is K3.
    w.fgCode->clearData();
    for (int k = 1; k <= 4; ++k) w.fgCode->addItem(QStringLiteral("K%1\tK%1部門").arg(k));
  }
  frmPickF2 w;
};

TEST_F(PickF2Test, PickListPicksByClickEnterOrSpace) {
  struct Case {
    const char* name;
    std::function<void(frmPickF2&)> pick;  // picks row 3
  };
  // Each case makes row 3 the picked row, either by a click or by Enter or Space on it as the
  // current row.
  const std::vector<Case> cases = {
      {"click", [](frmPickF2& f) { ClickCell(f.fgCode, 3); }},
      {"Enter",
       [](frmPickF2& f) {
         f.fgCode->setRow(3);
         PressKey(f.fgCode, Qt::Key_Return);
       }},
      {"Space",
       [](frmPickF2& f) {
         f.fgCode->setRow(3);
         PressKey(f.fgCode, Qt::Key_Space);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fillDepartments();
    PlayPicker play([&](QDialog* d) {
      EXPECT_EQ(d->windowTitle(), QStringLiteral("代碼輸入輔助視窗"));
      EXPECT_EQ(w.fgCode->colCaption(0), QStringLiteral("廚房部門"));
      EXPECT_EQ(w.fgCode->colCaption(1), QStringLiteral("說明"));
      c.pick(w);
      EXPECT_FALSE(d->isVisible());
    });
    // The argument becomes the caption of column 0. Column 1 keeps 說明.
    EXPECT_TRUE(w.PickList(QStringLiteral("廚房部門")));
    EXPECT_EQ(w.PickCode, QStringLiteral("K3"));
    EXPECT_EQ(w.PickDscp, QStringLiteral("K3部門"));
  }
}

TEST_F(PickF2Test, CancelEmptiesTheFieldsOfAnEarlierPick) {
  fillDepartments();
  w.PickCode = QStringLiteral("K1");
  w.PickDscp = QStringLiteral("K1部門");
  // Cancelling with 取消, or with Esc sent to the list itself rather than to the dialog, clears the
  // K1 pick made earlier.
  const std::vector<PlayPicker::Step> cancels = {
      [](QDialog* d) { ClickButton(d, QStringLiteral("取消")); },
      [](QDialog* d) { PressKey(d->findChild<FlexGrid*>(), Qt::Key_Escape); },
  };
  for (const auto& cancel : cancels) {
    PlayPicker play(cancel);
    EXPECT_FALSE(w.PickList());
    EXPECT_EQ(w.PickCode, QString());
    EXPECT_EQ(w.PickDscp, QString());
  }
}

TEST_F(PickF2Test, EnterWithoutACurrentRowPicksNothing) {
  fillDepartments();
  PlayPicker play([&](QDialog* d) {
    // With no current row, Enter picks nothing and the window stays open until 取消.
    w.fgCode->setRow(-1);
    PressKey(w.fgCode, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    ClickButton(d, QStringLiteral("取消"));
  });
  EXPECT_FALSE(w.PickList());
  EXPECT_EQ(w.PickCode, QString());
}

TEST_F(PickF2Test, PickRSTListsTheRecordsUnderCodeAndDescription) {
  RecordSet rs = db->conn().query(QStringLiteral("Select TypeNo, TypeName From MENUTYPE Order By TypeNo"));
  PlayPicker play([&](QDialog*) {
    EXPECT_EQ(w.fgCode->colCaption(0), QStringLiteral("代碼"));
    EXPECT_EQ(w.fgCode->colCaption(1), QStringLiteral("類型說明"));
    // Four rows are one header row plus the three menu types, so row 1 is type 1, 飯類.
    ASSERT_EQ(w.fgCode->rows(), 4);
    ClickCell(w.fgCode, 1);
  });
  // An empty first caption leaves the default 代碼 on column 0.
  EXPECT_TRUE(w.PickRST(rs, QString(), QStringLiteral("類型說明")));
  EXPECT_EQ(w.PickCode, QStringLiteral("1"));
  EXPECT_EQ(w.PickDscp, QStringLiteral("飯類"));
}

// The kept window still holds the list of the previous call: a set without rows or from a failed
// query must not show (and let the user pick from) that list.
TEST_F(PickF2Test, PickRSTWithNothingToListOpensNothing) {
  // The department list is filled first so that the window holds an old list these calls must
  // wipe.
  fillDepartments();
  RecordSet empty =
      db->conn().query(QStringLiteral("Select TypeNo, TypeName From MENUTYPE Where TypeNo = -1"));
  RecordSet failed = db->conn().query(QStringLiteral("Select TypeNo From NoSuchTable"));
  ASSERT_TRUE(failed.failed());
  PlayPicker play;
  w.PickCode = QStringLiteral("K1");
  EXPECT_FALSE(w.PickRST(empty));
  EXPECT_FALSE(w.PickRST(failed));
  EXPECT_EQ(play.shown(), 0);
  EXPECT_EQ(w.PickCode, QString());
  // Rows equal to fixedRows means no old department row is left.
  EXPECT_EQ(w.fgCode->rows(), w.fgCode->fixedRows());
  EXPECT_TRUE(dir.readErr().contains(QStringLiteral("處理程序: (fmCode_PickCode)")));
}

}  // namespace
