// The category list of 類別更新 is the program's real pick window, opened while the main window
// is busy: it answers the user every time it opens, not only the first.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "common/flexgrid.h"
#include "dialogs/picker_modal.h"
#include "dialogs/picker_prompts.h"
#include "price_change_page_fixture.h"

namespace {

// Pick questions go to the real pick windows (parented to the main window, as in the program);
// every other question is answered from the script.
class RealPickLists : public ScriptedPrompts {
 public:
  PromptAnswer ask(const PromptRequest& r) override {
    if (r.kind != PromptKind::Pick) return ScriptedPrompts::ask(r);
    asked.append(r);
    return AskPicker(r);
  }
};

void ClickRow(FlexGrid* fg, int row) {
  fg->showCell(row, 0);
  const QPoint at = fg->visualRect(fg->model()->index(row - fg->fixedRows(), 0)).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, fg->viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(fg->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, fg->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(fg->viewport(), &release);
}

void Click(QWidget* window, const QString& caption) {
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (b->text() == caption) {
      b->click();
      return;
    }
  }
  ADD_FAILURE() << "no button " << caption.toStdString();
}

class PriceChangePickListTest : public PriceChangePageTest {
 protected:
  void SetUp() override {
    PriceChangePageTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    setPromptOwner(w.get());
    lists = std::make_unique<RealPickLists>();
    page->txtDateB->setText(QStringLiteral("2024/05/01"));
    page->txtDir->setText(folder.path());
  }
  void TearDown() override {
    SetPickerPlayer(previousPlayer);
    lists.reset();
    setPromptOwner(nullptr);
    PriceChangePageTest::TearDown();
  }
  // Each opening of a pick window plays the next step.
  void Play(std::vector<std::function<void(QDialog*)>> steps) {
    steps_ = std::move(steps);
    previousPlayer = SetPickerPlayer([this](QDialog* list) {
      QApplication::processEvents();
      ASSERT_LT(opened, int(steps_.size())) << "no step for " << list->objectName().toStdString();
      steps_[size_t(opened++)](list);
    });
  }
  QString TCFile() const { return QDir(folder.path()).filePath(QStringLiteral("TC20240501.txt")); }

  QTemporaryDir folder;
  std::unique_ptr<RealPickLists> lists;
  PickerPlayer previousPlayer;
  std::vector<std::function<void(QDialog*)>> steps_;
  int opened = 0;
};

TEST_P(PriceChangePickListTest, TheCategoryListAnswersEachTimeItOpens) {
  const auto answers = [this](QDialog* list) {
    EXPECT_TRUE(list->isEnabled()) << "opened " << opened << ": the list is greyed out";
    EXPECT_FALSE(w->isEnabled());  // the main window waits meanwhile
  };
  Play({
      [&](QDialog* list) {  // first: a category is chosen
        answers(list);
        ClickRow(list->findChild<FlexGrid*>(), 1);
        Click(list, QStringLiteral("確定"));
        EXPECT_FALSE(list->isVisible());
      },
      [&](QDialog* list) {  // second: Esc leaves
        answers(list);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(list->findChild<FlexGrid*>(), &esc);
        EXPECT_FALSE(list->isVisible());
      },
      [&](QDialog* list) {  // third: 取消 leaves
        answers(list);
        Click(list, QStringLiteral("取消"));
        EXPECT_FALSE(list->isVisible());
      },
  });
  page->cmdUpdateMenuType->click();
  ASSERT_TRUE(QFile::exists(TCFile()));
  QFile::remove(TCFile());
  page->cmdUpdateMenuType->click();
  page->cmdUpdateMenuType->click();
  EXPECT_EQ(opened, 3);
  EXPECT_FALSE(QFile::exists(TCFile()));  // nothing chosen the second and third time
  EXPECT_TRUE(w->isEnabled());
  EXPECT_EQ(ErrorRoutines(), QStringList());
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Db, PriceChangePickListTest, BothBackends, BackendParamName);
