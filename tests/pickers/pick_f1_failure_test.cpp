// frmPickF1 given the record set of a query that failed.
#include <QDialog>

#include "common/flexgrid.h"
#include "dialogs/frm_pick_f1.h"
#include "pick_player.h"
#include "picker_db.h"

namespace {

class PickF1FailureTest : public PickerDbTest {};

// A failed query is not an empty list: the failure is logged under the method's name and the
// window does not open.
TEST_F(PickF1FailureTest, FailedRecordSetIsLoggedAndGivesFalse) {
  frmPickF1 w;
  PlayPicker play;
  QString item = QStringLiteral("kept");
  RecordSet failed = db->conn().query(QStringLiteral("select ZoneNo from NoSuchStore"));
  ASSERT_TRUE(failed.failed());
  EXPECT_FALSE(w.PickItem(failed, item));
  EXPECT_EQ(play.shown(), 0);
  EXPECT_EQ(item, QStringLiteral("kept"));
  EXPECT_EQ(errorBoxes(), 1);
  EXPECT_TRUE(dir.readErr().contains(QStringLiteral("處理程序: (DispCode)")));
}

}  // namespace
