// Leaving the program: the exit question of the button and of the window frame.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "common/app_settings.h"
#include "common/settings_store.h"
#include "common/status_line.h"
#include "menu/category/category_page.h"
#include "pricechange/price_change_page.h"
#include "window_fixture.h"

// Adds a reader for the price-change folder saved under section QJVA and the program's name, key
// SaveDir, so each test can check what the exit path wrote.
class ExitTest : public WindowTest {
 protected:
  QString SavedDir() const { return ReadSetting("QJVA", App().ProgName, "SaveDir"); }
};

// Each case starts from the saved folder /data/old and a new window. The exit button must ask
// exactly one yes/no question and clear the status line whatever the answer. It saves the trimmed
// folder only on a yes.
TEST_P(ExitTest, ButtonAsksAndSavesThePriceChangeFolder) {
  struct Case {
    bool yes;
    QString txtDir;
    QString saved;  // SaveDir afterwards
    bool closed;
  };
  // Trace: a yes with "  /data/new  " saves "/data/new" because the text is trimmed. A yes with
  // only spaces trims to empty and leaves "/data/old". A no saves nothing and keeps the window
  // shown.
  const Case cases[] = {
      {false, "/data/new", "/data/old", false},
      {true, "  /data/new  ", "/data/new", true},
      {true, "   ", "/data/old", true},  // an empty folder keeps the saved one
  };
  for (const Case& k : cases) {
    // The stored folder is reset before each case so one case's save cannot carry into the next.
    WriteSetting("QJVA", App().ProgName, "SaveDir", "/data/old");
    auto w = OpenWindow();
    w->show();
    w->priceChangePage->txtDir->setText(k.txtDir);
    // A non-empty status line lets the check below show that pressing exit clears it.
    w->elaMsg->setText("something");
    // Recorded prompts are cleared so the count below sees only what the exit press asks.
    prompts->asked.clear();
    prompts->answer(k.yes);
    w->cmdExit->click();
    ASSERT_EQ(prompts->asked.size(), 1);
    EXPECT_EQ(prompts->asked[0].kind, PromptKind::YesNo);
    EXPECT_EQ(prompts->asked[0].text, "確定要離開嗎?");
    EXPECT_EQ(prompts->asked[0].icon, MsgIcon::Information);
    EXPECT_EQ(w->elaMsg->text(), "");
    EXPECT_EQ(SavedDir(), k.saved) << k.txtDir.toStdString();
    EXPECT_EQ(w->isHidden(), k.closed) << k.txtDir.toStdString();
  }
}

// Closing from the window frame goes through the same question: close() returns false and the
// window stays shown on a no. Nothing is saved until the later yes.
TEST_P(ExitTest, ClosingTheWindowAsksTheSameQuestion) {
  auto w = OpenWindow();
  w->show();
  w->priceChangePage->txtDir->setText("/data/pc");
  prompts->asked.clear();
  prompts->no();
  EXPECT_FALSE(w->close());
  EXPECT_FALSE(w->isHidden());
  EXPECT_EQ(prompts->lastText(), "確定要離開嗎?");
  // The no answer left SaveDir unwritten.
  EXPECT_EQ(SavedDir(), "");

  prompts->yes();
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(w->isHidden());
  EXPECT_EQ(SavedDir(), "/data/pc");
  // Two yes/no questions in all, one per close attempt, so the second close asked again rather
  // than reusing the first answer.
  EXPECT_EQ(prompts->countKind(PromptKind::YesNo), 2);
}

// A price-change folder that cannot be saved is not dropped without the user's word.
TEST_P(ExitTest, AFolderThatCannotBeSavedAsksBeforeLeaving) {
  auto w = OpenWindow();
  w->show();
  w->priceChangePage->txtDir->setText("/data/pc");
  // A directory made at the settings file's path makes the save fail, which brings the second
  // question about the unsaved folder.
  ASSERT_TRUE(QDir().mkpath(SettingsStoreFile()));  // a folder under the file's name
  // With leave false the window must stay shown after the second question; with leave true it must
  // hide anyway.
  for (const bool leave : {false, true}) {
    prompts->asked.clear();
    // The first answer confirms leaving; the second answers whether to leave with the folder
    // unsaved.
    prompts->yes().answer(leave);
    w->cmdExit->click();
    ASSERT_EQ(prompts->asked.size(), 2);
    EXPECT_EQ(prompts->asked[0].text, "確定要離開嗎?");
    EXPECT_EQ(prompts->asked[1].kind, PromptKind::YesNo);
    EXPECT_TRUE(prompts->asked[1].text.startsWith("變價檔存放目錄未儲存: ") &&
                prompts->asked[1].text.contains(SettingsStoreFile()) &&
                prompts->asked[1].text.endsWith("仍要離開嗎?"))
        << prompts->asked[1].text.toStdString();
    EXPECT_EQ(w->isHidden(), leave);
  }
}

// This suite runs on the SQLite backend only.
INSTANTIATE_TEST_SUITE_P(Db, ExitTest, ::testing::Values(Backend::SQLite), BackendParamName);

// The real question boxes take the focus from the window behind them.
class FocusTakingPrompts : public ScriptedPrompts {
 public:
  // The focused widget loses its focus before the scripted reply, so the window sees the same
  // focus loss that a real question box causes.
  PromptAnswer ask(const PromptRequest& request) override {
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    return ScriptedPrompts::ask(request);
  }
};

