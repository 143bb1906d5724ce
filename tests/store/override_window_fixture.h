#pragma once
// The store override windows fmSpecialType and fmSpecialItem over app_menu.sql with the
// overrides of store_menu_overrides.sql. A window is played offscreen: while a PlayOverrideWindow lives,
// each ShowForm hands the shown window to the next step, which edits cells and clicks buttons
// in place of a person; frmSure, frmMsg and the colour chooser are answered by the scripted
// prompts.
#include <QDialog>
#include <QPushButton>
#include <QString>
#include <functional>
#include <ostream>
#include <vector>

#include "dialogs/picker_modal.h"
#include "support/window_fixture.h"

class FlexGrid;

// Texts in test messages as UTF-8.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace override_window {

// The store list of the fixture as the launchers build it.
inline const QString kStores = QStringLiteral("B01,A01,A02");

template <class Window>
class PlayOverrideWindow {
 public:
  using Step = std::function<void(Window& w)>;
  explicit PlayOverrideWindow(std::vector<Step> steps = {}) : steps_(std::move(steps)) {
    previous_ = SetPickerPlayer([this](QDialog* d) {
      ++shown_;
      auto* w = qobject_cast<Window*>(d);
      ASSERT_NE(w, nullptr) << d->objectName().toStdString();
      ASSERT_FALSE(steps_.empty()) << "no step for " << d->objectName().toStdString();
      Step step = std::move(steps_.front());
      steps_.erase(steps_.begin());
      step(*w);
    });
  }
  ~PlayOverrideWindow() {
    SetPickerPlayer(previous_);
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " step(s) never played";
  }
  int shown() const { return shown_; }

 private:
  std::vector<Step> steps_;
  PickerPlayer previous_;
  int shown_ = 0;
};

// The cells of a grid row joined by "|".
QString RowCells(const FlexGrid* fg, int row);
// The grid row of a store (fails the test when missing).
int StoreRow(const FlexGrid* fg, const QString& store);
// The captions of the visible columns joined by "|".
QString VisibleCaptions(const FlexGrid* fg);

class OverrideWindowTest : public WindowTest {
 protected:
  void SetUp() override;

  // The MenuSS rows of a store and key as "NoSale|ItemNo|Price1|Price2|Price3|KPtype|
  // AvailTime|CtrlFlag|ImgFile|Remark|Opt1|Opt2", one text per row in RNo order.
  QStringList Overrides(const QString& store, const QString& typeNo, const QString& itemName);
  // The RNo of the first such row, "" when none.
  QString OverrideRNo(const QString& store, const QString& typeNo, const QString& itemName);
  int OverrideCount();
  // The application-log messages of the override windows.
  QStringList ApLogMessages();
  // The questions of the confirmation window asked so far, and the frmMsg texts shown.
  QStringList SureTexts() const;
  QStringList SelfClosingTexts() const;
};

}  // namespace override_window
