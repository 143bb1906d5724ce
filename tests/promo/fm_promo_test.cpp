// The promotion window offscreen: the mode table through the buttons, saving with the record
// check, the field checks, queries, delete, copy, moving in the list and the check page.
#include <gtest/gtest.h>

#include <QDate>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "common/app_settings.h"
#include "common/flexgrid.h"
#include "common/status_line.h"
#include "db/messages.h"
#include "dialogs/picker_modal.h"
#include "menu/category/category_page.h"
#include "promo/fm_promo.h"
#include "promo/pp_file.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

class FmPromoTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    // The backend parameter is checked before anything is built, so every later step of SetUp and
    // every test body runs only for a backend that got past this check.
    REQUIRE_BACKEND(GetParam());
    dir = std::make_unique<TempProgramDir>();
    // The message database is created in the temporary program's data folder and opened before any
    // window exists, because mode labels and several expected texts are looked up with LocalMsg,
    // for example the label compared in ExpectMode.
    ASSERT_TRUE(CreateMsgDB(dir->dat() + "/IDMSG.db"));
    ASSERT_TRUE(InitMsgDB());
    // Tests queue answers on this object and read back what the window asked through `asked`,
    // `lastText` and `errorRoutines`, so it must exist before the first window is opened.
    prompts = std::make_unique<ScriptedPrompts>();
    db = std::make_unique<TestDb>(GetParam(), QStringLiteral("promo.sql"));
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
    // These globals feed the assertions: UserID must come back in the saved UserID column, StoreID
    // A01 and OPDATE 2024/05/10 decide which rows cmdQueryALL keeps, and POSID 01 names the check
    // list's log file PromoLog_01.txt.
    App().UserID = "ZAVI";
    App().StoreID = "A01";
    App().OPDATE = "2024/05/10";
    App().POSID = "01";
  }
  // Teardown runs in the reverse order of SetUp: the window goes while the database is still open,
  // the message database is closed before the temporary directory holding it is removed.
  void TearDown() override {
    w.reset();
    db.reset();
    prompts.reset();
    CloseMsgDB();
    dir.reset();
  }
  // Each call replaces any earlier window, destroying it through the unique_ptr, and runs
  // Form_Load. Rows inserted before Open are therefore listed at once, with the first one shown in
  // Browse mode, or the window starts in Init mode when the table is empty.
  fmPromo& Open() {
    w = std::make_unique<fmPromo>();
    w->Form_Load();
    return *w;
  }
  // The values are pasted into the SQL text, so names must not contain a single quote. Every row
  // gets type II, 紅茶 as check and match item, MatchItem2 M2, quantity 2 and UserID OLD. Dates are
  // stored exactly as given, so 0000/00/00 and 9999/99/99 can stand for open ends.
  void AddPromo(const QString& name, const QString& from, const QString& to, const QString& store) {
    db->exec(QStringLiteral("INSERT INTO PROMOL2 (PromoName, PromoType, PDateB, PDateE, CheckItem, "
                            "CheckGroup, MatchItem, MatchGroup, MatchItem2, MatchGroup2, MatchQty, "
                            "PriceCode, Remark, StoreID, UserID) VALUES ('%1', 'II', '%2', '%3', "
                            "'紅茶', '', '紅茶', '', 'M2', 'G2', 2, '50', '備', '%4', 'OLD')")
                 .arg(name, from, to, store));
  }
  // Fills the form of ADDNEWMODE as typed.
  void Type(const QString& name, const QString& from, const QString& to, const QString& item,
            const QString& qty = "1") {
    // setText bypasses key handling and the checks run on leaving a field, so only the save's own
    // checks see these values.
    w->txtPromoName->setText(name);
    w->txtPDateB->setText(from);
    w->txtPDateE->setText(to);
    w->txtMatchItem->setText(item);
    w->txtMatchQty->setText(qty);
    // The price code is not a parameter: every record filled by Type carries 30.
    w->txtPriceCode->setText("30");
  }
  // Reading starts at row 1 because row 0 is the grid's header; an empty list has rows() 1. With
  // three promotions listed, rows() is 4 and the result holds three names.
  QStringList ListColumn(int c) const {
    QStringList out;
    for (int r = 1; r < w->fgList->rows(); ++r) out << w->fgList->textMatrix(r, c);
    return out;
  }
  QString Stored(const QString& column, const QString& name) {
    // The name is pasted into the query, so it must not hold a quote; values come back as text,
    // which is why MatchQty is compared with "1".
    return db->scalar("select " + column + " from PROMOL2 where PromoName = '" + name + "'");
  }
  // Keys as the user types them into a box (the window's own key handling first).
  static void Keys(QLineEdit* box, const QString& text) {
    for (const QChar ch : text) {
      // Key code 0 with the character as text, and no release event, so the box receives a
      // printable character and nothing else.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(box, &press);
    }
  }
  static void Press(QWidget* target, int key) {
    // Only the key code is sent, with no text, which is what F2 and Escape need.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
  }
  static void DoubleClick(QLineEdit* box) {
    // The point (5, 5) is inside the box, and its global position is mapped from it, so the event
    // goes through the box's own double-click handling instead of calling a DblClick slot
    // directly.
    const QPointF at(5, 5);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, box->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &dbl);
  }
  // A new promotion typed into the form of ADDNEWMODE, key by key.
  void TypeNew(const QString& name, const QString& from, const QString& qty = "2") {
    // Add is clicked first so the fields are editable; the end date and remark are left as they
    // were, and each box gets its text through the key path.
    w->cmdAddnew->click();
    Keys(w->txtPromoName, name);
    Keys(w->txtMatchItem, "紅茶");
    Keys(w->txtPDateB, from);
    Keys(w->txtMatchQty, qty);
  }
  // Counts every row in the table, not only the ones named by a test.
  int Saved() { return db->count("select count(*) from PROMOL2"); }

  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<ScriptedPrompts> prompts;
  std::unique_ptr<TestDb> db;
  std::unique_ptr<fmPromo> w;
};

