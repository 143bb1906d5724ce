// The rights check: hand-over values, ID_User and ID_Right, the flags and the buttons they hide.
#include <gtest/gtest.h>

#include <QFrame>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include "common/message_texts.h"
#include "common/settings_store.h"
#include "common/temp_beside.h"
#include "db/adodb.h"
#include "db/messages.h"
#include "db/rights.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// Returns the built-in text for an ID, or an empty string when the ID is absent, so the expected
// failure messages follow the shipped list.
QString Shipped(const char* id) {
  for (const MessageText& m : ShippedMessages())
    if (qstrcmp(m.id, id) == 0) return m.text;
  return {};
}

// Writes the three values the menu program hands over under SYS/ID: rights connection string,
// group and user.
void HandOver(const QString& cnt, const QString& grp, const QString& user) {
  WriteSetting("SYS", "ID", "DAZAZOCNTSTR", cnt);
  WriteSetting("SYS", "ID", "GrpID", grp);
  WriteSetting("SYS", "ID", "UserID", user);
}

// "<missing>" as the default tells a cleared value ("") apart from one that was never written.
QStringList HandOverValues() {
  return {ReadSetting("SYS", "ID", "DAZAZOCNTSTR", "<missing>"),
          ReadSetting("SYS", "ID", "GrpID", "<missing>"),
          ReadSetting("SYS", "ID", "UserID", "<missing>")};
}

// A program folder with the shipped messages open.
class WithMessages {
 public:
  // Creates and opens the message database so that failure messages resolve to shipped text. The
  // destructor closes it again.
  WithMessages() {
    EXPECT_TRUE(CreateMsgDB(dir.dat() + "/IDMSG.db"));
    EXPECT_TRUE(InitMsgDB());
  }
  ~WithMessages() { CloseMsgDB(); }
  TempProgramDir dir;
};

class SetRightTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    // Each backend gets a database loaded from frame_rights.sql, holding the users and rights rows
    // the cases below rely on.
    rightsDb_ = std::make_unique<TestDb>(GetParam(), "frame_rights.sql");
    ASSERT_TRUE(rightsDb_->ok()) << rightsDb_->error().toStdString();
    // The rights database is reached through the hand-over string only.
    SetHQConnection(nullptr);
  }
  void TearDown() override { rightsDb_.reset(); }

  WithMessages env_;
  ScriptedPrompts prompts_;
  std::unique_ptr<TestDb> rightsDb_;
};

TEST_P(SetRightTest, ChecksUserGroupAndProgram) {
  // The failures come in order. An unknown user gives ErrorNoUserRec. No ID_Right row matching
  // group, APID and upper-cased program gives ErrorNoRightRec; lower-case stored data does not
  // match. A matching row that does not allow running gives ErrorNoRunRight.
  const struct {
    QString user, grp, prog, apid;
    bool allowed;
    const char* msgId;  // the failure message, nullptr when allowed
  } cases[] = {
      {"mary", "MENU", "ZRX0103", "ZRX", true, nullptr},
      {"mary", "MENU", "zrx0103", "ZRX", true, nullptr},  // the program name is upper-cased
      {"O'Neil", "MENU", "ZRX0103", "ZRX", true, nullptr},
      {"mary", "EMPTY", "ZRX0103", "ZRX", true, nullptr},  // RFlag empty allows
      {"mary", "NULLS", "ZRX0103", "ZRX", true, nullptr},  // RFlag NULL allows
      {"nobody", "MENU", "ZRX0103", "ZRX", false, "ErrorNoUserRec"},
      {"", "MENU", "ZRX0103", "ZRX", false, "ErrorNoUserRec"},
      {"x' OR '1'='1", "MENU", "ZRX0103", "ZRX", false, "ErrorNoUserRec"},
      {"mary", "OTHER", "ZRX0103", "ZRX", false, "ErrorNoRightRec"},
      {"mary", "MENU", "ZRX0103", "XYZ", false, "ErrorNoRightRec"},
      {"mary", "MENU", "ZRX0104", "ZRX", false, "ErrorNoRightRec"},
      {"mary", "LOWER", "ZRX0103", "ZRX", false, "ErrorNoRightRec"},  // stored in lower case
      {"john", "STOP", "ZRX0103", "ZRX", false, "ErrorNoRunRight"},
      {"mary", "MENU", "ZRX0103", "QJ", false, "ErrorNoRunRight"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.user + "/" + c.grp + "/" + c.prog + "/" + c.apid).toStdString());
    // APID is part of the rights key: the same user, group and program under XYZ find no row.
    App().APID = c.apid;
    HandOver(rightsDb_->connStr(), c.grp, c.user);
    // Starting from "old" shows that SetRight always overwrites msg, and sets it to empty when the
    // start is allowed.
    QString msg = "old";
    EXPECT_EQ(SetRight(c.prog, msg), c.allowed);
    EXPECT_EQ(msg, c.msgId ? Shipped(c.msgId) : QString());
    // The handed-over values are copied into App() whether the start is allowed or refused.
    EXPECT_EQ(App().UserID, c.user);
    EXPECT_EQ(App().GrpID, c.grp);
    EXPECT_EQ(App().DAZAZOCNTSTR, rightsDb_->connStr());
    // Refused starts clear the hand-over as well.
    EXPECT_EQ(HandOverValues(), QStringList({"", "", ""}));  // consumed
  }
  // Refusals are returned through msg only: no prompt and no error record.
  EXPECT_TRUE(prompts_.asked.isEmpty());
  EXPECT_EQ(env_.dir.readErr(), "");
}

