// The self-closing message window: ticks, beeps and the ways it closes early.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "dialogs/frm_msg.h"
#include "modal_driver.h"
#include "support/test_env.h"

namespace {

struct TickCase {
  const char* name;
  int seconds;
  // Here this is max(seconds, 1): 0 seconds still closes only at the first tick.
  int closingTick;  // the tick at which the window closes
  // In the cases this is one less than the closing tick (3 → 2, 20 → 19), i.e. a beep on every
  // tick but the closing one.
  int beeps;        // beeps heard until then
};

class FrmMsgTicks : public ::testing::TestWithParam<TickCase> {};

// Ticks are counted, not timed: the steps stop the timer and tick by hand.
TEST_P(FrmMsgTicks, ClosesAtTheCount) {
  const TickCase& c = GetParam();
  frmMsg msg;
  auto steps = WhenModal(&msg, [&](QWidget*) {
    // With the real timer stopped, only the hand-made calls advance the count, so tickCount can be
    // compared exactly.
    msg.timer()->stop();
    for (int tick = 1; tick < c.closingTick; ++tick) {
      msg.Timer1_Timer();
      ASSERT_TRUE(msg.isVisible()) << "closed at tick " << tick;
    }
    msg.Timer1_Timer();
    EXPECT_FALSE(msg.isVisible());
  });
  // SHOWMSG returns once the window has closed, so the counters are read after the steps have run.
  msg.SHOWMSG(QStringLiteral("已存檔"), c.seconds);
  EXPECT_EQ(msg.tickCount(), c.closingTick);
  EXPECT_EQ(msg.beepCount(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(Seconds, FrmMsgTicks,
                         ::testing::Values(TickCase{"OneSecond", 1, 1, 0},
                                           TickCase{"Default", 3, 3, 2},
                                           TickCase{"Twenty", 20, 20, 19},
                                           TickCase{"ZeroClosesAtFirstTick", 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrmMsg, DefaultIsThreeSecondsOnAOneSecondTimer) {
  frmMsg msg;
  auto steps = WhenModal(&msg, [&](QWidget*) {
    EXPECT_TRUE(msg.timer()->isActive());
    // SHOWMSG without seconds uses 3, on a timer firing every 1000 ms.
    EXPECT_EQ(msg.timer()->interval(), 1000);
    msg.timer()->stop();
    // The loop stops once the window is hidden, so no tick is sent after it closes.
    for (int i = 0; i < 3 && msg.isVisible(); ++i) msg.Timer1_Timer();
  });
  msg.SHOWMSG(QStringLiteral("x"));
  EXPECT_EQ(msg.tickCount(), 3);
  // Closing also stops the timer.
  EXPECT_FALSE(msg.timer()->isActive());
}

// A second call starts its count again.
TEST(FrmMsg, EachCallCountsAfresh) {
  frmMsg msg;
  for (int round = 0; round < 2; ++round) {
    auto steps = WhenModal(&msg, [&](QWidget*) {
      msg.timer()->stop();
      msg.Timer1_Timer();
      msg.Timer1_Timer();
    });
    // The same window is reused; each call restarts the count, so every round shows 2 ticks and 1
    // beep rather than running totals.
    msg.SHOWMSG(QStringLiteral("x"), 2);
    EXPECT_EQ(msg.tickCount(), 2);
    EXPECT_EQ(msg.beepCount(), 1);
  }
}

struct EarlyCloseCase {
  const char* name;
  // Any user input that should close the window before the timer acts.
  std::function<void(frmMsg&)> act;
};

class FrmMsgEarlyClose : public ::testing::TestWithParam<EarlyCloseCase> {};

TEST_P(FrmMsgEarlyClose, ClosesBeforeAnyTick) {
  frmMsg msg;
  auto steps = WhenModal(&msg, [&](QWidget*) {
    msg.timer()->stop();
    GetParam().act(msg);
    EXPECT_FALSE(msg.isVisible());
  });
  // Twenty seconds, so only the input can close the window; tickCount stays 0.
  msg.SHOWMSG(QStringLiteral("請選擇一列"), 20);
  EXPECT_EQ(msg.tickCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FrmMsgEarlyClose,
    ::testing::Values(
        EarlyCloseCase{"KeyOnMessage",
                       [](frmMsg& m) {
                         // A typed key on the read-only message box closes the window just as a
                         // key on the window itself does.
                         PressKey(m.findChild<QPlainTextEdit*>(QStringLiteral("txtMsg")),
                                  Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                       }},
        EarlyCloseCase{"KeyOnWindow", [](frmMsg& m) { PressKey(&m, Qt::Key_Space); }},
        EarlyCloseCase{"ClickOnMessage",
                       [](frmMsg& m) {
                         auto* box = m.findChild<QPlainTextEdit*>(QStringLiteral("txtMsg"));
                         ClickAt(box->viewport(), QPoint(5, 5));
                       }},
        EarlyCloseCase{"ClickOnFrame", [](frmMsg& m) { ClickAt(&m, QPoint(2, 2)); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrmMsg, ShowsMessageAndCustomerName) {
  TempProgramDir dir;
  // The customer name is set before construction, which is when the label takes it.
  App().CustName = QStringLiteral("好味餐廳");
  frmMsg msg;
  EXPECT_EQ(msg.findChild<QLabel*>(QStringLiteral("lblCustName"))->text(),
            QStringLiteral("好味餐廳"));
  EXPECT_FALSE(msg.findChild<QLabel*>(QStringLiteral("lblMsg"))->text().isEmpty());
  auto* box = msg.findChild<QPlainTextEdit*>(QStringLiteral("txtMsg"));
  EXPECT_TRUE(box->isReadOnly());
  // The box is empty until SHOWMSG fills it; the newline is kept, so the text shows two lines.
  EXPECT_TRUE(box->toPlainText().isEmpty());
  auto steps = WhenModal(&msg, [&](QWidget* w) {
    EXPECT_EQ(box->toPlainText(), QStringLiteral("第一行\n第二行"));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    msg.timer()->stop();
    // With one second, a single tick closes the window.
    msg.Timer1_Timer();
  });
  msg.SHOWMSG(QStringLiteral("第一行\n第二行"), 1);
}

}  // namespace