// One row per mode: the enabled state of each button, editable for the read-only flag and
// background of every field box, and list for the grid's enabled state.
struct ModeRow {
  const char* mode;
  bool addnew, query, update, del, browse, nav, exec, cancel, editable, list;
};

void ExpectMode(const fmPromo& f, const ModeRow& m) {
  SCOPED_TRACE(m.mode);
  EXPECT_EQ(f.cmdAddnew->isEnabled(), m.addnew);
  EXPECT_EQ(f.cmdQuery->isEnabled(), m.query);
  EXPECT_EQ(f.cmdUpdate->isEnabled(), m.update);
  EXPECT_EQ(f.cmdDelete->isEnabled(), m.del);
  EXPECT_EQ(f.cmdBrowse->isEnabled(), m.browse);
  // The four navigation buttons share the single nav flag.
  for (QPushButton* b : {f.cmdFirst, f.cmdPrevious, f.cmdNext, f.cmdLast}) EXPECT_EQ(b->isEnabled(), m.nav);
  EXPECT_EQ(f.cmdExec->isEnabled(), m.exec);
  EXPECT_EQ(f.cmdCancel->isEnabled(), m.cancel);
  EXPECT_EQ(f.fgList->isEnabled(), m.list);
  // Both colours are given in BGR order and converted with FlexGrid::colorFromBGR; a read-only
  // field must have the second colour.
  const QColor colour = FlexGrid::colorFromBGR(m.editable ? 0xC0FFFF : 0xE0E0E0);
  // Every box that the window returns from fields() is checked, so a new field added there must
  // follow the mode table too.
  for (QLineEdit* box : f.fields()) {
    EXPECT_EQ(box->isReadOnly(), !m.editable) << box->objectName().toStdString();
    EXPECT_EQ(box->palette().color(QPalette::Base), colour) << box->objectName().toStdString();
  }
  // The mode's name doubles as the message key of the label text.
  EXPECT_EQ(f.lblMode->text(), LocalMsg(QString::fromLatin1(m.mode)));
}

// Init differs from Browse only in update, delete, browse and navigation, which need a current
// record.
const ModeRow kInit{"INITMODE", true, true, false, false, false, false, false, false, false, true};
const ModeRow kBrowse{"BROWSEMODE", true, true, true, true, true, true, false, false, false, true};
// Add and update share one row: only 確認 and 取消 are enabled, the fields are editable and the list
// is disabled, so the user cannot move off the record being edited.
const ModeRow kAddNew{"ADDNEWMODE", false, false, false, false, false, false, true, true, true, false};
const ModeRow kUpdate{"UPDATEMODE", false, false, false, false, false, false, true, true, true, false};

}  // namespace

TEST_P(FmPromoTest, ModeTableThroughTheButtons) {
  fmPromo& f = Open();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("促銷資料維護作業"));
  EXPECT_EQ(f.tabMain->tabText(0), QStringLiteral("資料視窗"));
  EXPECT_EQ(f.tabMain->tabText(2), QStringLiteral("其它作業"));
  // 18 columns shown, and the record's version hidden after them.
  EXPECT_EQ(f.fgList->cols(), 19);
  // Only colUpdStamp is hidden; every other column index must be visible.
  for (int c = 0; c < f.fgList->cols(); ++c)
    EXPECT_EQ(f.fgList->colHidden(c), c == fmPromo::colUpdStamp) << c;
  EXPECT_EQ(f.mode(), fmPromo::Mode::Init);
  ExpectMode(f, kInit);

  f.cmdAddnew->click();
  EXPECT_EQ(f.mode(), fmPromo::Mode::AddNew);
  ExpectMode(f, kAddNew);
  f.cmdCancel->click();
  ExpectMode(f, kInit);

  // An empty end date is accepted, and a save in an empty list shows the record count message for
  // 1 of 1.
  f.cmdAddnew->click();
  Type("新品", "2024/05/01", "", "紅茶");
  f.cmdExec->click();
  EXPECT_EQ(f.mode(), fmPromo::Mode::Browse);
  ExpectMode(f, kBrowse);
  EXPECT_EQ(f.elaMsg->text(), QStringLiteral("第1/1筆資料"));

  // Update is started from the list page to show that it switches back to the detail page by
  // itself.
  f.tabMain->setCurrentIndex(fmPromo::pageList);
  f.cmdUpdate->click();
  EXPECT_EQ(f.tabMain->currentIndex(), int(fmPromo::pageDetail));
  ExpectMode(f, kUpdate);
  EXPECT_EQ(f.txtPromoName->text(), QStringLiteral("新品"));  // update keeps the fields
  f.cmdCancel->click();
  ExpectMode(f, kBrowse);
  // F2 and F4 act only while their buttons are enabled.
  EXPECT_FALSE(f.Form_KeyDown(Qt::Key_F2));
  f.cmdUpdate->click();
  // From Update mode F4 acts like 取消 and returns to Browse.
  EXPECT_TRUE(f.Form_KeyDown(Qt::Key_F4));
  ExpectMode(f, kBrowse);
}