// A hand-over that cannot be cleared would let the next start act as that user again: the
// start is refused and says why.
TEST_P(SetRightTest, AHandOverThatCannotBeClearedStopsTheStart) {
  App().APID = "ZRX";
  HandOver(rightsDb_->connStr(), "MENU", "mary");
  // The hook makes replacing the settings file fail, so the cleared hand-over cannot be saved. It
  // is removed before the checks so it cannot reach later tests.
  SetRenameOverFailure([](const QString&, const QString& to) { return to == SettingsStoreFile(); });
  QString msg;
  const bool allowed = SetRight("ZRX0103", msg);
  SetRenameOverFailure(nullptr);
  EXPECT_FALSE(allowed);
  EXPECT_TRUE(msg.startsWith("無法清除選單程式交付的使用者資料: ") && msg.contains(SettingsStoreFile()))
      << msg.toStdString();
  // The hand-over is left exactly as written.
  EXPECT_EQ(HandOverValues(), QStringList({rightsDb_->connStr(), "MENU", "mary"}));
}

TEST_P(SetRightTest, KeepsTheFlagsAndHidesTheButtonsTheyDoNotAllow) {
  App().APID = "ZRX";
  HandOver(rightsDb_->connStr(), "MENU", "mary");  // A=Y D=Y U=N Q='' P=y
  QWidget window;
  auto* frame = new QFrame(&window);
  const QStringList names{"cmdAddnew", "cmdQuery", "cmdBrowse", "cmdUpdate",
                          "cmdDelete", "cmdPrint", "cmdExit"};
  QMap<QString, QPushButton*> buttons;
  for (const QString& n : names) {
    // cmdPrint sits inside a child frame, which shows that the search reaches buttons nested below
    // the window.
    buttons[n] = new QPushButton(n, n == "cmdPrint" ? static_cast<QWidget*>(frame) : &window);
    buttons[n]->setObjectName(n);
  }
  QString msg;
  // Passing the window makes SetRight hide buttons according to the flags it reads.
  ASSERT_TRUE(SetRight("ZRX0103", msg, &window));
  EXPECT_EQ(App().AFlag, "Y");
  EXPECT_EQ(App().DFlag, "Y");
  EXPECT_EQ(App().UFlag, "N");
  EXPECT_EQ(App().QFlag, "");
  EXPECT_EQ(App().PFlag, "y");
  // Only an upper-case Y keeps a button. Add and Delete stay because A and D are Y. Update (U=N),
  // Query (Q empty) and Print (lower-case y) are hidden; Browse is hidden too, and cmdExit is
  // never touched.
  const QMap<QString, bool> hidden{{"cmdAddnew", false}, {"cmdQuery", true},  {"cmdBrowse", true},
                                   {"cmdUpdate", true},  {"cmdDelete", false}, {"cmdPrint", true},
                                   {"cmdExit", false}};
  for (const QString& n : names) EXPECT_EQ(buttons[n]->isHidden(), hidden[n]) << n.toStdString();

  // A window without those buttons is left alone.
  HandOver(rightsDb_->connStr(), "EMPTY", "mary");
  QWidget plain;
  EXPECT_TRUE(SetRight("ZRX0103", msg, &plain));
  // The EMPTY group's row gives A=Y and Q=N; the flags are read even with no buttons to hide.
  EXPECT_EQ(App().AFlag, "Y");
  EXPECT_EQ(App().QFlag, "N");
}

// The tab page becomes a descendant of the window inside the tab widget. Its cmdDelete still stays
// visible, while the window's own cmdDelete is hidden for D=N.
TEST_P(SetRightTest, ButtonsOnTheTabPagesOfTheWindowAreThePagesOwn) {
  App().APID = "ZRX";
  HandOver(rightsDb_->connStr(), "EMPTY", "mary");  // D=N
  QWidget window;
  auto* own = new QPushButton("&D", &window);
  own->setObjectName("cmdDelete");
  auto* tabs = new QTabWidget(&window);
  auto* page = new QWidget;
  tabs->addTab(page, "變價檔");
  auto* onPage = new QPushButton("移除所選的品項", new QFrame(page));
  onPage->setObjectName("cmdDelete");
  QString msg;
  ASSERT_TRUE(SetRight("ZRX0103", msg, &window));
  EXPECT_TRUE(own->isHidden());
  EXPECT_FALSE(onPage->isHidden());
}

