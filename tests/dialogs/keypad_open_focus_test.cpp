// Where each keypad puts the focus when it opens: the numeric keypad on "確定", the text
// keypads in the display with the caret after the default and nothing selected.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "dialogs/frm_a_num_key.h"
#include "dialogs/frm_input.h"
#include "dialogs/frm_num_key.h"
#include "modal_driver.h"

namespace {

struct FocusCase {
  const char* name;
  std::function<std::unique_ptr<QDialog>()> make;
  std::function<bool(QDialog*, QString&)> open;  // opens with the default "AB"
  const char* focused;                           // object name of the focused control
};

class KeypadOpenFocus : public ::testing::TestWithParam<FocusCase> {};

TEST_P(KeypadOpenFocus, FocusWhenOpened) {
  const FocusCase& c = GetParam();
  auto window = c.make();
  QString out;
  // Twice: the second opening must not keep the focus of the first one's last click.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    auto steps = WhenModal(window.get(), [&](QWidget* w) {
      ASSERT_NE(w->focusWidget(), nullptr);
      EXPECT_EQ(w->focusWidget()->objectName(), QString::fromLatin1(c.focused));
      auto* disp = w->findChild<QLineEdit*>(QStringLiteral("txtDisp"));
      EXPECT_FALSE(disp->hasSelectedText());
      EXPECT_EQ(disp->cursorPosition(), disp->text().size());
      ClickCaption(w, QStringLiteral("離開"));
    });
    EXPECT_FALSE(c.open(window.get(), out));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keypads, KeypadOpenFocus,
    ::testing::Values(
        FocusCase{"NumKey", [] { return std::make_unique<frmNumKey>(); },
                  [](QDialog* d, QString& out) {
                    return static_cast<frmNumKey*>(d)->ShowInput(out, QStringLiteral("12"));
                  },
                  "cmdOK"},
        FocusCase{"ANumKey", [] { return std::make_unique<frmANumKey>(); },
                  [](QDialog* d, QString& out) {
                    return static_cast<frmANumKey*>(d)->ShowInput2(out, QString(),
                                                                   QStringLiteral("AB"));
                  },
                  "txtDisp"},
        FocusCase{"Input", [] { return std::make_unique<frmInput>(); },
                  [](QDialog* d, QString& out) {
                    return static_cast<frmInput*>(d)->ShowInput(out, QString(),
                                                               QStringLiteral("AB"));
                  },
                  "txtDisp"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