TEST_P(FmPromoTest, SavingFillsOpenDatesQuantityAndDiscountFields) {
  fmPromo& f = Open();
  f.cmdAddnew->click();
  // Quantity 0 is typed here; the save stores 1.
  Type("只有起日", "2024/05/01", "", "紅茶", "0");
  f.txtMatchGroup->setText("G1");
  f.cmdExec->click();
  ASSERT_EQ(f.mode(), fmPromo::Mode::Browse) << prompts->lastText().toStdString();
  // An empty end date is stored as 9999/99/99 but listed as an empty cell; CheckItem and
  // CheckGroup are copied from MatchItem and MatchGroup.
  EXPECT_EQ(Stored("PDateE", "只有起日"), "9999/99/99");
  EXPECT_EQ(Stored("MatchQty", "只有起日"), "1");
  EXPECT_EQ(Stored("CheckItem", "只有起日"), "紅茶");
  EXPECT_EQ(Stored("CheckGroup", "只有起日"), "G1");
  EXPECT_EQ(Stored("UserID", "只有起日"), "ZAVI");
  // The record number assigned by the database is written back into the form.
  EXPECT_EQ(f.txtRNo->text(), Stored("RNo", "只有起日"));
  EXPECT_EQ(f.fgList->textMatrix(1, fmPromo::colPDateE), QString());  // listed empty

  f.cmdAddnew->click();
  Type("只有迄日", "", "2024/06/30", "紅茶");
  f.cmdExec->click();
  // An empty start date is stored as 0000/00/00; the grid now has the header plus two rows, and
  // the new row is shown as record 2 of 2.
  EXPECT_EQ(Stored("PDateB", "只有迄日"), "0000/00/00");
  EXPECT_EQ(f.fgList->rows(), 3);
  EXPECT_EQ(f.fgList->textMatrix(2, fmPromo::colPDateB), QString());
  EXPECT_EQ(f.elaMsg->text(), QStringLiteral("第2/2筆資料"));

  // Update: every field written, the list row refreshed.
  f.cmdUpdate->click();
  f.txtRemark->setText("改過");
  f.cmdExec->click();
  EXPECT_EQ(f.mode(), fmPromo::Mode::Browse);
  EXPECT_EQ(Stored("Remark", "只有迄日"), "改過");
  EXPECT_EQ(f.fgList->textMatrix(2, fmPromo::colRemark), QStringLiteral("改過"));
  // After an update the status shows UPDATED instead of a record count.
  EXPECT_EQ(f.elaMsg->text(), LocalMsg("UPDATED"));
}

TEST_P(FmPromoTest, RefusedRecordsAreNotSavedAndTheWindowStaysUsable) {
  fmPromo& f = Open();
  const struct {
    const char* what;
    const char* name;
    const char* from;
    const char* to;
    const char* item;
    const char* type;
    const char* message;
  } cases[] = {
      {"empty name", "  ", "2024/05/01", "", "紅茶", "", "促銷方案名稱一定要輸入"},
      {"no dates", "甲", "", "", "紅茶", "", "有效日期至少要輸入一個"},
      {"start after end", "甲", "2024/06/01", "2024/05/01", "紅茶", "", "有效日期起日大於迄日"},
      {"unknown type", "甲", "2024/05/01", "", "紅茶", "tx", "促銷類型錯誤"},
      {"no trigger", "甲", "2024/05/01", "", "", "", "促銷商品和促銷群組至少要輸入一個"},
  };
  f.cmdAddnew->click();
  // All cases reuse the same add form; Type overwrites every field it sets, and the type is set
  // again on each pass.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Type(c.name, c.from, c.to, c.item);
    f.txtPromoType->setText(c.type);
    const int asked = prompts->asked.size();
    f.cmdExec->click();
    ASSERT_EQ(prompts->asked.size(), asked + 1);
    EXPECT_EQ(prompts->asked.back().kind, PromptKind::Sure);
    EXPECT_FALSE(prompts->asked.back().askCancel);
    EXPECT_EQ(prompts->asked.back().text, QString::fromUtf8(c.message));
    EXPECT_EQ(f.mode(), fmPromo::Mode::AddNew);
    EXPECT_TRUE(f.cmdExec->isEnabled());
  }
  // None of the refused records reached the table.
  EXPECT_EQ(db->count("select count(*) from PROMOL2"), 0);

  // A database error: "ErrorIO", nothing saved, 確認 enabled again; then a save works.
  db->exec("ALTER TABLE PROMOL2 RENAME TO PROMOL2_AWAY");
  Type("甲", "2024/05/01", "", "紅茶");
  f.cmdExec->click();
  // The failed insert is reported in the status line, and the window stays in Add mode with 確認
  // enabled and itself enabled.
  EXPECT_EQ(f.elaMsg->text(), LocalMsg("ErrorIO"));
  EXPECT_EQ(f.mode(), fmPromo::Mode::AddNew);
  EXPECT_TRUE(f.cmdExec->isEnabled());
  EXPECT_TRUE(f.isEnabled());
  // Once the table is back, the same form is saved with a second click and no retyping, which
  // shows the failed save kept the fields.
  db->exec("ALTER TABLE PROMOL2_AWAY RENAME TO PROMOL2");
  f.cmdExec->click();
  EXPECT_EQ(f.mode(), fmPromo::Mode::Browse);
  EXPECT_EQ(db->count("select count(*) from PROMOL2"), 1);
}

