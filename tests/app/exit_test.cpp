// Leaving the program: the exit question of the button and of the window frame.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "common/app_settings.h"
#include "common/settings_store.h"
#include "common/status_line.h"
#include "pricechange/price_change_page.h"
#include "window_fixture.h"

class ExitTest : public WindowTest {
 protected:
  QString SavedDir() const { return ReadSetting("QJVA", App().ProgName, "SaveDir"); }
};

TEST_P(ExitTest, ButtonAsksAndSavesThePriceChangeFolder) {
  struct Case {
    bool yes;
    QString txtDir;
    QString saved;  // SaveDir afterwards
    bool closed;
  };
  const Case cases[] = {
      {false, "/data/new", "/data/old", false},
      {true, "  /data/new  ", "/data/new", true},
      {true, "   ", "/data/old", true},  // an empty folder keeps the saved one
  };
  for (const Case& k : cases) {
    WriteSetting("QJVA", App().ProgName, "SaveDir", "/data/old");
    auto w = OpenWindow();
    w->show();
    w->priceChangePage->txtDir->setText(k.txtDir);
    w->elaMsg->setText("something");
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

TEST_P(ExitTest, ClosingTheWindowAsksTheSameQuestion) {
  auto w = OpenWindow();
  w->show();
  w->priceChangePage->txtDir->setText("/data/pc");
  prompts->asked.clear();
  prompts->no();
  EXPECT_FALSE(w->close());
  EXPECT_FALSE(w->isHidden());
  EXPECT_EQ(prompts->lastText(), "確定要離開嗎?");
  EXPECT_EQ(SavedDir(), "");

  prompts->yes();
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(w->isHidden());
  EXPECT_EQ(SavedDir(), "/data/pc");
  EXPECT_EQ(prompts->countKind(PromptKind::YesNo), 2);
}

// A price-change folder that cannot be saved is not dropped without the user's word.
TEST_P(ExitTest, AFolderThatCannotBeSavedAsksBeforeLeaving) {
  auto w = OpenWindow();
  w->show();
  w->priceChangePage->txtDir->setText("/data/pc");
  ASSERT_TRUE(QDir().mkpath(SettingsStoreFile()));  // a folder under the file's name
  for (const bool leave : {false, true}) {
    prompts->asked.clear();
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

INSTANTIATE_TEST_SUITE_P(Db, ExitTest, ::testing::Values(Backend::SQLite), BackendParamName);
