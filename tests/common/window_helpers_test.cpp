/*
 * Tests the helpers that clear, lock and unlock a window's input controls, move focus along the
 * tab order on Enter and arrow keys, and place a window on its screen. It also tests the busy
 * guard, which disables a window and shows a wait cursor for the length of a scope. The input
 * tests share one window in which some object names match the control's kind and some do not, and
 * a label carries a text box's name. The helpers are therefore checked to act by widget class.
 * Colours are read from each widget's Base palette role.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include "common/busy_guard.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/window_helpers.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// The locked background; kYellow below is the background of an unlocked control that takes input.
const QColor kGrey(0xE0, 0xE0, 0xE0);     // &H00E0E0E0
const QColor kYellow(0xFF, 0xFF, 0xC0);   // &H00C0FFFF

// A small input window: text boxes (one without a tab stop), combo boxes, option buttons and
// check boxes, some named with the usual prefixes and some not, and a label whose name looks
// like a text box's.
struct InputWindow {
  InputWindow() {
    auto* layout = new QVBoxLayout(&window);
    txtName = add<QLineEdit>("txtName");
    txtRNo = add<QLineEdit>("txtRNo");
    // No focus policy means no tab stop: unlocking later leaves this box read-only and grey.
    txtRNo->setFocusPolicy(Qt::NoFocus);
    cboKind = add<QComboBox>("cboKind");
    cboKind->addItems({QStringLiteral("S1"), QStringLiteral("SN")});
    cboEdit = add<QComboBox>("cboEdit");
    // An editable combo box has its own line edit, which the lock test checks separately.
    cboEdit->setEditable(true);
    optAll = add<QRadioButton>("optAll");
    chkNoSale = add<QCheckBox>("chkNoSale");
    other = add<QLineEdit>("edtOther");
    memo = add<QPlainTextEdit>("memo");
    zone = add<QComboBox>("Zone");
    zone->addItems({QStringLiteral("A"), QStringLiteral("B")});
    newOnly = add<QRadioButton>("rbNew");
    useAll = add<QCheckBox>("useAll");
    caption = add<QLabel>("txtCaption");
    // add() only parents each widget, so they are put into the layout here. FindDirectChildrenOnly
    // keeps the combo boxes' inner widgets out of the layout.
    for (QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) layout->addWidget(w);
    // Values are set so that clearing and locking can be checked against them; index 1 of cboKind
    // is "SN".
    txtName->setText(QStringLiteral("牛肉麵"));
    txtRNo->setText(QStringLiteral("12"));
    cboKind->setCurrentIndex(1);
    cboEdit->setEditText(QStringLiteral("free"));
    other->setText(QStringLiteral("其他"));
    memo->setPlainText(QStringLiteral("備註"));
    zone->setCurrentIndex(1);
    caption->setText(QStringLiteral("keep"));
  }
  // The window becomes the parent, so it owns and deletes every widget made here.
  template <class W>
  W* add(const char* name) {
    auto* w = new W(&window);
    w->setObjectName(QString::fromLatin1(name));
    return w;
  }
  QWidget window;
  QLineEdit* txtName;
  QLineEdit* txtRNo;
  QComboBox* cboKind;
  QComboBox* cboEdit;
  QRadioButton* optAll;
  QCheckBox* chkNoSale;
  // Controls whose names do not tell their kind.
  QLineEdit* other;
  QPlainTextEdit* memo;
  QComboBox* zone;
  QRadioButton* newOnly;
  QCheckBox* useAll;
  QLabel* caption;  // no input control, whatever its name
};

// Reads the Base role, the background of text and combo fields that lock and unlock set.
QColor back(const QWidget* w) { return w->palette().color(QPalette::Base); }

// Text boxes, the plain-text box and combo boxes, editable or not, end with empty text; the label
// keeps its own text.
TEST(InputHelpers, ClearInputsEmptiesEveryTextAndComboBox) {
  InputWindow f;
  ClearInputs(&f.window);
  for (QLineEdit* t : {f.txtName, f.txtRNo, f.other}) EXPECT_EQ(t->text(), QString()) << t->objectName().toStdString();
  EXPECT_EQ(f.memo->toPlainText(), QString());
  for (QComboBox* c : {f.cboKind, f.cboEdit, f.zone})
    EXPECT_EQ(c->currentText(), QString()) << c->objectName().toStdString();
  EXPECT_EQ(f.caption->text(), QStringLiteral("keep"));
}

TEST(InputHelpers, LockThenUnlockEveryControlOfItsKind) {
  InputWindow f;
  // Taken before locking, to show later that the label's palette is untouched.
  const QColor captionBack = back(f.caption);

  LockInputs(&f.window);
  for (QLineEdit* t : {f.txtName, f.txtRNo, f.other}) {
    EXPECT_TRUE(t->isReadOnly()) << t->objectName().toStdString();
    EXPECT_EQ(back(t), kGrey) << t->objectName().toStdString();
  }
  EXPECT_TRUE(f.memo->isReadOnly());
  EXPECT_EQ(back(f.memo), kGrey);
  for (QComboBox* c : {f.cboKind, f.cboEdit, f.zone}) {
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(back(c), kGrey) << c->objectName().toStdString();
  }
  // The element type is spelled out because the braced list mixes radio and check box pointers,
  // which cannot be deduced to one type.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{f.optAll, f.newOnly, f.chkNoSale, f.useAll})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_TRUE(f.caption->isEnabled());
  EXPECT_EQ(back(f.caption), captionBack);
  EXPECT_EQ(f.txtName->text(), QStringLiteral("牛肉麵"));  // locking keeps the values
  // The edit field of the editable combo box goes with its combo box.
  EXPECT_FALSE(f.cboEdit->lineEdit()->isReadOnly());

  UnlockInputs(&f.window);
  for (QLineEdit* t : {f.txtName, f.other}) {
    EXPECT_FALSE(t->isReadOnly()) << t->objectName().toStdString();
    EXPECT_EQ(back(t), kYellow) << t->objectName().toStdString();
  }
  EXPECT_FALSE(f.memo->isReadOnly());
  EXPECT_TRUE(f.txtRNo->isReadOnly());  // no tab stop: stays a read-only box
  EXPECT_EQ(back(f.txtRNo), kGrey);
  for (QComboBox* c : {f.cboKind, f.cboEdit, f.zone}) {
    EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(back(c), kYellow) << c->objectName().toStdString();
  }
  EXPECT_TRUE(f.optAll->isEnabled());
  EXPECT_TRUE(f.newOnly->isEnabled());
  EXPECT_FALSE(f.chkNoSale->isEnabled());  // check boxes are left to their window
  EXPECT_FALSE(f.useAll->isEnabled());
}

// Each helper must return on a null window without effect, and EnterAsTab reports the key as not
// handled.
TEST(InputHelpers, HelpersIgnoreANullWindow) {
  ClearInputs(nullptr);
  LockInputs(nullptr);
  UnlockInputs(nullptr);
  CenterForm(nullptr);
  EXPECT_FALSE(EnterAsTab(nullptr, Qt::Key_Return));
}

// Trace from a: Return goes to b, skipping the disabled box; Down goes to c; Up goes to b, then to
// a; Enter goes to b. A letter, Tab and Left return false and leave focus on b.
TEST(EnterAsTab, MovesAlongTheTabOrder) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  QLineEdit* a = new QLineEdit(&window);
  QLineEdit* off = new QLineEdit(&window);  // disabled: skipped
  QLineEdit* b = new QLineEdit(&window);
  QLineEdit* c = new QLineEdit(&window);
  off->setEnabled(false);
  for (QWidget* w : {a, off, b, c}) layout->addWidget(w);
  // The window is shown so that focus changes take effect and focusWidget reports them.
  window.show();
  a->setFocus();

  struct Step {
    int key;
    bool handled;
    QLineEdit* focus;
  };
  // The steps run in order, each starting where the previous one left the focus.
  const Step steps[] = {
      {Qt::Key_Return, true, b}, {Qt::Key_Down, true, c}, {Qt::Key_Up, true, b},
      {Qt::Key_Up, true, a},     {Qt::Key_Enter, true, b}, {Qt::Key_A, false, b},
      {Qt::Key_Tab, false, b},   {Qt::Key_Left, false, b},
  };
  for (const Step& s : steps) {
    QWidget* from = window.focusWidget();
    EXPECT_EQ(EnterAsTab(from, s.key), s.handled) << s.key;
    EXPECT_EQ(window.focusWidget(), s.focus) << s.key;
  }
}

TEST(WindowPlacement, CentreAndBottomRightOfTheAvailableArea) {
  QWidget window;
  window.resize(300, 200);
  window.show();
  const QRect area = window.screen()->availableGeometry();
  // The allowance in pixels: at 96 dots per inch, 375 × 96 / 1440 = 25.
  const int allowance = qRound(375.0 * window.screen()->logicalDotsPerInchY() / 1440.0);

  CenterForm(&window);
  QRect g = window.frameGeometry();
  // Horizontally centred within one pixel of rounding. Vertically, the space below exceeds the
  // space above by the allowance.
  EXPECT_LE(qAbs((g.left() - area.left()) - (area.right() - g.right())), 1);
  EXPECT_LE(qAbs((area.bottom() - g.bottom()) - (g.top() - area.top()) - allowance), 1);

  // Flush with the available area's right edge, with the same allowance left below it.
  PlaceFormBottomRight(&window);
  g = window.frameGeometry();
  EXPECT_EQ(g.right(), area.right());
  EXPECT_EQ(area.bottom() - g.bottom(), allowance);
}

// Two nested guards: when both end, the enabled widget is enabled again, the one that was already
// disabled stays disabled, and no override cursor is left, so each guard pops its own cursor.
TEST(BusyGuard, DisablesAndRestoresOnEveryPath) {
  QWidget enabled;
  QWidget disabled;
  disabled.setEnabled(false);
  {
    BusyGuard guard(&enabled);
    // Guards a widget that is already disabled, to check that the guard restores the earlier state
    // rather than enabling everything.
    BusyGuard inner(&disabled);
    EXPECT_FALSE(enabled.isEnabled());
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_TRUE(enabled.isEnabled());
  EXPECT_FALSE(disabled.isEnabled());  // was disabled before
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// While the guard holds, dialogs that were hidden when it started stay enabled. A visible dialog
// is disabled with the busy window, and one disabled on its own stays so afterwards. A dialog made
// during the guard is enabled, and the kept dialog stays enabled when shown.
TEST(BusyGuard, HiddenWindowsOfTheBusyWindowStayUsable) {
  QWidget busy;
  busy.show();
  auto* kept = new QDialog(&busy);         // a pick list kept between uses
  auto* shown = new QDialog(&busy);        // a window left open beside the busy one
  auto* ownDisabled = new QDialog(&busy);  // disabled on its own
  ownDisabled->setEnabled(false);
  shown->show();
  for (int round = 0; round < 2; ++round) {  // the second round is where a kept list went dead
    SCOPED_TRACE(round);
    BusyGuard guard(&busy);
    EXPECT_FALSE(busy.isEnabled());
    EXPECT_TRUE(kept->isEnabled());
    EXPECT_FALSE(shown->isEnabled());
    EXPECT_FALSE(ownDisabled->isEnabled());
    // Each round adds a new dialog under the busy window, and it must not inherit the disabled
    // state.
    auto* created = new QDialog(&busy);  // made during the work
    EXPECT_TRUE(created->isEnabled());
    kept->show();
    EXPECT_TRUE(kept->isEnabled());
    kept->hide();
  }
  EXPECT_TRUE(busy.isEnabled());
  EXPECT_TRUE(kept->isEnabled());
  EXPECT_TRUE(shown->isEnabled());
  EXPECT_FALSE(ownDisabled->isEnabled());
}

// LogError raises an error report while the guard holds, and the widget is deleted before the
// guard ends. Ending the guard must cope with both, and the cursor stack ends empty.
TEST(BusyGuard, SurvivesAnErrorBoxAndADeletedWindow) {
  TempProgramDir dir;
  ScriptedPrompts prompts;
  auto* w = new QWidget;
  {
    BusyGuard guard(w);
    SetErr(kFileErrorNumber, QStringLiteral("disk full"));
    LogError(QStringLiteral("fmZRX0103_cmdExport_Click"));  // puts the pointer back itself
    // Deleted while the guard still refers to it.
    delete w;
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
