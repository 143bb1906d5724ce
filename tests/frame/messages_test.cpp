// Message texts by ID from the local message database.
#include <gtest/gtest.h>

#include "common/message_texts.h"
#include "db/connection.h"
#include "db/messages.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

namespace {

// Looks up an ID in the built-in ShippedMessages list and returns an empty string when the ID is
// absent. Expectations compare against it, so the tests follow the shipped texts.
QString Shipped(const char* id) {
  for (const MessageText& m : ShippedMessages())
    if (qstrcmp(m.id, id) == 0) return m.text;
  return {};
}

// A program folder with the shipped message database open.
class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Creates IDMSG.db in the data folder and opens it. TearDown closes it, so each test starts
    // with no message database open.
    ASSERT_TRUE(CreateMsgDB(dir_.dat() + "/IDMSG.db"));
    ASSERT_TRUE(InitMsgDB());
  }
  void TearDown() override { CloseMsgDB(); }
  // textSql is a SQL expression, not a value, so a test can store NULL. Exactly one inserted row
  // is required.
  void addMessage(const QString& id, const QString& textSql) {
    auto c = Connection::open("Provider=SQLite;Data Source=" + dir_.dat() + "/IDMSG.db");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->exec("INSERT INTO Msg (MsgID, MsgText) VALUES ('" + id + "', " + textSql + ")"), 1);
  }

  TempProgramDir dir_;
  ScriptedPrompts prompts_;
};

TEST(InitMsgDB, MissingFileShowsTheInformationBoxAndLookUpsGiveEmptyText) {
  const struct {
    QStringList ini;
    QString file;
  } cases[] = {{{}, "IDMSG.db"}, {{"IDMSG="}, "IDMSG.db"}, {{"IDMSG=Other.db"}, "Other.db"}};
  for (const auto& c : cases) {
    TempProgramDir dir;
    ScriptedPrompts prompts;
    dir.writeIni(c.ini);
    EXPECT_FALSE(InitMsgDB());
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].kind, PromptKind::MessageBox);
    EXPECT_EQ(prompts.asked[0].icon, MsgIcon::Information);
    EXPECT_EQ(prompts.asked[0].text, "Error Open MSGDB:" + dir.dat() + "/" + c.file);

    // After a failed open, look-ups return empty text and each records an error under its own
    // routine name in ErrFile.
    EXPECT_EQ(LocalMsg("ProgStopRun"), "");
    EXPECT_EQ(IDMSG("ProgStopRun"), "");
    EXPECT_TRUE(dir.readErr().contains("處理程序: (LocalMsg)"));
    EXPECT_TRUE(dir.readErr().contains("處理程序: (IDMSG)"));
    EXPECT_EQ(prompts.asked.size(), 1);  // look-up failures are quiet
  }
}

TEST(InitMsgDB, OpensTheFileNamedInTheIni) {
  TempProgramDir dir;
  ScriptedPrompts prompts;
  dir.writeIni({"IDMSG=Shop.db"});
  ASSERT_TRUE(CreateMsgDB(dir.dat() + "/Shop.db"));
  EXPECT_TRUE(InitMsgDB());
  EXPECT_EQ(LocalMsg("RecEOF"), Shipped("RecEOF"));
  CloseMsgDB();
  EXPECT_TRUE(prompts.asked.isEmpty());
}

// Every ID the program uses must resolve to shipped text that is not empty, and LocalMsg and IDMSG
// must agree on it.
TEST_F(MessagesTest, ShippedDatabaseHoldsEveryIdTheProgramUses) {
  const char* ids[] = {"ProgStopRun", "Connect_DAZAZO_Fail", "ErrorNoUserRec", "ErrorNoRightRec",
                       "ErrorNoRunRight", "ADDNEWMODE", "UPDATEMODE", "BROWSEMODE", "INITMODE",
                       "RecBOF", "RecEOF", "ADDED", "UPDATED", "ErrorIO", "NoDataToDelete",
                       "ConfirmDelete", "ErrorDelRec"};
  for (const char* id : ids) {
    const QString text = LocalMsg(id);
    EXPECT_FALSE(text.isEmpty()) << id;
    // The text must differ from the ID, because an unknown ID comes back unchanged and would
    // otherwise pass.
    EXPECT_NE(text, QString::fromLatin1(id)) << id;
    EXPECT_EQ(text, Shipped(id)) << id;
    EXPECT_EQ(IDMSG(id), text) << id;
  }
  // Writing the file again replaces its rows.
  ASSERT_TRUE(CreateMsgDB(dir_.dat() + "/IDMSG.db"));
  auto c = Connection::open("Provider=SQLite;Data Source=" + dir_.dat() + "/IDMSG.db");
  // The row count equals the shipped list size, so rewriting the file does not duplicate rows.
  EXPECT_EQ(c->query("SELECT count(*) FROM Msg").text(0), QString::number(ShippedMessages().size()));
}

TEST_F(MessagesTest, UnknownIdGivesTheIdItself) {
  // An ID that looks like SQL and an empty ID come back unchanged like any unknown ID, and no
  // error record is written.
  for (const QString& id : {QString("NoSuchMessage"), QString("x' OR '1'='1"), QString(""),
                            QString("AVeryLongIdentifierOfMoreThanThirtyLetters")})
    EXPECT_EQ(LocalMsg(id), id);
  EXPECT_EQ(LocalMsg("progstoprun"), Shipped("ProgStopRun"));  // IDs compare without case
  EXPECT_EQ(dir_.readErr(), "");
}

TEST_F(MessagesTest, PlaceholdersAreFilledOnlyInOrder) {
  // The placeholders are %%1, %%2 and %%3; %%1 appears twice to show that every occurrence of it
  // is replaced.
  addMessage("T3", "'A%%1 B%%2 C%%3 again %%1'");
  addMessage("TNULL", "NULL");
  using V = std::optional<QString>;
  // A value fills its placeholder only when all earlier values are given. With v1 and v3 but no
  // v2, only %%1 is filled; with no v1, nothing is. An empty string counts as given and removes
  // the placeholder.
  const struct {
    V v1, v2, v3;
    QString out;
  } cases[] = {
      {{}, {}, {}, "A%%1 B%%2 C%%3 again %%1"},
      {"x", {}, {}, "Ax B%%2 C%%3 again x"},
      {"x", "y", {}, "Ax By C%%3 again x"},
      {"x", "y", "z", "Ax By Cz again x"},
      {"x", {}, "z", "Ax B%%2 C%%3 again x"},
      {{}, "y", "z", "A%%1 B%%2 C%%3 again %%1"},
      {"", "", "", "A B C again "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocalMsg("T3", c.v1, c.v2, c.v3), c.out);
    EXPECT_EQ(IDMSG("T3", c.v1, c.v2, c.v3), c.out);
  }
  // Stored NULL text yields an empty string even when a value is supplied.
  EXPECT_EQ(LocalMsg("TNULL", QString("x")), "");
}

}  // namespace
