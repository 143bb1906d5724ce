// The pick questions answered by the program's real windows, shown modally and driven from
// their own event loop.
#include <QDialog>

#include "common/flexgrid.h"
#include "dialogs/pickers.h"
#include "dialogs/real_prompts.h"
#include "modal_timer.h"
#include "pick_player.h"
#include "picker_db.h"

namespace {

class RealPickersTest : public PickerDbTest {
 protected:
  // Saves the prompts in use before installing the real ones. previous_ stays null if SetUp stops
  // before this line, and TearDown then installs nothing.
  void SetUp() override {
    PickerDbTest::SetUp();
    previous_ = &::prompts();
    InstallRealPrompts();
  }
  void TearDown() override {
    if (previous_) installPrompts(previous_);
  }

  // Uses EXPECT_NE rather than ASSERT because gtest's ASSERT macros only work in functions that
  // return void.
  static FlexGrid* List(QWidget* w) {
    FlexGrid* fg = w->findChild<FlexGrid*>();
    EXPECT_NE(fg, nullptr);
    return fg;
  }

 private:
  Prompts* previous_ = nullptr;
};

TEST_F(RealPickersTest, CodeFromTheComboList) {
  QString code, dscp;
  DriveModal drive([](QWidget* w) {
    EXPECT_EQ(w->objectName(), QStringLiteral("frmCombo"));
    // Row 2 under the header row is type 2, 麵類.
    ClickCell(List(w), 2);
  });
  EXPECT_TRUE(PickCodeFromSql("Select TypeNo, TypeName From MENUTYPE Order By TypeNo", code,
                              &dscp));
  EXPECT_EQ(code, QStringLiteral("2"));
  EXPECT_EQ(dscp, QStringLiteral("麵類"));
}

TEST_F(RealPickersTest, CodeAndDescriptionFromAGivenList) {
  QString code, dscp;
  DriveModal drive([](QWidget* w) {
    EXPECT_EQ(w->objectName(), QStringLiteral("frmPickF2"));
    EXPECT_EQ(List(w)->colCaption(0), QStringLiteral("KDS顏色"));
    // The fifth entry has an empty code, so code comes back empty while dscp is 綠色.
    ClickCell(List(w), 5);
  });
  EXPECT_TRUE(PickCodeDscpFromList({"1\t紅色", "2\t藍色", "3\t黑色", "4\t白色", "\t綠色"}, code,
                                   dscp, "KDS顏色"));
  EXPECT_EQ(code, QString());
  EXPECT_EQ(dscp, QStringLiteral("綠色"));
}

TEST_F(RealPickersTest, CaptionsOfAnEarlierListDoNotStay) {
  QString code, dscp;
  {
    DriveModal drive([](QWidget* w) { ClickButton(w, QStringLiteral("取消")); });
    PickCodeDscpFromList({"1\t紅色"}, code, dscp, "KDS顏色", "顏色");
  }
  DriveModal drive([](QWidget* w) {
    // The second call gives no captions and must show the defaults, not KDS顏色 and 顏色 from the
    // cancelled call.
    EXPECT_EQ(List(w)->colCaption(0), QStringLiteral("代碼"));
    EXPECT_EQ(List(w)->colCaption(1), QStringLiteral("說明"));
    ClickCell(List(w), 1);
  });
  EXPECT_TRUE(PickCodeDscpFromList({"K1\tK1部門"}, code, dscp));
  EXPECT_EQ(code, QStringLiteral("K1"));
}

TEST_F(RealPickersTest, MarkedStoresInListOrder) {
  QStringList stores;
  DriveModal drive([](QWidget* w) {
    FlexGrid* fg = List(w);
    // S11 is marked before S02, yet the result lists S02 first, in list order.
    ClickCell(fg, fg->findRow("S11", 1, 1), 1);
    ClickCell(fg, fg->findRow("S02", 1, 1), 1);
    ClickButton(w, QStringLiteral("確定"));
  });
  EXPECT_TRUE(SelectStores(stores));
  EXPECT_EQ(stores, (QStringList{"S02", "S11"}));
}

TEST_F(RealPickersTest, OneStore) {
  QString zone, store;
  DriveModal drive([](QWidget* w) {
    FlexGrid* fg = List(w);
    // A single click picks the store and closes the window, without 確定.
    ClickCell(fg, fg->findRow("S12", 1, 1), 1);
  });
  EXPECT_TRUE(SelectOneStore(zone, store));
  EXPECT_EQ(zone, QStringLiteral("B"));
  EXPECT_EQ(store, QStringLiteral("S12"));
}

TEST_F(RealPickersTest, MarkedMenuItems) {
  QList<QPair<QString, QString>> items;
  DriveModal drive([](QWidget* w) {
    FlexGrid* fg = List(w);
    // Row 4 opens category 2, so that item row 5, 牛肉麵, can be seen and clicked.
    ClickCell(fg, 4);
    ClickCell(fg, 5, 2);
    ClickButton(w, QStringLiteral("確定"));
  });
  EXPECT_TRUE(SelectMenuItems(items));
  EXPECT_EQ(items, (QList<QPair<QString, QString>>{{"2", "牛肉麵"}}));
}

TEST_F(RealPickersTest, SeveralRowsOfTheSelectList) {
  QList<QStringList> rows;
  DriveModal drive([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("選擇要更新的類別"));
    FlexGrid* fg = List(w);
    ClickCell(fg, 1);
    // The Ctrl-click adds row 3 to the selection of row 1.
    ClickCell(fg, 3, 0, Qt::ControlModifier);
    ClickButton(w, QStringLiteral("確定"));
  });
  EXPECT_TRUE(SelectRows("Select TypeNo, TypeName From MENUTYPE Order By TypeNo", rows,
                         "編號|類別名稱", "選擇要更新的類別"));
  EXPECT_EQ(rows, (QList<QStringList>{{"1", "飯類"}, {"3", "飲料"}}));
}

TEST_F(RealPickersTest, FailingQueryOfARecordSetWindowIsLogged) {
  // The error box of the failed query is the only window that shows.
  QString value;
  DriveModal drive([](QWidget* w) {
    // Accepting the error box lets PickValue return false.
    if (auto* d = qobject_cast<QDialog*>(w)) d->accept();
  });
  EXPECT_FALSE(PickValue("select nothing from nowhere", value));
  EXPECT_TRUE(dir.readErr().contains(QStringLiteral("處理程序: (DispCode)")));
}

}  // namespace
