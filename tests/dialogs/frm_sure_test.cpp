// The message and confirmation window: what it shows, its buttons, list, size and answers.
#include <gtest/gtest.h>

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <optional>

#include "common/flexgrid.h"
#include "dialogs/frm_sure.h"
#include "modal_driver.h"
#include "record_sets.h"

namespace {

// The second store's name is null, and the list shows it as empty text.
RecordSet TwoStores() {
  return MakeRecordSet({QStringLiteral("StoreID"), QStringLiteral("StoreName")},
                       {{QStringLiteral("S001"), QStringLiteral("台北店")},
                        {QStringLiteral("S002"), QVariant()}});
}

// A field but no records; such a set hides the list area.
RecordSet NoRecords() { return MakeRecordSet({QStringLiteral("StoreID")}, {}); }

QWidget* Child(QWidget* w, const char* name) {
  return w->findChild<QWidget*>(QString::fromLatin1(name));
}

// Selects the record set, if any, that a case passes to SHOWMSG.
enum class List { None, TwoStores, NoRecords };

struct ShowCase {
  const char* name;
  QString msg;
  List list;
  bool msgShown;
  bool listShown;
};

class FrmSureAreas : public ::testing::TestWithParam<ShowCase> {};

TEST_P(FrmSureAreas, MessageAndListShownWhenTheyHoldSomething) {
  const ShowCase& c = GetParam();
  frmSure sure;
  std::optional<RecordSet> rs;
  if (c.list == List::TwoStores) rs = TwoStores();
  if (c.list == List::NoRecords) rs = NoRecords();
  auto steps = WhenModal(&sure, [&](QWidget* w) {
    // A message of only spaces and a tab counts as empty, so elaMsg is hidden.
    EXPECT_EQ(!Child(w, "elaMsg")->isHidden(), c.msgShown);
    EXPECT_EQ(!Child(w, "elaList")->isHidden(), c.listShown);
    ClickCaption(w, QStringLiteral("確定"));
  });
  // Passes the optional's set, or null for no list.
  sure.SHOWMSG(c.msg, QStringLiteral("訊息視窗"), QStringLiteral("N"), rs ? &*rs : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, FrmSureAreas,
    ::testing::Values(ShowCase{"MessageOnly", "資料已存檔", List::None, true, false},
                      ShowCase{"EmptyMessageWithList", "", List::TwoStores, false, true},
                      ShowCase{"BlankMessageWithList", "  \t ", List::TwoStores, false, true},
                      ShowCase{"MessageAndList", "以下分店未設定", List::TwoStores, true, true},
                      ShowCase{"RecordSetWithoutRecords", "沒有資料", List::NoRecords, true,
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ButtonCase {
  const char* name;
  QString pvReturn;
  bool cancelShown;
};

class FrmSureButtons : public ::testing::TestWithParam<ButtonCase> {};

// "N" (any case) shows OK alone in the middle of the bar; otherwise both buttons with three
// equal gaps: OK at (bar - OK - cancel) / 3, cancel at twice that plus OK's width.
TEST_P(FrmSureButtons, Placement) {
  const ButtonCase& c = GetParam();
  frmSure sure;
  auto steps = WhenModal(&sure, [&](QWidget* w) {
    auto* ok = w->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    auto* cancel = w->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->text(), QStringLiteral("存檔"));
    EXPECT_EQ(cancel->text(), QStringLiteral("放棄"));
    EXPECT_EQ(!cancel->isHidden(), c.cancelShown);
    const int bar = ok->parentWidget()->width();
    EXPECT_GT(bar, ok->width() + cancel->width());
    if (c.cancelShown) {
      // Worked example: bar 300, OK 80, cancel 80 gives gap (300 - 160) / 3 = 46, OK at 46 and
      // cancel at 172. That leaves 48 on the right, 2 more than gap, because integer division
      // drops the remainder; hence the check allows up to 2.
      const int gap = (bar - ok->width() - cancel->width()) / 3;
      EXPECT_EQ(ok->x(), gap);
      EXPECT_EQ(cancel->x(), gap * 2 + ok->width());
      EXPECT_LE(bar - (cancel->x() + cancel->width()) - gap, 2);
    } else {
      // OK alone is centred: (bar - OK width) / 2.
      EXPECT_EQ(ok->x(), (bar - ok->width()) / 2);
    }
    ok->click();
  });
  // Clicking OK returns true whatever pvReturn is; the two button captions come from the last two
  // string arguments.
  EXPECT_TRUE(sure.SHOWMSG(QStringLiteral("存檔嗎?"), QStringLiteral("訊息視窗"), c.pvReturn,
                           nullptr, QStringLiteral("存檔"), QStringLiteral("放棄")));
}

INSTANTIATE_TEST_SUITE_P(Returns, FrmSureButtons,
                         ::testing::Values(ButtonCase{"UpperN", "N", false},
                                           ButtonCase{"LowerN", "n", false},
                                           ButtonCase{"Y", "Y", true},
                                           ButtonCase{"LowerY", "y", true},
                                           ButtonCase{"Empty", "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AnswerCase {
  const char* name;
  std::function<void(QWidget*)> act;
  bool answer;
};

class FrmSureAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(FrmSureAnswer, Result) {
  frmSure sure;
  // An earlier OK must not carry over into a later answer.
  {
    auto steps = WhenModal(&sure, [](QWidget* w) { ClickCaption(w, QStringLiteral("確定")); });
    ASSERT_TRUE(sure.SHOWMSG(QStringLiteral("一")));
  }
  auto steps = WhenModal(&sure, GetParam().act);
  // With only a message the defaults give 確定 and 取消. The close box and Esc both count as a
  // refusal, and the window is hidden afterwards in each case.
  EXPECT_EQ(sure.SHOWMSG(QStringLiteral("二")), GetParam().answer);
  EXPECT_FALSE(sure.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FrmSureAnswer,
    ::testing::Values(AnswerCase{"Ok", [](QWidget* w) { ClickCaption(w, "確定"); }, true},
                      AnswerCase{"Cancel", [](QWidget* w) { ClickCaption(w, "取消"); }, false},
                      AnswerCase{"CloseBox", [](QWidget* w) { w->close(); }, false},
                      AnswerCase{"Esc", [](QWidget* w) { PressKey(w, Qt::Key_Escape); },
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// The grid is transposed: one row per field, one column per record, and the field names in a
// single fixed column.
TEST(FrmSure, ListShowsOneRowPerFieldAndOneColumnPerRecord) {
  frmSure sure;
  const RecordSet rs = TwoStores();
  auto steps = WhenModal(&sure, [](QWidget* w) {
    auto* fg = w->findChild<FlexGrid*>(QStringLiteral("fgList"));
    ASSERT_NE(fg, nullptr);
    EXPECT_EQ(fg->parentWidget()->objectName(), QStringLiteral("elaList"));
    ASSERT_EQ(fg->rows(), 2);
    ASSERT_EQ(fg->cols(), 3);
    EXPECT_EQ(fg->fixedCols(), 1);
    const QStringList expected[2] = {{"StoreID", "S001", "S002"}, {"StoreName", "台北店", ""}};
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c) EXPECT_EQ(fg->textMatrix(r, c), expected[r][c]) << r << c;
    // Record columns are left aligned; the fixed name column is not checked.
    for (int c = 1; c < 3; ++c) EXPECT_TRUE(fg->colAlignment(c) & Qt::AlignLeft) << c;
    ClickCaption(w, QStringLiteral("確定"));
  });
  // An empty message with a list shows the list area alone.
  sure.SHOWMSG(QString(), QStringLiteral("訊息視窗"), QStringLiteral("N"), &rs);
}

// A list shown by one call is not shown again by a call without a record set.
TEST(FrmSure, ListDoesNotCarryOver) {
  frmSure sure;
  const RecordSet rs = TwoStores();
  {
    auto steps = WhenModal(&sure, [](QWidget* w) { ClickCaption(w, QStringLiteral("確定")); });
    sure.SHOWMSG(QString(), QStringLiteral("訊息視窗"), QStringLiteral("N"), &rs);
  }
  auto steps = WhenModal(&sure, [](QWidget* w) {
    EXPECT_TRUE(Child(w, "elaList")->isHidden());
    // The grid is emptied to zero rows, not merely hidden.
    EXPECT_EQ(w->findChild<FlexGrid*>(QStringLiteral("fgList"))->rows(), 0);
    ClickCaption(w, QStringLiteral("確定"));
  });
  sure.SHOWMSG(QStringLiteral("完成"), QStringLiteral("訊息視窗"), QStringLiteral("N"));
}

struct SizeCase {
  const char* name;
  bool shortSize;
  List list;
  int heightTwips;
};

class FrmSureSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FrmSureSize, HeightAndCentred) {
  const SizeCase& c = GetParam();
  frmSure sure;
  std::optional<RecordSet> rs;
  if (c.list == List::TwoStores) rs = TwoStores();
  if (c.list == List::NoRecords) rs = NoRecords();
  auto steps = WhenModal(&sure, [&](QWidget* w) {
    // Only a short call without any record set gets 4200 twips; a record set, even one without
    // records, keeps the full 5910.
    EXPECT_EQ(w->height(), TwipsToPixels(c.heightTwips));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window is centred horizontally on the primary screen's available area, within 2 pixels.
    EXPECT_NEAR(w->frameGeometry().center().x(), screen.center().x(), 2);
    ClickCaption(w, QStringLiteral("確定"));
  });
  sure.SHOWMSG(QStringLiteral("訊息"), QStringLiteral("訊息視窗"), QStringLiteral("N"),
               rs ? &*rs : nullptr, QStringLiteral("確定"), QStringLiteral("取消"), c.shortSize);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FrmSureSize,
                         ::testing::Values(SizeCase{"ShortWithoutList", true, List::None, 4200},
                                           SizeCase{"Normal", false, List::None, 5910},
                                           SizeCase{"ShortWithList", true, List::TwoStores, 5910},
                                           SizeCase{"ShortWithFieldRowsOnly", true,
                                                    List::NoRecords, 5910}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrmSure, TitleAndMessage) {
  frmSure sure;
  auto steps = WhenModal(&sure, [](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("刪除確認"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("elaMsg"))->text(),
              QStringLiteral("確定刪除?\n類別 12"));
    ClickCaption(w, QStringLiteral("取消"));
  });
  // Without a return flag the cancel button is shown, and clicking 取消 makes SHOWMSG return false.
  EXPECT_FALSE(sure.SHOWMSG(QStringLiteral("確定刪除?\n類別 12"), QStringLiteral("刪除確認")));
}

// The record set handed in is read from a copy: the caller's set is not moved.
TEST(FrmSure, RecordSetIsNotMoved) {
  frmSure sure;
  RecordSet rs = TwoStores();
  sure.PickRST(rs);
  EXPECT_FALSE(rs.eof());
  // After PickRST the caller's set still sits on its first record, S001.
  EXPECT_EQ(rs.text(0), QStringLiteral("S001"));
}

}  // namespace