// Leaving the program while a category name is being typed.
class ExitWhileTypingTest : public WindowTest {
 protected:
  // Category 2 is the row every case edits; its stored name shows whether the typed text was
  // saved.
  QString StoredName() { return db->scalar("select TypeName from MenuType where TypeNo = 2"); }
  // A saved name change adds one log row with action 修改, so this count tells a saved edit from an
  // unsaved one.
  int NameLogRows() { return db->count("select count(*) from xxAPLOG where ActionID = '修改'"); }
};

// Each case types 果汁 into category 2's name cell, then leaves by the button or the frame. The name
// and its log row change only when both questions are answered yes.
TEST_P(ExitWhileTypingTest, TheCellIsSavedOnlyWhenTheUserSaysSo) {
  struct Case {
    const char* what;
    bool byButton;            // the exit button clicked with the mouse, else the window frame
    QList<bool> answers;      // 確定要離開嗎?, then whether to save the typed name
    bool closed;
    QString stored;           // the category's name afterwards
  };
  const Case cases[] = {
      {"button, stay", true, {false}, false, "飲料"},
      {"frame, stay", false, {false}, false, "飲料"},
      {"frame, leave and save", false, {true, true}, true, "果汁"},
      {"button, leave and save", true, {true, true}, true, "果汁"},
      {"button, leave without saving", true, {true, false}, true, "飲料"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The name is restored and the log emptied so every case starts from 飲料 with no log rows.
    db->exec("update MenuType set TypeName = '飲料' where TypeNo = 2");
    db->exec("delete from xxAPLOG");
    auto w = OpenWindow();
    w->show();
    w->activateWindow();
    QApplication::processEvents();
    // The exit path is checked with the editor holding focus, which needs an active window. Where
    // the platform gives none, the test is skipped rather than failed.
    if (!w->isActiveWindow()) GTEST_SKIP() << "no active window on this platform";
    FlexGrid* fg0 = w->categoryPage->fg0;
    const int r = fg0->findRow("2", 1, 1);
    ASSERT_TRUE(fg0->startEdit(r, 2));
    auto* editor = qobject_cast<QLineEdit*>(fg0->editorWidget());
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->setText("果汁");
    ASSERT_EQ(QApplication::focusWidget(), editor);

    FocusTakingPrompts questions;
    for (bool a : k.answers) questions.answer(a);
    // The button gets a press and then a release as mouse events at its centre, rather than a call
    // to click().
    if (k.byButton) {
      const QPoint at = w->cmdExit->rect().center();
      for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, QPointF(at), QPointF(w->cmdExit->mapToGlobal(at)), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w->cmdExit, &e);
      }
    } else {
      w->close();
    }
    // A no to the first question ends the exchange after one question; a yes brings the second
    // question, about saving the typed name.
    ASSERT_EQ(questions.asked.size(), k.answers.size());
    EXPECT_EQ(questions.asked[0].text, "確定要離開嗎?");
    if (k.answers.size() > 1) EXPECT_EQ(questions.asked[1].text, "正在輸入的資料「果汁」尚未存入，是否要存入?");
    EXPECT_EQ(StoredName(), k.stored);
    // There is exactly one log row when the new name was stored, and none otherwise.
    EXPECT_EQ(NameLogRows(), k.stored == "果汁" ? 1 : 0);
    EXPECT_EQ(w->isHidden(), k.closed);
    if (!k.closed) {  // the user goes on typing where they were
      EXPECT_EQ(fg0->textMatrix(r, 2), "飲料");
      ASSERT_TRUE(fg0->isEditing());
      auto* again = qobject_cast<QLineEdit*>(fg0->editorWidget());
      ASSERT_NE(again, nullptr);
      EXPECT_EQ(again->text(), "果汁");
    }
  }
}

// Letters typed into the category number column fail the page's number check. Even with yes to
// both questions the close is refused, 要輸入數字 shows on the status line and the editor keeps abc.
TEST_P(ExitWhileTypingTest, ANameThePageRefusesKeepsTheWindowOpen) {
  auto w = OpenWindow();
  w->show();
  FlexGrid* fg0 = w->categoryPage->fg0;
  const int r = fg0->findRow("2", 1, 1);
  ASSERT_TRUE(fg0->startEdit(r, 1));  // the category number
  auto* editor = qobject_cast<QLineEdit*>(fg0->editorWidget());
  ASSERT_NE(editor, nullptr);
  editor->setText("abc");
  prompts->yes().yes();
  EXPECT_FALSE(w->close());
  EXPECT_EQ(w->elaMsg->text(), "要輸入數字");
  EXPECT_FALSE(w->isHidden());
  EXPECT_EQ(db->scalar("select TypeNo from MenuType where TypeName = '飲料'"), "2");
  ASSERT_TRUE(fg0->isEditing());
  EXPECT_EQ(qobject_cast<QLineEdit*>(fg0->editorWidget())->text(), "abc");
}

// Unlike ExitTest, this suite runs on both backends.
INSTANTIATE_TEST_SUITE_P(Db, ExitWhileTypingTest, BothBackends, BackendParamName);
