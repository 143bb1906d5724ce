// Captions and status lines the keypads take from their heading.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>
#include <memory>

#include "common/status_line.h"
#include "dialogs/frm_a_num_key.h"
#include "dialogs/frm_input.h"
#include "dialogs/frm_num_key.h"
#include "modal_driver.h"

namespace {

// One row of the caption table: how to build the keypad, how to open it with the default "D1", and
// the window title and status-line text expected while it shows.
struct CaptionCase {
  const char* name;
  std::function<std::unique_ptr<QDialog>()> make;
  std::function<bool(QDialog*, QString&)> open;  // opens with the default "D1"
  QString caption;
  QString status;
};

template <class W>
std::function<std::unique_ptr<QDialog>()> Make() {
  return [] { return std::make_unique<W>(); };
}

// Each opener wraps one keypad method behind a single signature so that one test body can drive
// all three keypad classes. The static_cast only holds because every row pairs an opener with a
// make that builds the same class.
std::function<bool(QDialog*, QString&)> NumShowInput() {
  return [](QDialog* d, QString& out) {
    return static_cast<frmNumKey*>(d)->ShowInput(out, QStringLiteral("D1"));
  };
}
// The heading is captured by value because the table is built once and outlives the argument.
std::function<bool(QDialog*, QString&)> NumShowInput2(const QString& head) {
  return [head](QDialog* d, QString& out) {
    return static_cast<frmNumKey*>(d)->ShowInput2(out, head, QStringLiteral("D1"));
  };
}
std::function<bool(QDialog*, QString&)> ANumShowInput2(const QString& head) {
  return [head](QDialog* d, QString& out) {
    return static_cast<frmANumKey*>(d)->ShowInput2(out, head, QStringLiteral("D1"));
  };
}
std::function<bool(QDialog*, QString&)> InputShowInput(const QString& head) {
  return [head](QDialog* d, QString& out) {
    return static_cast<frmInput*>(d)->ShowInput(out, head, QStringLiteral("D1"));
  };
}

class KeypadCaption : public ::testing::TestWithParam<CaptionCase> {};

// Every check runs inside the keypad's own event loop while it is open. The steps then leave
// through "離開", so the open call has to return false.
TEST_P(KeypadCaption, CaptionStatusAndDefault) {
  const CaptionCase& c = GetParam();
  auto window = c.make();
  QString out;
  // The handle must be created before the open call because that call blocks until the window
  // closes. It is kept until the test body ends.
  auto steps = WhenModal(window.get(), [&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), c.caption);
    auto* status = w->findChild<StatusLine*>(QStringLiteral("elaMsg"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), c.status);
    auto* disp = w->findChild<QLineEdit*>(QStringLiteral("txtDisp"));
    ASSERT_NE(disp, nullptr);
    EXPECT_EQ(disp->text(), QStringLiteral("D1"));
    ClickCaption(w, QStringLiteral("離開"));
  });
  EXPECT_FALSE(c.open(window.get(), out));
}

const QString kHead = QStringLiteral("輸入當日可售數量");

// The rows pin down the heading rule. With a heading, every keypad uses it for both title and
// status. With an empty heading, frmNumKey::ShowInput2 puts its default caption in both places,
// while frmANumKey and frmInput keep their own default title and leave the status empty.
INSTANTIATE_TEST_SUITE_P(
    Headings, KeypadCaption,
    ::testing::Values(
        CaptionCase{"NumShowInput", Make<frmNumKey>(), NumShowInput(), "數字輸入視窗",
                    "請輸入數字.."},
        CaptionCase{"NumShowInput2Heading", Make<frmNumKey>(), NumShowInput2(kHead), kHead, kHead},
        CaptionCase{"NumShowInput2NoHeading", Make<frmNumKey>(), NumShowInput2(QString()),
                    "數字輸入視窗", "數字輸入視窗"},
        CaptionCase{"ANumHeading", Make<frmANumKey>(), ANumShowInput2(kHead), kHead, kHead},
        CaptionCase{"ANumNoHeading", Make<frmANumKey>(), ANumShowInput2(QString()),
                    "英文數字輸入視窗", ""},
        CaptionCase{"InputHeading", Make<frmInput>(), InputShowInput(QStringLiteral("請輸入代碼")),
                    "請輸入代碼", "請輸入代碼"},
        CaptionCase{"InputNoHeading", Make<frmInput>(), InputShowInput(QString()),
                    "文數字輸入視窗", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A heading given after an empty one replaces the default caption again, and back.
TEST(KeypadCaption, HeadingDoesNotStick) {
  // A single pad is opened twice, so the second check sees whatever the first opening left behind.
  frmNumKey pad;
  QString out;
  {
    // The inner scope ends this handle before the second one is made, so its destructor checks
    // that the first opening really showed.
    auto steps = WhenModal(&pad, [](QWidget* w) { ClickCaption(w, QStringLiteral("離開")); });
    pad.ShowInput2(out, kHead);
  }
  // The second opening uses ShowInput with no heading, and it must be back to the default title
  // and the "請輸入數字.." status.
  auto steps = WhenModal(&pad, [](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("數字輸入視窗"));
    EXPECT_EQ(w->findChild<StatusLine*>(QStringLiteral("elaMsg"))->text(),
              QStringLiteral("請輸入數字.."));
    ClickCaption(w, QStringLiteral("離開"));
  });
  pad.ShowInput(out);
}

}  // namespace
