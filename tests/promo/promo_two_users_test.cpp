// A promotion saved by two head-office users: the window of the first (on HQConnection) and
// the record writer on the second user's connection. Whichever saves second writes nothing and
// is told; the window then shows the record as stored.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "common/app_settings.h"
#include "common/flexgrid.h"
#include "common/status_line.h"
#include "db/messages.h"
#include "promo/fm_promo.h"
#include "promo/promo_queries.h"
#include "promo/promo_record.h"
#include "support/other_user.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

class PromoTwoUsersTest : public ::testing::TestWithParam<Backend> {
 protected:
  // The message database is created and opened before the window exists. TearDown closes it only
  // after the window, database and prompts are freed, in that explicit order.
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    dir = std::make_unique<TempProgramDir>();
    ASSERT_TRUE(CreateMsgDB(dir->dat() + "/IDMSG.db"));
    ASSERT_TRUE(InitMsgDB());
    prompts = std::make_unique<ScriptedPrompts>();
    db = std::make_unique<TestDb>(GetParam(), QStringLiteral("promo.sql"));
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
    App().UserID = "ZAVI";
    // One promotion written by user OLD, while the window's user is ZAVI.
    db->exec(QStringLiteral("INSERT INTO PROMOL2 (PromoName, PromoType, PDateB, PDateE, CheckItem, "
                            "CheckGroup, MatchItem, MatchGroup, MatchItem2, MatchGroup2, MatchQty, "
                            "PriceCode, Remark, StoreID, UserID) VALUES ('買一送一', 'II', "
                            "'2024/05/01', '2024/06/30', '紅茶', '', '紅茶', '', '', '', 2, '50', "
                            "'原備註', '', 'OLD')"));
  }
  void TearDown() override {
    w.reset();
    db.reset();
    prompts.reset();
    CloseMsgDB();
    dir.reset();
  }
  // The promotion as the second user's window reads it (with its version).
  static PromoL2Row ReadAsOther(OtherUser& other) {
    RecordSet rs = other.conn().query(PromoListQuery());
    EXPECT_TRUE(rs.isOpen() && !rs.eof());
    return rs.isOpen() && !rs.eof() ? PromoRowFromRecord(rs) : PromoL2Row();
  }
  QString StoredRemark() { return db->scalar(QStringLiteral("select Remark from PROMOL2")); }
  // The first user changes the remark of the listed promotion and saves.
  void SaveRemarkInWindow(const QString& remark) {
    // One full save through the window's buttons: update, type the remark, execute.
    w->cmdUpdate->click();
    w->txtRemark->setText(remark);
    w->cmdExec->click();
  }

  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<ScriptedPrompts> prompts;
  std::unique_ptr<TestDb> db;
  std::unique_ptr<fmPromo> w;
};

}  // namespace

TEST_P(PromoTwoUsersTest, TheSecondSaveWritesNothingWhicheverUserComesFirst) {
  OtherUser other(*db);
  ASSERT_TRUE(other.ok());
  const QString stale = QStringLiteral("此筆促銷資料已被其他使用者修改，您的修改未存入") +
                        QStringLiteral("\r\n") + QStringLiteral("畫面已顯示目前的資料");
  // Both orders run against the same single record.
  for (const bool otherFirst : {true, false}) {
    const std::string what = otherFirst ? "other user first" : "window first";
    // Resets the remark and UpdDate so each pass starts from the same stored version.
    db->exec(QStringLiteral("update PROMOL2 set Remark = '原備註', UpdDate = NULL"));
    w = std::make_unique<fmPromo>();
    w->Form_Load();
    // Read after the window loads, so both users hold the same version.
    PromoL2Row theirs = ReadAsOther(other);  // both users read the same record
    theirs.Remark = QStringLiteral("乙改的");
    bool wasStale = false;
    if (otherFirst) {
      // The other user saves first and succeeds. The window's later save finds the record changed
      // and shows the stale prompt.
      ASSERT_TRUE(UPD_PROMOL2(theirs, &other.conn(), &wasStale)) << what;
      SaveRemarkInWindow(QStringLiteral("甲改的"));
      EXPECT_EQ(prompts->lastText(), stale) << what;
      EXPECT_EQ(StoredRemark(), QStringLiteral("乙改的")) << what;
      // The window shows the record as stored, and its next save goes through.
      EXPECT_EQ(w->mode(), fmPromo::Mode::Browse) << what;
      EXPECT_EQ(w->txtRemark->text(), QStringLiteral("乙改的")) << what;
      EXPECT_EQ(w->fgList->textMatrix(1, fmPromo::colRemark), QStringLiteral("乙改的")) << what;
      // After its refresh the window holds the current version, so this save is accepted.
      SaveRemarkInWindow(QStringLiteral("甲又改"));
      EXPECT_EQ(w->elaMsg->text(), LocalMsg(QStringLiteral("UPDATED"))) << what;
      EXPECT_EQ(StoredRemark(), QStringLiteral("甲又改")) << what;
    } else {
      SaveRemarkInWindow(QStringLiteral("甲改的"));
      EXPECT_EQ(w->elaMsg->text(), LocalMsg(QStringLiteral("UPDATED"))) << what;
      // The window saved first, so the other user's write is refused with wasStale set.
      EXPECT_FALSE(UPD_PROMOL2(theirs, &other.conn(), &wasStale)) << what;
      EXPECT_TRUE(wasStale) << what;
      EXPECT_EQ(StoredRemark(), QStringLiteral("甲改的")) << what;
    }
  }
  // Neither order reached an error routine; both were handled as prompts.
  EXPECT_TRUE(prompts->errorRoutines().isEmpty());
}

TEST_P(PromoTwoUsersTest, APromotionTheOtherUserDeletedIsToldAndNotWritten) {
  OtherUser other(*db);
  ASSERT_TRUE(other.ok());
  w = std::make_unique<fmPromo>();
  w->Form_Load();
  // The other user deletes the one row while the window still lists it.
  ASSERT_EQ(other.conn().exec(QStringLiteral("delete from PROMOL2")), 1);
  SaveRemarkInWindow(QStringLiteral("甲改的"));
  EXPECT_EQ(prompts->lastText(), QStringLiteral("此筆促銷資料已被其他使用者刪除，您的修改未存入"));
  // The window's save does not bring the row back.
  EXPECT_EQ(db->count(QStringLiteral("select count(*) from PROMOL2")), 0);
  EXPECT_TRUE(prompts->errorRoutines().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Db, PromoTwoUsersTest, BothBackends, BackendParamName);