TEST_P(FmPromoTest, FieldChecksOnLeavingAField) {
  fmPromo& f = Open();
  f.cmdAddnew->click();
  const struct {
    QLineEdit* box;
    const char* typed;
    bool ok;
    const char* after;
  } cases[] = {{f.txtPDateB, "20240501", true, "2024/05/01"},
               {f.txtPDateE, "2024/5/31", true, "2024/05/31"},
               {f.txtPDateB, "20240230", false, "20240230"},
               {f.txtPDateE, "abc", false, "abc"},
               {f.txtPDateB, "", true, ""},
               {f.txtPromoType, "tx", false, "tx"},
               {f.txtPromoType, "GG", true, "GG"},
               {f.txtPromoType, "", true, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The status line is cleared first, so any message seen belongs to the current case.
    f.elaMsg->clear();
    c.box->setText(QString::fromUtf8(c.typed));
    const bool ok = c.box == f.txtPDateB   ? f.txtPDateB_Validate()
                    : c.box == f.txtPDateE ? f.txtPDateE_Validate()
                                           : f.txtPromoType_Validate();
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(c.box->text(), QString::fromUtf8(c.after));
    const QString message = c.box == f.txtPromoType ? "促銷類型錯誤" : "日期格式錯誤";
    EXPECT_EQ(f.elaMsg->text(), c.ok ? QString() : message);
  }
  // Read-only fields are not checked.
  f.cmdCancel->click();
  // After 取消 the fields are read-only, and the check accepts even letters.
  f.txtPDateB->setText("abc");
  EXPECT_TRUE(f.txtPDateB_Validate());
}

TEST_P(FmPromoTest, EnterAndArrowsMoveBetweenFieldsAndLeavingADateChecksIt) {
  fmPromo& f = Open();
  // The window is shown and activated because focus moves and checks on leaving a field need an
  // active window.
  f.show();
  f.activateWindow();
  QApplication::processEvents();
  f.cmdAddnew->click();
  ASSERT_EQ(f.focusWidget(), f.txtPromoName);
  const auto press = [&](int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(f.focusWidget(), &e);
    return f.focusWidget();
  };
  // Return moves forward and the arrow keys move down or up; two Returns from MatchItem reach the
  // start date.
  EXPECT_EQ(press(Qt::Key_Return), f.txtMatchItem);
  EXPECT_EQ(press(Qt::Key_Down), f.txtMatchGroup);
  EXPECT_EQ(press(Qt::Key_Up), f.txtMatchItem);
  press(Qt::Key_Return);
  EXPECT_EQ(press(Qt::Key_Return), f.txtPDateB);
  // The remaining checks depend on focus-out handling, so they are skipped where the window cannot
  // become active.
  if (!f.isActiveWindow()) GTEST_SKIP() << "no active window on this platform";
  f.txtPDateB->setText("20240501");
  EXPECT_EQ(press(Qt::Key_Return), f.txtPDateE);
  EXPECT_EQ(f.txtPDateB->text(), QStringLiteral("2024/05/01"));
  // Month 99 is refused; the focus stays and the whole text is selected, so typing replaces it.
  f.txtPDateE->setText("2024/99/01");
  EXPECT_EQ(press(Qt::Key_Return), f.txtPDateE);  // refused: the focus stays
  EXPECT_EQ(f.elaMsg->text(), QStringLiteral("日期格式錯誤"));
  EXPECT_EQ(f.txtPDateE->selectedText(), QStringLiteral("2024/99/01"));
  // Leaving it otherwise (a click elsewhere) brings the focus back, the text selected.
  f.elaMsg->clear();
  // MouseFocusReason imitates a click elsewhere; events are processed before the check, so a focus
  // return posted rather than done at once is also seen.
  f.txtRemark->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(f.focusWidget(), f.txtPDateE);
  EXPECT_EQ(f.elaMsg->text(), QStringLiteral("日期格式錯誤"));
  EXPECT_EQ(f.txtPDateE->selectedText(), QStringLiteral("2024/99/01"));
}

TEST_P(FmPromoTest, PickListsOfTypeAndStore) {
  fmPromo& f = Open();
  // Read-only: no pick list.
  f.txtPromoType_DblClick();
  f.txtPDateE_DblClick();
  EXPECT_TRUE(prompts->asked.isEmpty());
  f.cmdAddnew->click();
  // The answer is queued before the double-click; its text is what the pick list returns and must
  // land in the type box.
  prompts->answer(true, "KK");
  f.txtPromoType_DblClick();
  ASSERT_EQ(prompts->asked.size(), 1);
  EXPECT_EQ(prompts->asked[0].extra.value("window").toString(), QStringLiteral("frmPickF2"));
  EXPECT_EQ(f.txtPromoType->text(), QStringLiteral("KK"));

  // The date picker, only while the field is editable.
  prompts->answer(true, "2024/05/03");
  f.txtPDateB_DblClick();
  EXPECT_EQ(prompts->asked.back().kind, PromptKind::PickDate);
  EXPECT_EQ(f.txtPDateB->text(), QStringLiteral("2024/05/03"));

  // With APID ZRX the store box offers a list of stores; with an empty Store table it shows a
  // message instead, and with APID OTHER it asks nothing.
  App().APID = "ZRX";
  prompts->answer(true, "A01");
  f.txtStoreID_DblClick();
  EXPECT_EQ(prompts->asked.back().extra.value("window").toString(), QStringLiteral("frmCombo"));
  EXPECT_EQ(f.txtStoreID->text(), QStringLiteral("A01"));
  db->exec("DELETE FROM Store");
  f.txtStoreID_DblClick();
  EXPECT_EQ(f.elaMsg->text(), QStringLiteral("未建立分店資料"));
  App().APID = "OTHER";
  const int asked = prompts->asked.size();
  f.txtStoreID_DblClick();
  EXPECT_EQ(prompts->asked.size(), asked);
}

TEST_P(FmPromoTest, QueryOfThisStoreOnTheBusinessDate) {
  AddPromo("本店", "2024/05/01", "2024/05/31", "A01");
  AddPromo("全部", "0000/00/00", "9999/99/99", "");
  AddPromo("他店", "2024/05/02", "2024/05/31", "B02");
  AddPromo("過期", "2024/04/01", "2024/04/30", "");
  fmPromo& f = Open();
  // All four rows are listed by start date ascending, and the open dates of 全部 are shown as empty
  // cells.
  EXPECT_EQ(ListColumn(fmPromo::colPromoName), (QStringList{"全部", "過期", "本店", "他店"}));
  EXPECT_EQ(f.fgList->textMatrix(1, fmPromo::colPDateB), QString());
  EXPECT_EQ(f.fgList->textMatrix(1, fmPromo::colPDateE), QString());
  // Trace on 2024/05/10 for store A01: 全部 has open dates and no store, and 本店 runs 05/01–05/31 for
  // A01, so both stay. 他店 belongs to B02, and 過期 ended on 04/30.
  f.cmdQueryALL->click();
  EXPECT_EQ(ListColumn(fmPromo::colPromoName), (QStringList{"全部", "本店"}));
  EXPECT_EQ(f.mode(), fmPromo::Mode::Browse);
  EXPECT_EQ(f.txtPromoName->text(), QStringLiteral("全部"));
}

TEST_P(FmPromoTest, MovingInTheListAndItsEnds) {
  AddPromo("一", "2024/05/01", "2024/05/31", "");
  AddPromo("二", "2024/05/02", "2024/05/31", "");
  AddPromo("三", "2024/05/03", "2024/05/31", "");
  fmPromo& f = Open();
  EXPECT_EQ(f.txtPromoName->text(), QStringLiteral("一"));
  // Moving before the first record or past the last one does not move; it shows RecBOF or RecEOF
  // instead.
  f.cmdPrevious->click();
  EXPECT_EQ(f.elaMsg->text(), LocalMsg("RecBOF"));
  f.cmdNext->click();
  EXPECT_EQ(f.txtPromoName->text(), QStringLiteral("二"));
  EXPECT_EQ(f.elaMsg->text(), QStringLiteral("第2/3筆資料"));
  f.cmdLast->click();
  EXPECT_EQ(f.txtPromoName->text(), QStringLiteral("三"));
  f.cmdNext->click();
  EXPECT_EQ(f.elaMsg->text(), LocalMsg("RecEOF"));
  EXPECT_TRUE(f.Form_KeyDown(Qt::Key_Home));
  EXPECT_EQ(f.txtPromoName->text(), QStringLiteral("一"));
  // Home and PageDown act like 首筆 and 下筆 while the detail page is shown.
  EXPECT_TRUE(f.Form_KeyDown(Qt::Key_PageDown));
  EXPECT_EQ(f.txtPromoName->text(), QStringLiteral("二"));
  // PgDn acts only on the detail page.
  f.cmdBrowse->click();
  EXPECT_EQ(f.tabMain->currentIndex(), int(fmPromo::pageList));
  EXPECT_FALSE(f.Form_KeyDown(Qt::Key_PageDown));
  // Selecting a grid row loads that record into the fields; Return in the grid goes back to the
  // detail page.
  f.fgList->setRow(3);
  EXPECT_EQ(f.txtPromoName->text(), QStringLiteral("三"));
  f.fgList_KeyDown(Qt::Key_Return);
  EXPECT_EQ(f.tabMain->currentIndex(), int(fmPromo::pageDetail));
}

TEST_P(FmPromoTest, DeleteAsksAndTheLastRowReturnsToInitMode) {
  AddPromo("一", "2024/05/01", "2024/05/31", "");
  AddPromo("二", "2024/05/02", "2024/05/31", "");
  fmPromo& f = Open();
  f.cmdLast->click();
  // No is queued, so the YesNo question with ConfirmDelete deletes nothing and the button stays
  // enabled.
  prompts->no();
  f.cmdDelete->click();
  EXPECT_EQ(prompts->asked.back().kind, PromptKind::YesNo);
  EXPECT_EQ(prompts->asked.back().text, LocalMsg("ConfirmDelete"));
  EXPECT_EQ(db->count("select count(*) from PROMOL2"), 2);
  EXPECT_TRUE(f.cmdDelete->isEnabled());

  prompts->yes();
  // Deleting the last row shows the row before it and stays in Browse mode.
  f.cmdDelete->click();
  EXPECT_EQ(db->count("select count(*) from PROMOL2"), 1);
  EXPECT_EQ(f.fgList->rows(), 2);
  EXPECT_EQ(f.txtPromoName->text(), QStringLiteral("一"));
  EXPECT_EQ(f.mode(), fmPromo::Mode::Browse);

  prompts->yes();
  // Deleting the only row returns to Init mode, with the fields cleared.
  f.cmdDelete->click();
  EXPECT_EQ(db->count("select count(*) from PROMOL2"), 0);
  EXPECT_EQ(f.mode(), fmPromo::Mode::Init);
  ExpectMode(f, kInit);
  EXPECT_EQ(f.txtPromoName->text(), QString());
}

TEST_P(FmPromoTest, CopyMakesAnIdenticalPromotionWithANewRecordNumber) {
  AddPromo("一", "0000/00/00", "2024/05/31", "A01");
  fmPromo& f = Open();
  // Copy works on the current record, the only one here.
  f.cmdCopy->click();
  ASSERT_EQ(db->count("select count(*) from PROMOL2"), 2);
  EXPECT_EQ(f.fgList->rows(), 3);
  EXPECT_NE(f.fgList->textMatrix(2, fmPromo::colRNo), f.fgList->textMatrix(1, fmPromo::colRNo));
  // Every column from the name to the store matches the original, while the record number differs
  // and UserID is the current user rather than OLD.
  for (int c = fmPromo::colPromoName; c <= fmPromo::colStoreID; ++c)
    EXPECT_EQ(f.fgList->textMatrix(2, c), f.fgList->textMatrix(1, c)) << c;
  EXPECT_EQ(f.fgList->textMatrix(2, fmPromo::colUserID), QStringLiteral("ZAVI"));
  // Both rows keep the stored 0000/00/00 and M2, so the copy comes from the stored row and not
  // from the list, where the open start date shows as empty.
  EXPECT_EQ(db->count("select count(*) from PROMOL2 where PDateB = '0000/00/00' and MatchItem2 = 'M2'"), 2);
  EXPECT_TRUE(f.isEnabled());
}

TEST_P(FmPromoTest, CheckListFillsTheGridAndTheLogFile) {
  // The name holds a comma to test quoting in the log, and CheckItem is empty while CheckGroup is
  // G1.
  db->exec("INSERT INTO PROMOL2 (PromoName, PDateB, PDateE, CheckItem, CheckGroup, MatchItem, "
           "MatchQty, PriceCode, StoreID) VALUES ('群組, 特價', '0000/00/00', '9999/99/99', '', 'G1', "
           "'紅茶', 2, '5', '')");
  fmPromo& f = Open();
  // The log file is named from the program folder and POSID 01.
  const QString log = App().ProgDir + "/PromoLog_01.txt";
  f.Command1_Click();
  EXPECT_EQ(f.fgCheck->cols(), 13);
  // One promotion gives the header row plus two rows, and column 8 is right-aligned.
  EXPECT_EQ(f.fgCheck->rows(), 3);
  EXPECT_EQ(f.fgCheck->colAlignment(8) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  ASSERT_TRUE(QFile::exists(log));
  QFile file(log);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  // The file ends with a newline, so splitting on '\n' gives a fourth, empty piece after the
  // header and two lines.
  EXPECT_EQ(lines.size(), 4);  // header, two lines, the end
  EXPECT_TRUE(lines[1].startsWith("\"")) << lines[1].toStdString();  // a comma is quoted

  // No promotion valid today: empty grid, the log file kept.
  db->exec("DELETE FROM PROMOL2");
  // With no promotion valid, only the grid header remains and the log file is not deleted.
  f.Command1_Click();
  EXPECT_EQ(f.fgCheck->rows(), 1);
  EXPECT_TRUE(QFile::exists(log));
}

TEST_P(FmPromoTest, ExportAsksForTheFolderUntilOneIsChosen) {
  QTemporaryDir out;
  AddPromo("全部", "0000/00/00", "9999/99/99", "");
  fmPromo& f = Open();
  EXPECT_EQ(f.txtPPout->text(), QString());
  f.txtPPout->setText(out.path() + "/missing");
  // 確定 on a missing folder: the box is emptied and the chooser opens.
  prompts->yes().answer(true, out.path());
  f.cmdExportData_Click();
  ASSERT_GE(prompts->asked.size(), 3);
  EXPECT_EQ(prompts->asked[0].text, "是否將PP促銷檔轉到:" + out.path() + "/missing");
  EXPECT_EQ(prompts->asked[1].kind, PromptKind::Folder);
  EXPECT_EQ(prompts->asked[1].title, QStringLiteral("選擇PP檔轉出目錄"));
  const QString path = QDir(out.path()).filePath(PPFileName(QDate::currentDate()));
  // The success message shows the exported file's path without its last four characters, and the
  // folder chosen is saved as the export setting.
  EXPECT_EQ(prompts->lastText(), "成功轉出促銷資料:" + path.left(path.size() - 4));
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(PPOutSetting(), out.path());
  EXPECT_TRUE(f.isEnabled());

  // The box now holds the folder: 取消 empties it and the chooser, cancelled, ends it all.
  prompts->asked.clear();
  // No to the confirmation empties the box; the second No cancels the chooser, so exactly two
  // questions are asked.
  prompts->no().no();
  f.cmdExportData_Click();
  EXPECT_EQ(prompts->asked.size(), 2);
  EXPECT_EQ(f.txtPPout->text(), QString());

  // The folder chooser of the box.
  prompts->asked.clear();
  prompts->answer(true, out.path());
  // The box's own chooser has a different title from the export chooser.
  f.txtPPout_DblClick();
  EXPECT_EQ(prompts->asked[0].title, QStringLiteral("選擇PP促銷檔轉出目錄"));
  EXPECT_EQ(f.txtPPout->text(), out.path());
}

TEST_P(FmPromoTest, OpenedFromTheCategoryPageCreatingTheTableWhenMissing) {
  // The table is dropped so that opening from the category page has to create it.
  db->exec("DROP TABLE PROMOL2");
  StatusLine line;
  CategoryPage page(&line);
  EXPECT_TRUE(page.cmdPromo->isEnabled());
  int shown = 0;
  fmPromo* window = nullptr;
  // The player replaces showing the dialog with this callback and returns the previous one,
  // restored at the end. ASSERT_NE inside the lambda only leaves the lambda.
  const PickerPlayer previous = SetPickerPlayer([&](QDialog* d) {
    ++shown;
    window = qobject_cast<fmPromo*>(d);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->mode(), fmPromo::Mode::Init);
    EXPECT_EQ(window->tabMain->currentIndex(), int(fmPromo::pageDetail));
  });
  page.cmdPromo->click();
  EXPECT_EQ(shown, 1);
  // The count query succeeds, so the table exists again, and it is empty.
  EXPECT_EQ(db->count("select count(*) from PROMOL2"), 0);  // created

  // The window is kept and opened again with a fresh query.
  AddPromo("一", "2024/05/01", "2024/05/31", "");
  fmPromo* first = window;
  // The second click must reuse the same window object, and its fresh query lists the row added
  // since the first opening.
  SetPickerPlayer([&](QDialog* d) {
    window = qobject_cast<fmPromo*>(d);
    EXPECT_EQ(window->mode(), fmPromo::Mode::Browse);
    EXPECT_EQ(window->txtPromoName->text(), QStringLiteral("一"));
  });
  page.cmdPromo->click();
  SetPickerPlayer(previous);
  EXPECT_EQ(window, first);
}

// Whatever way the save is reached (確認, or F2 while still in the field), every field is
// checked again: a date that was never left is checked and stored as YYYY/MM/DD, an invalid
// one is refused with a message and nothing is stored.
TEST_P(FmPromoTest, TheSaveChecksEveryFieldAgain) {
  const struct {
    const char* what;
    const char* from;
    const char* to;
    const char* qty;
    const char* remark;
    // F2 is sent to a field that was never left, so no check on leaving it ran before the save.
    char f2In;            // F2 in that field (B start, E end, R remark) without leaving it; 0: 確認
    const char* refused;  // the message, or "" when saved
    const char* storedFrom;
  } cases[] = {
      {"invalid day by F2", "2024/02/30", "", "2", "", 'B', "有效起日日期格式錯誤", ""},
      {"letters as start by 確認", "abc", "", "2", "", 0, "有效起日日期格式錯誤", ""},
      {"invalid end by F2", "2024/05/01", "20241301", "2", "", 'E', "有效迄日日期格式錯誤", ""},
      {"letters as quantity", "2024/05/01", "", "abc", "", 0, "核對數量必須是數字", ""},
      {"a comma in the remark", "2024/05/01", "", "2", "內用,外帶", 'R',
       "備註不可含有逗號 \",\" (分店讀取促銷檔時會錯位)", ""},
      {"date typed without separators by F2", "20240501", "", "2", "", 'B', "", "2024/05/01"},
      {"date typed without separators by 確認", "20240501", "", "2", "", 0, "", "2024/05/01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty table and a new window, so every case saves at most one row.
    db->exec("DELETE FROM PROMOL2");
    fmPromo& f = Open();
    TypeNew("新品", QString::fromUtf8(c.from), QString::fromUtf8(c.qty));
    // The remark is typed before the end date, so for E the end date is the last field typed.
    Keys(f.txtRemark, QString::fromUtf8(c.remark));
    Keys(f.txtPDateE, QString::fromUtf8(c.to));
    if (c.f2In == 'B') {  // the start typed last
      f.txtPDateB->clear();
      Keys(f.txtPDateB, QString::fromUtf8(c.from));
    }
    const int asked = prompts->asked.size();
    if (c.f2In)
      Press(c.f2In == 'B' ? f.txtPDateB : c.f2In == 'E' ? f.txtPDateE : f.txtRemark, Qt::Key_F2);
    else
      f.cmdExec->click();
    if (*c.refused) {
      ASSERT_EQ(prompts->asked.size(), asked + 1);
      EXPECT_EQ(prompts->asked.back().kind, PromptKind::Sure);
      EXPECT_EQ(prompts->asked.back().text, QString::fromUtf8(c.refused));
      EXPECT_EQ(Saved(), 0);
      EXPECT_EQ(f.mode(), fmPromo::Mode::AddNew);  // the edit is kept
      // A refused save leaves the start date as typed, not reformatted.
      EXPECT_EQ(f.txtPDateB->text(), QString::fromUtf8(c.from));
      EXPECT_TRUE(f.cmdExec->isEnabled());
    } else {
      EXPECT_EQ(prompts->asked.size(), asked);
      EXPECT_EQ(f.mode(), fmPromo::Mode::Browse);
      // A start typed as 20240501 is stored and shown as 2024/05/01 by either route.
      EXPECT_EQ(Stored("PDateB", "新品"), QString::fromUtf8(c.storedFrom));
      EXPECT_EQ(f.txtPDateB->text(), QString::fromUtf8(c.storedFrom));
    }
  }
}

TEST_P(FmPromoTest, StoredDatesAreAcceptedWithAnotherDateSeparator) {
  // The display separator is a dash while stored dates use "/", and stored dates must still pass
  // the checks without a message.
  App().DateSep = "-";
  AddPromo("一", "2024/05/01", "2024/05/31", "");
  fmPromo& f = Open();
  f.cmdUpdate->click();
  EXPECT_TRUE(f.txtPDateB_Validate());
  EXPECT_TRUE(f.txtPDateE_Validate());
  EXPECT_EQ(f.elaMsg->text(), QString());
  f.txtRemark->clear();
  Keys(f.txtRemark, "改");
  f.cmdExec->click();
  EXPECT_EQ(f.mode(), fmPromo::Mode::Browse) << prompts->lastText().toStdString();
  EXPECT_EQ(Stored("Remark", "一"), QStringLiteral("改"));
  EXPECT_EQ(Stored("PDateB", "一"), QStringLiteral("2024/05/01"));
  EXPECT_EQ(Stored("PDateE", "一"), QStringLiteral("2024/05/31"));
  // Typed with the display separator, stored with "/".
  f.cmdUpdate->click();
  f.txtPDateE->clear();
  // A date typed with the dash separator and a one-digit month is stored as 2024/06/30.
  Keys(f.txtPDateE, "2024-6-30");
  f.cmdExec->click();
  EXPECT_EQ(Stored("PDateE", "一"), QStringLiteral("2024/06/30"));
}

TEST_P(FmPromoTest, TheDatePickersAnswerGoesIntoTheBoxAsTheBoxChecksIt) {
  const struct {
    const char* calendar;
    const char* sep;
    const char* picked;
  } cases[] = {{"YYYY/MM/DD", "/", "2024/03/05"},
               {"YYYY/MM/DD", "-", "2024-03-05"},
               {"CC/MM/DD", "/", "113/03/05"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picked);
    db->exec("DELETE FROM PROMOL2");
    App().Calendar = QString::fromUtf8(c.calendar);
    App().DateSep = QString::fromUtf8(c.sep);
    fmPromo& f = Open();
    // An empty start date leaves the box empty for the picker, and the quantity defaults to 2.
    TypeNew("挑日期", QString());
    prompts->answer(true, QString::fromUtf8(c.picked));
    // A real double-click event is used here, so the box's event handling reaches the picker.
    DoubleClick(f.txtPDateB);
    ASSERT_EQ(prompts->asked.back().kind, PromptKind::PickDate);
    EXPECT_EQ(f.txtPDateB->text(), QStringLiteral("2024/03/05"));
    EXPECT_TRUE(f.txtPDateB_Validate());
    f.cmdExec->click();
    EXPECT_EQ(Stored("PDateB", "挑日期"), QStringLiteral("2024/03/05"));
  }
}

TEST_P(FmPromoTest, TheCheckListButtonSaysWhatItDoesAndSharesNoKeyWithCancel) {
  fmPromo& f = Open();
  EXPECT_EQ(f.Command1->text(), QStringLiteral("&L促銷核對清單"));
  // The mnemonic is the key after the ampersand, and it must not be empty.
  const QKeySequence key = QKeySequence::mnemonic(f.Command1->text());
  EXPECT_FALSE(key.isEmpty());
  // Every other button of the window is checked, so adding a button with the same mnemonic fails
  // this test.
  for (const QPushButton* b : f.findChildren<QPushButton*>()) {
    if (b != f.Command1)
      EXPECT_NE(QKeySequence::mnemonic(b->text()), key) << b->objectName().toStdString();
  }
  EXPECT_EQ(QKeySequence::mnemonic(f.cmdCancel->text()), QKeySequence(Qt::ALT | Qt::Key_X));
}

// Closing the window while a promotion is being added or changed asks first: save it (and
// close only when the save went through), or drop it (only after a second yes), or stay.
TEST_P(FmPromoTest, ClosingInAnEditModeAsksAndKeepsWhatIsNotConfirmed) {
  enum class Close { Exit, Esc, CloseBox };
  const struct {
    const char* what;
    bool update;
    const char* from;
    // Answers are used in order: the first to the save question, the second to the drop
    // confirmation.
    QList<bool> answers;
    Close how;
    bool closed;
    const char* stored;  // the remark stored afterwards
  } cases[] = {
      {"add, save", false, "2024/05/01", {true}, Close::Exit, true, "新的"},
      {"add, drop", false, "2024/05/01", {false, true}, Close::Esc, true, ""},
      {"add, stay", false, "2024/05/01", {false, false}, Close::CloseBox, false, ""},
      {"add, save refused", false, "2024/02/30", {true}, Close::Exit, false, ""},
      {"update, save", true, "", {true}, Close::CloseBox, true, "新的"},
      {"update, drop", true, "", {false, true}, Close::Exit, true, "舊的"},
      {"update, stay", true, "", {false, false}, Close::Esc, false, "舊的"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    db->exec("DELETE FROM PROMOL2");
    if (c.update) {
      AddPromo("一", "2024/05/01", "2024/05/31", "");
      db->exec("UPDATE PROMOL2 SET Remark = '舊的'");
    }
    fmPromo& f = Open();
    f.show();
    if (c.update) {
      f.cmdUpdate->click();
    } else {
      TypeNew("一", QString::fromUtf8(c.from));
    }
    f.txtRemark->clear();
    Keys(f.txtRemark, "新的");
    const fmPromo::Mode editing = f.mode();
    prompts->asked.clear();
    // The window may ask more than the answers queued, since a refused save adds its own Sure
    // prompt, but every queued answer must be used up.
    for (const bool a : c.answers) prompts->answer(a);
    switch (c.how) {
      case Close::Exit: f.cmdExit->click(); break;
      case Close::Esc: Press(&f, Qt::Key_Escape); break;
      case Close::CloseBox: f.close(); break;
    }
    ASSERT_GE(prompts->asked.size(), c.answers.size());
    EXPECT_EQ(prompts->asked[0].kind, PromptKind::YesNo);
    EXPECT_EQ(prompts->asked[0].text, QStringLiteral("資料尚未存檔, 是否存檔?"));
    if (c.answers.size() > 1)
      EXPECT_EQ(prompts->asked[1].text, QStringLiteral("確定放棄輸入的資料並結束?"));
    EXPECT_EQ(prompts->pending(), 0);
    EXPECT_EQ(f.isVisible(), !c.closed);
    // Update cases keep 舊的 unless the save went through, while add cases store nothing unless
    // saved.
    const QString stored = db->scalar("select Remark from PROMOL2");
    EXPECT_EQ(stored, QString::fromUtf8(c.stored));
    if (!c.closed) {
      EXPECT_EQ(f.mode(), editing);
      EXPECT_EQ(f.txtRemark->text(), QStringLiteral("新的"));  // the edit is kept
    }
    // Hidden before the next pass, whose Open destroys this window.
    f.hide();
  }
  // Nothing being edited: the window closes without a question.
  fmPromo& f = Open();
  f.show();
  prompts->asked.clear();
  f.cmdExit->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(prompts->asked.isEmpty());
}

TEST_P(FmPromoTest, AFailedStoreListIsNotReadAsNoStores) {
  fmPromo& f = Open();
  f.cmdAddnew->click();
  App().APID = "ZRX";
  // Renaming the Store table makes the store query fail; the failure must be logged under the
  // routine's name, not read as a missing store list.
  db->exec("ALTER TABLE Store RENAME TO Store_Away");
  f.txtStoreID_DblClick();
  EXPECT_NE(f.elaMsg->text(), QStringLiteral("未建立分店資料"));
  EXPECT_TRUE(prompts->errorRoutines().contains("fmPromo_txtStoreID_DblClick"));
  db->exec("ALTER TABLE Store_Away RENAME TO Store");
}

TEST_P(FmPromoTest, AFailedQueryIsNotReadAsNoPromotions) {
  AddPromo("一", "2024/05/01", "2024/05/31", "");
  fmPromo& f = Open();
  ASSERT_EQ(f.mode(), fmPromo::Mode::Browse);
  db->exec("ALTER TABLE PROMOL2 RENAME TO PROMOL2_AWAY");
  f.cmdQuery->click();
  EXPECT_FALSE(prompts->errorRoutines().isEmpty());
  EXPECT_EQ(f.elaMsg->text(), QStringLiteral("查詢促銷資料失敗"));
  // Only the header remains, and the window falls back to Init mode with 查詢 enabled so the query
  // can be retried.
  EXPECT_EQ(f.fgList->rows(), 1);  // the rows of the last query are not shown as its answer
  EXPECT_EQ(f.mode(), fmPromo::Mode::Init);
  EXPECT_TRUE(f.cmdQuery->isEnabled());
  // The check list likewise.
  f.Command1->click();
  EXPECT_EQ(f.fgCheck->rows(), 1);
  EXPECT_EQ(f.elaMsg->text(), QStringLiteral("促銷核對清單讀取失敗"));
  db->exec("ALTER TABLE PROMOL2_AWAY RENAME TO PROMOL2");
}

// The insert stands but the list cannot read it back (the list reads UpdDate, which an insert
// does not write): the window does not stay in ADDNEWMODE, where a second 確認 would add the
// promotion again, and does not show another row as the one saved.
TEST_P(FmPromoTest, ASavedRowThatCannotBeReadBackLeavesTheEditMode) {
  AddPromo("一", "2024/05/01", "2024/05/31", "");
  fmPromo& f = Open();
  // The insert still succeeds without the dropped column, but the read-back fails; the window
  // falls to Init mode with 確認 disabled, so the promotion cannot be added twice.
  db->exec("ALTER TABLE PROMOL2 DROP COLUMN UPDDate");
  TypeNew("新品", "2024/05/01");
  f.cmdExec->click();
  EXPECT_EQ(Saved(), 2);
  EXPECT_EQ(f.mode(), fmPromo::Mode::Init);
  EXPECT_EQ(f.fgList->rows(), 1);
  EXPECT_EQ(f.txtPromoName->text(), QString());
  EXPECT_FALSE(prompts->errorRoutines().isEmpty());
  EXPECT_FALSE(f.cmdExec->isEnabled());
}

// Every test runs once for each backend in BothBackends, named by BackendParamName.
INSTANTIATE_TEST_SUITE_P(Db, FmPromoTest, BothBackends, BackendParamName);
