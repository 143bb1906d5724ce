// "MEMU檢查" on the category page opens the menu check, which stays alive between calls.
#include <QPushButton>
#include <QTemporaryDir>

#include "common/text_file.h"
#include "dialogs/picker_modal.h"
#include "distribution/fm_check_menu.h"
#include "menu/category/category_page.h"
#include "support/window_fixture.h"

// Clears the picker player after each test so its callback does not run for a dialog of a later
// test.
class MenuCheckPageTest : public WindowTest {
 protected:
  void TearDown() override {
    SetPickerPlayer({});
    WindowTest::TearDown();
  }
};

TEST_P(MenuCheckPageTest, ButtonOpensTheCheck) {
  QTemporaryDir files;
  const QString path = files.filePath("MenuItem.txt");
  QString error;
  ASSERT_TRUE(WriteStoreFile(path, {"TYPENO,ITEMNO,ITEMNAME", "1,1,'牛肉麵'"}, &error));
  auto w = OpenWindow();
  QPushButton* button = w->categoryPage->cmdMenuCheck;
  ASSERT_TRUE(button->isEnabled());
  QList<fmCheckMenu*> shown;
  // Each click is answered with the same file; the player checks that the 牛肉麵 row carries "V" and
  // closes the window with cmdExit.
  SetPickerPlayer([&](QDialog* d) {
    auto* check = qobject_cast<fmCheckMenu*>(d);
    ASSERT_NE(check, nullptr);
    shown << check;
    const int r = check->fgList->findRow("牛肉麵", 1, fmCheckMenu::colName);
    ASSERT_GT(r, 0);
    EXPECT_EQ(check->fgList->textMatrix(r, fmCheckMenu::colResult), "V");
    check->cmdExit->click();
  });
  for (int i = 0; i < 2; ++i) {
    prompts->answer(true, path);
    button->click();
  }
  ASSERT_EQ(shown.size(), 2);
  // Both clicks show the same fmCheckMenu object, so the page keeps one check window between
  // calls.
  EXPECT_EQ(shown[0], shown[1]);
  EXPECT_EQ(ErrorBoxes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, MenuCheckPageTest, BothBackends, BackendParamName);
