// The alphanumeric keypad frmANumKey and the text keypad frmInput: keys, buttons, focus.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <memory>

#include "dialogs/frm_a_num_key.h"
#include "dialogs/frm_input.h"
#include "keypad_steps.h"
#include "modal_driver.h"

namespace {

// Selects which keypad RunPad opens: frmANumKey through ShowInput2 or frmInput through ShowInput.
enum class Pad { ANum, Input };

// One parameterised case. name becomes the test suffix, and confirmed is the value ShowInput is
// expected to return.
struct AlphaCase {
  const char* name;
  Pad pad;
  QString start;
  std::vector<PadStep> steps;
  bool confirmed;
  QString expected;  // the caller's text afterwards
};

// Opens the keypad; steps run, then 確定 is clicked when the window is still open.
std::pair<bool, QString> RunPad(Pad pad, const QString& start, const std::vector<PadStep>& s) {
  // out starts as "before", so a cancelled pad, which leaves it untouched, is told apart from one
  // that returns an empty text.
  QString out = QStringLiteral("before");
  bool ok = false;
  // Runs while the window is modal. The steps act on the open window, and 確定 is clicked only if
  // they left it open, so cases ending in 離開 or Escape are not closed a second time.
  auto finish = [&](QWidget* w) {
    RunPadSteps(w, s);
    if (w->isVisible()) ClickCaption(w, QStringLiteral("確定"));
  };
  if (pad == Pad::ANum) {
    frmANumKey w;
    // WhenModal's result is held in a local until ShowInput2 returns.
    auto steps = WhenModal(&w, finish);
    ok = w.ShowInput2(out, QString(), start);
  } else {
    frmInput w;
    auto steps = WhenModal(&w, finish);
    ok = w.ShowInput(out, QString(), start);
  }
  return {ok, out};
}

class AlphaKeypad : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(AlphaKeypad, Result) {
  const AlphaCase& c = GetParam();
  const auto [ok, out] = RunPad(c.pad, c.start, c.steps);
  EXPECT_EQ(ok, c.confirmed);
  EXPECT_EQ(out, c.expected);
}

// Starting from "X", 1 then 00 gives "X100". cmdBack on an empty display leaves it empty, and
// Return on a letter button adds nothing. Escape keeps frmANumKey open, so 確定 then confirms "Q",
// while on frmInput it leaves and returns false.
INSTANTIATE_TEST_SUITE_P(
    Keys, AlphaKeypad,
    ::testing::Values(
        AlphaCase{"ANumLetters", Pad::ANum, "", {Click("A"), Click("Z")}, true, "AZ"},
        AlphaCase{"ANumSigns", Pad::ANum, "", {Click("%"), Click("."), Click("-")}, true, "%.-"},
        AlphaCase{"ANumDigits", Pad::ANum, "X", {Click("1"), Click("00")}, true, "X100"},
        AlphaCase{"ANumTyping",
                  Pad::ANum,
                  "X",
                  {KeyOn("txtDisp", Qt::Key_Y, "y"), KeyOn("txtDisp", Qt::Key_1, "1")},
                  true,
                  "Xy1"},
        AlphaCase{"ANumBack", Pad::ANum, "AB", {ClickNamed("cmdBack")}, true, "A"},
        AlphaCase{"ANumBackOnEmpty", Pad::ANum, "", {ClickNamed("cmdBack")}, true, ""},
        AlphaCase{"ANumClear", Pad::ANum, "AB", {Click("清除")}, true, ""},
        AlphaCase{"ANumEnterOnLetterButton",
                  Pad::ANum,
                  "Q",
                  {KeyOn("cmdChrA", Qt::Key_Return)},
                  true,
                  "Q"},
        AlphaCase{"ANumEscKeepsWindowOpen", Pad::ANum, "Q", {Key(Qt::Key_Escape)}, true, "Q"},
        AlphaCase{"ANumExit", Pad::ANum, "Q", {Click("A"), Click("離開")}, false, "before"},
        AlphaCase{"InputLettersAndMinus", Pad::Input, "", {Click("B"), Click("-")}, true, "B-"},
        AlphaCase{"InputDigits", Pad::Input, "", {Click("0"), Click("00")}, true, "000"},
        AlphaCase{"InputTypingThenEnter",
                  Pad::Input,
                  "",
                  {KeyOn("txtDisp", Qt::Key_K, "k"), KeyOn("txtDisp", Qt::Key_Enter)},
                  true,
                  "k"},
        AlphaCase{"InputBack", Pad::Input, "AB", {ClickNamed("cmdBack")}, true, "A"},
        AlphaCase{"InputClear", Pad::Input, "AB", {Click("清除")}, true, ""},
        AlphaCase{"InputEscLeaves", Pad::Input, "Q", {Click("A"), Key(Qt::Key_Escape)}, false,
                  "before"},
        AlphaCase{"InputExit", Pad::Input, "Q", {Click("離開")}, false, "before"}),
    [](const auto& info) { return std::string(info.param.name); });

// The key buttons each keypad has, and those it has not.
TEST(AlphaKeypad, ButtonSets) {
  // Both keypads share the letters, digits, 00 and the three command buttons; only frmANumKey has
  // % and the dot. Both displays are editable so that typing reaches them.
  frmANumKey anum;
  frmInput input;
  for (const char* cap : {"A", "M", "Z", "-", "0", "9", "00", "清除", "離開", "確定"}) {
    EXPECT_NE(ButtonByCaption(&anum, QString::fromUtf8(cap)), nullptr) << cap;
    EXPECT_NE(ButtonByCaption(&input, QString::fromUtf8(cap)), nullptr) << cap;
  }
  for (const char* cap : {"%", "."}) {
    EXPECT_NE(ButtonByCaption(&anum, QString::fromUtf8(cap)), nullptr) << cap;
    EXPECT_EQ(ButtonByCaption(&input, QString::fromUtf8(cap)), nullptr) << cap;
  }
  EXPECT_FALSE(anum.findChild<QLineEdit*>(QStringLiteral("txtDisp"))->isReadOnly());
  EXPECT_FALSE(input.findChild<QLineEdit*>(QStringLiteral("txtDisp"))->isReadOnly());
}

// The display has the focus when the window opens and after a digit or 清除, so that typing
// goes on into it; after a letter button the caret is at the end.
TEST(AlphaKeypad, FocusStaysWithTheDisplay) {
  frmANumKey pad;
  QString out;
  // The first opening only checks that the display holds focus as the window appears.
  auto steps = WhenModal(&pad, [](QWidget* w) {
    auto* disp = w->findChild<QLineEdit*>(QStringLiteral("txtDisp"));
    EXPECT_EQ(w->focusWidget(), disp);
    ClickCaption(w, QStringLiteral("確定"));
  });
  pad.ShowInput2(out, QString());

  // The same window is reopened on "AB". After a focused letter button is clicked, the caret must
  // sit at the end of the display.
  auto again = WhenModal(&pad, [](QWidget* w) {
    auto* disp = w->findChild<QLineEdit*>(QStringLiteral("txtDisp"));
    auto* letter = ButtonByCaption(w, QStringLiteral("C"));
    letter->setFocus();
    letter->click();
    EXPECT_EQ(disp->cursorPosition(), disp->text().size());
    ClickCaption(w, QStringLiteral("5"));
    EXPECT_EQ(w->focusWidget(), disp);
    // Focus is moved to a button first, so the check after 清除 proves that the click brought focus
    // back to the display.
    ButtonByCaption(w, QStringLiteral("A"))->setFocus();
    ClickCaption(w, QStringLiteral("清除"));
    EXPECT_EQ(w->focusWidget(), disp);
    ClickCaption(w, QStringLiteral("確定"));
  });
  pad.ShowInput2(out, QString(), QStringLiteral("AB"));
}

// A digit on frmInput also moves focus to the display, and from an empty start that digit is the
// whole result.
TEST(AlphaKeypad, InputDigitMovesFocusToDisplay) {
  frmInput pad;
  QString out;
  auto steps = WhenModal(&pad, [](QWidget* w) {
    ButtonByCaption(w, QStringLiteral("A"))->setFocus();
    ClickCaption(w, QStringLiteral("7"));
    EXPECT_EQ(w->focusWidget(), w->findChild<QLineEdit*>(QStringLiteral("txtDisp")));
    ClickCaption(w, QStringLiteral("確定"));
  });
  EXPECT_TRUE(pad.ShowInput(out, QString()));
  EXPECT_EQ(out, QStringLiteral("7"));
}

}  // namespace
