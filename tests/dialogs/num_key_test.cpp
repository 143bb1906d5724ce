// The numeric keypad: its buttons and keys, how it closes, and its captions.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "common/status_line.h"
#include "dialogs/frm_num_key.h"
#include "keypad_steps.h"
#include "modal_driver.h"

namespace {

// The steps run on the showing keypad, then "確定" confirms, and out must equal expected.
struct NumKeyCase {
  const char* name;
  QString start;  // the default shown
  std::vector<PadStep> steps;
  QString expected;  // the text confirmed
};

class NumKeyInput : public ::testing::TestWithParam<NumKeyCase> {};

TEST_P(NumKeyInput, DisplayAfterSteps) {
  const NumKeyCase& c = GetParam();
  frmNumKey pad;
  // The seed value shows that out is overwritten on confirm even when the expected result is
  // empty.
  QString out = QStringLiteral("untouched");
  auto steps = WhenModal(&pad, [&](QWidget* w) {
    RunPadSteps(w, c.steps);
    ClickCaption(w, QStringLiteral("確定"));
  });
  EXPECT_TRUE(pad.ShowInput(out, c.start));
  EXPECT_EQ(out, c.expected);
}

// Each row traces a display. For example, "DefaultThenDigit" starts at "7", the "5" button
// appends, and "75" is confirmed. Key steps go to whichever control has focus, while KeyOn steps
// go to the display, so a key is checked on both paths.
INSTANTIATE_TEST_SUITE_P(
    Keys, NumKeyInput,
    ::testing::Values(
        NumKeyCase{"DigitButtonsAppend", "", {Click("1"), Click("2"), Click("00")}, "1200"},
        NumKeyCase{"DefaultThenDigit", "7", {Click("5")}, "75"},
        NumKeyCase{"DotButtonAppends", "3", {Click(".")}, "3."},
        NumKeyCase{"BackButtonRemovesLast", "12", {ClickNamed("cmdBack")}, "1"},
        NumKeyCase{"BackButtonOnEmpty", "", {ClickNamed("cmdBack")}, ""},
        NumKeyCase{"ClearEmpties", "99", {Click("清除")}, ""},
        NumKeyCase{"DigitKeys",
                   "",
                   {KeyOn("txtDisp", Qt::Key_4, "4"), Key(Qt::Key_5, "5"),
                    Key(Qt::Key_6, "6", Qt::KeypadModifier)},
                   "456"},
        NumKeyCase{"LetterKeyDoesNothing",
                   "7",
                   {KeyOn("txtDisp", Qt::Key_N, "n"), Key(Qt::Key_N, "n")},
                   "7"},
        NumKeyCase{"MainKeyboardPoint", "1", {KeyOn("txtDisp", Qt::Key_Period, ".")}, "1."},
        NumKeyCase{"KeypadPoint", "1", {Key(Qt::Key_Period, ".", Qt::KeypadModifier)}, "1."},
        NumKeyCase{"BackspaceKey", "12", {Key(Qt::Key_Backspace)}, "1"},
        NumKeyCase{"BackspaceKeyOnEmpty", "", {Key(Qt::Key_Backspace)}, ""},
        NumKeyCase{"DeleteEmpties", "123", {KeyOn("txtDisp", Qt::Key_Delete)}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the steps alone must close the window; confirmed is the expected result of ShowInput.
struct CloseCase {
  const char* name;
  std::vector<PadStep> steps;
  bool confirmed;
};

class NumKeyClose : public ::testing::TestWithParam<CloseCase> {};

// Confirming gives the display text even when it is empty; leaving keeps the caller's text.
TEST_P(NumKeyClose, ResultAndOutput) {
  const CloseCase& c = GetParam();
  frmNumKey pad;
  QString out = QStringLiteral("before");
  auto steps = WhenModal(&pad, [&](QWidget* w) { RunPadSteps(w, c.steps); });
  // Opened with no default, so confirming writes an empty string into out.
  EXPECT_EQ(pad.ShowInput(out), c.confirmed);
  EXPECT_EQ(out, c.confirmed ? QString() : QStringLiteral("before"));
  // The pad must be hidden once ShowInput has returned.
  EXPECT_FALSE(pad.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, NumKeyClose,
    ::testing::Values(CloseCase{"OkButton", {Click("確定")}, true},
                      CloseCase{"EnterKey", {Key(Qt::Key_Return)}, true},
                      CloseCase{"KeypadEnterOnClear", {KeyOn("cmdClear", Qt::Key_Enter)}, true},
                      CloseCase{"ExitButton", {Click("5"), Click("離開")}, false},
                      CloseCase{"EscKey", {Click("5"), Key(Qt::Key_Escape)}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumKey, CloseBoxLeavesWithoutConfirming) {
  frmNumKey pad;
  QString out = QStringLiteral("before");
  // Closing through close() counts as leaving: the result is false and out is unchanged.
  auto steps = WhenModal(&pad, [](QWidget* w) { w->close(); });
  EXPECT_FALSE(pad.ShowInput(out, QStringLiteral("12")));
  EXPECT_EQ(out, QStringLiteral("before"));
}

TEST(NumKey, DigitButtonMovesFocusToOk) {
  frmNumKey pad;
  QString out;
  auto steps = WhenModal(&pad, [](QWidget* w) {
    // The display is cleared first so the digit starts from empty; after the digit, focus must sit
    // on cmdOK.
    ClickCaption(w, QStringLiteral("清除"));
    ClickCaption(w, QStringLiteral("8"));
    EXPECT_EQ(w->focusWidget(), w->findChild<QPushButton*>(QStringLiteral("cmdOK")));
    ClickCaption(w, QStringLiteral("離開"));
  });
  pad.ShowInput(out);
}

TEST(NumKey, DisplayIsReadOnly) {
  frmNumKey pad;
  // The pad is never shown here; the child exists from construction.
  auto* disp = pad.findChild<QLineEdit*>(QStringLiteral("txtDisp"));
  ASSERT_NE(disp, nullptr);
  EXPECT_TRUE(disp->isReadOnly());
  EXPECT_EQ(disp->echoMode(), QLineEdit::Normal);
}

// A second call starts again from its own default, not from the last display.
TEST(NumKey, EachCallStartsFromItsDefault) {
  // The first opening starts from "1" and the "9" button makes "19". The second opening has no
  // default and must confirm empty, not "19".
  frmNumKey pad;
  QString out;
  {
    auto steps = WhenModal(&pad, [](QWidget* w) {
      ClickCaption(w, QStringLiteral("9"));
      ClickCaption(w, QStringLiteral("確定"));
    });
    ASSERT_TRUE(pad.ShowInput(out, QStringLiteral("1")));
  }
  EXPECT_EQ(out, QStringLiteral("19"));
  auto steps = WhenModal(&pad, [](QWidget* w) { ClickCaption(w, QStringLiteral("確定")); });
  ASSERT_TRUE(pad.ShowInput(out));
  EXPECT_EQ(out, QString());
}

}  // namespace
