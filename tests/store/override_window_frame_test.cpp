// The frame the store override windows share: caption, heading, the buttons from left to right
// in tab order after the grid, none pressed by Enter, and 結束 closing the window.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>

#include "common/flexgrid.h"
#include "store/item_override_window.h"
#include "store/material_override_window.h"
#include "store/category_override_window.h"

namespace {

// "name=caption" of the buttons of the window's button bar, from left to right.
QStringList BarButtons(const OverrideWindow& w) {
  // Returns an empty list when no layout holds cmdOK, and the comparison then shows the whole
  // expected bar as missing.
  QStringList buttons;
  QLayout* bar = nullptr;
  // indexOf only finds widgets that are direct items of that layout, so only the layout that holds
  // cmdOK itself is kept.
  for (QLayout* line : w.findChildren<QLayout*>())
    if (line->indexOf(w.cmdOK) >= 0) bar = line;
  if (!bar) return buttons;
  // Spacers and stretches have no widget, so the cast gives null and they are skipped.
  for (int i = 0; i < bar->count(); ++i)
    if (auto* b = qobject_cast<QPushButton*>(bar->itemAt(i)->widget()))
      buttons << b->objectName() + "=" + b->text();
  return buttons;
}

// The buttons after the grid in the focus chain.
QStringList TabOrder(const OverrideWindow& w) {
  QStringList names;
  // The focus chain is circular, so the walk ends when it comes back round to the grid; widgets
  // that are not buttons are passed over.
  for (QWidget* next = w.fgList->nextInFocusChain(); next != w.fgList;
       next = next->nextInFocusChain())
    if (auto* b = qobject_cast<QPushButton*>(next)) names << b->objectName();
  return names;
}

}  // namespace

TEST(OverrideWindowFrameTest, EachWindowHasItsCaptionHeadingAndButtonsInOrder) {
  struct Case {
    std::function<std::unique_ptr<OverrideWindow>()> make;
    QString name, title, heading;
    QStringList buttons;
  };
  // Each case pairs a factory with the expected object name, title, heading labels and bar buttons
  // as "name=caption", from left to right.
  const Case cases[] = {
      {[] { return std::make_unique<fmSpecialType>(); }, "fmSpecialType", "分店MENU類別設定",
       "MENU類別:",
       {"cmdNoSale=不出售", "cmdSetColor=設定顏色", "cmdDeleteItem=刪除設定", "cmdCopy=往下複製",
        "cmdOK=確定", "cmdExit=&Z結束"}},
      {[] { return std::make_unique<fmSpecialItem>(); }, "fmSpecialItem", "分店MENU單品設定",
       "MENU類別:|單品名稱:",
       {"cmdNoSale=全不出售", "cmdSetColor=設定顏色", "cmdCopy=往下複製", "cmdDeleteItem=刪除設定",
        "cmdDeleteALL=全部刪除", "cmdOK=確定", "cmdExit=&Z結束"}},
      {[] { return std::make_unique<fmSpecialMat>(); }, "fmSpecialMat", "分店用料特殊設定",
       "MENU品項:", {"cmdDeleteItem=清除設定", "cmdOK=確定", "cmdExit=&Z結束"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name.toStdString());
    const std::unique_ptr<OverrideWindow> w = k.make();
    EXPECT_EQ(w->objectName(), k.name);
    EXPECT_EQ(w->windowTitle(), k.title);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowContextHelpButtonHint);
    QStringList heading;
    // Only direct child labels whose text ends in ':' count as heading labels.
    for (QLabel* label : w->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      if (label->text().endsWith(':')) heading << label->text();
    // Both sides are compared as std::string so that a failure prints readable text.
    EXPECT_EQ(heading.join('|').toStdString(), k.heading.toStdString());
    EXPECT_EQ(BarButtons(*w).join('|').toStdString(), k.buttons.join('|').toStdString());
    QStringList names;
    // The part before '=' is the object name, so the expected tab order is the bar order.
    for (const QString& b : k.buttons) names << b.section('=', 0, 0);
    EXPECT_EQ(TabOrder(*w).join('|').toStdString(), names.join('|').toStdString());
    // With no button set to autoDefault, Enter does not press any of them.
    for (QPushButton* b : w->findChildren<QPushButton*>()) EXPECT_FALSE(b->autoDefault());
    EXPECT_TRUE(w->fgList->editable());

    // The window is shown first so that 結束 has a visible window to close; closing it must leave
    // the result Rejected.
    w->show();
    w->cmdExit->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Rejected);
  }
}