TEST_P(SetRightTest, UnreadableRightsTablesAreAnError) {
  auto c = Connection::open(rightsDb_->connStr());
  ASSERT_NE(c, nullptr);
  // Dropping ID_Right makes the rights query fail. The connection is released before SetRight
  // opens its own.
  ASSERT_GE(c->exec("DROP TABLE ID_Right"), 0);
  c.reset();
  App().APID = "ZRX";
  HandOver(rightsDb_->connStr(), "MENU", "mary");
  QString msg;
  EXPECT_FALSE(SetRight("ZRX0103", msg));
  // A failed query is logged with a prompt under SetRight, unlike a refusal, which only fills msg.
  ASSERT_EQ(prompts_.asked.size(), 1);
  EXPECT_TRUE(prompts_.asked[0].text.startsWith("處理程序: (SetRight)"));
}

INSTANTIATE_TEST_SUITE_P(Frame, SetRightTest, BothBackends, BackendParamName);

// The unreachable file makes the connection fail. The message shows the string with the password
// value replaced by ****, and ErrFile never receives it.
TEST(SetRight, UnreachableRightsDatabaseShowsTheStringWithoutPassword) {
  WithMessages env;
  ScriptedPrompts prompts;
  const struct {
    QString cnt;
    QString shown;
  } cases[] = {
      {"Provider=SQLite;Data Source=" + env.dir.dat() + "/missing.db;Password=s3cret;",
       "Provider=SQLite;Data Source=" + env.dir.dat() + "/missing.db;Password=****;"},
      // A second start without the menu program finds the hand-over already consumed.
      {"", ""},
  };
  for (const auto& c : cases) {
    // Prompts are cleared in each pass, so each case must raise exactly one.
    prompts.asked.clear();
    HandOver(c.cnt, "MENU", "mary");
    QString msg;
    EXPECT_FALSE(SetRight("ZRX0103", msg));
    // msg is the shipped Connect_DAZAZO_Fail text, then CRLF, then the masked string; the critical
    // box shows the same text.
    EXPECT_EQ(msg, Shipped("Connect_DAZAZO_Fail") + "\r\n" + c.shown);
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].icon, MsgIcon::Critical);
    EXPECT_EQ(prompts.asked[0].text, msg);
    // The hand-over is consumed even when the connection fails, so a second start sees an empty
    // string.
    EXPECT_EQ(HandOverValues(), QStringList({"", "", ""}));
  }
  EXPECT_FALSE(env.dir.readErr().contains("s3cret"));
}

// A development run grants group DEV and user DEVELOPER. It takes the connection string from
// DevRightsCnt in the ini, or a fixed default when that entry is absent, and sets the A, U, D and
// P flags to Y.
TEST(SetRight, DevelopmentRunGrantsTheDevelopmentIdentity) {
  const struct {
    QStringList ini;
    QString cnt;
  } cases[] = {
      {{}, "PROVIDER=SQLOLEDB;DATA SOURCE=(local);INITIAL CATALOG=REREZODE;USER ID=SA;Password=;"},
      {{"DevRightsCnt=Provider=SQLite;Data Source=ZRXDEMO"}, "Provider=SQLite;Data Source=ZRXDEMO"},
  };
  for (const auto& c : cases) {
    WithMessages env;
    ScriptedPrompts prompts;
    App().DevRun = true;
    env.dir.writeIni(c.ini);
    // The hand-over is written so the test can show that a development run leaves it untouched.
    HandOver("Provider=SQLite;Data Source=HANDED", "MENU", "mary");
    QString msg = "old";
    EXPECT_TRUE(SetRight("ZRX0103", msg));
    EXPECT_EQ(msg, "");
    EXPECT_EQ(App().GrpID, "DEV");
    EXPECT_EQ(App().UserID, "DEVELOPER");
    EXPECT_EQ(App().DAZAZOCNTSTR, c.cnt);
    for (const QString& f : {App().AFlag, App().UFlag, App().DFlag, App().PFlag}) EXPECT_EQ(f, "Y");
    EXPECT_TRUE(prompts.asked.isEmpty());
    // A development run leaves the hand-over for the next real start.
    EXPECT_EQ(HandOverValues(), QStringList({"Provider=SQLite;Data Source=HANDED", "MENU", "mary"}));
  }
}

}  // namespace
