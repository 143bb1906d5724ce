// The button "分店特殊設定" of the side items: the store override window of the current side
// item, for every store of the store list.
#include <QDialog>
#include <QLabel>

#include "dialogs/picker_modal.h"
#include "set_item_fixture.h"
#include "store/item_override_window.h"

class SetItemStoreOverrideTest : public SetItemTest {
 protected:
  // Records the windows shown (instead of waiting for a person) while the test runs.
  void SetUp() override {
    SetItemTest::SetUp();
    previous_ = SetPickerPlayer([this](QDialog* d) {
      auto* w = qobject_cast<fmSpecialItem*>(d);
      ASSERT_NE(w, nullptr) << d->objectName().toStdString();
      QStringList stores;
      for (int r = w->fgList->fixedRows(); r < w->fgList->rows(); ++r)
        stores << w->fgList->textMatrix(r, fmSpecialItem::colStoreID) + "=" +
                      w->fgList->textMatrix(r, fmSpecialItem::colPrice2);
      shown << w->lblTypeName->text() + "|" + w->lblItemName->text() + "|" + stores.join(",");
    });
  }
  void TearDown() override {
    SetPickerPlayer(previous_);
    SetItemTest::TearDown();
  }

  QStringList shown;

 private:
  PickerPlayer previous_;
};

TEST_P(SetItemStoreOverrideTest, OpensTheCurrentSideItemUnderItsSetItem) {
  auto w = OpenSetItem("3", "商業午餐");
  FlexGrid* fg = Page(*w)->fgSetitems;
  fg->setRow(-1);
  Page(*w)->cmdSpecialItemS2->click();
  EXPECT_TRUE(shown.isEmpty()) << "no current side item";
  fg->setRow(RowOf(fg, "濃湯"));
  Page(*w)->cmdSpecialItemS2->click();
  // The fixed rows of the window hold the head-office item; then one row per store.
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].startsWith("商業午餐|濃湯|")) << shown[0].toStdString();
  EXPECT_TRUE(shown[0].endsWith("B01=30,A01=25,A02=28")) << shown[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Db, SetItemStoreOverrideTest, BothBackends, BackendParamName);
