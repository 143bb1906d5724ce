// The shared start-up routine: parameters into AppSettings, the business-date repair, the
// pay-type checks, the device port and the schema adjustments.
#include <QDate>

#include "common/app_settings.h"
#include "app/cd_port.h"
#include "app/init_qjv.h"
#include "common/settings_store.h"
#include "db/adodb.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"

// Each test gets a temporary program folder, scripted prompts and a database for the backend
// parameter, with OPDATE first set to 2024/03/05. TearDown frees them in reverse order, the
// database first.
class InitQJVTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    REQUIRE_BACKEND(GetParam());
    dir = std::make_unique<TempProgramDir>();
    prompts = std::make_unique<ScriptedPrompts>();
    db = std::make_unique<TestDb>(GetParam());
    ASSERT_TRUE(db->ok()) << db->error().toStdString();
    WriteParam("OPDATE", "2024/03/05");
  }
  void TearDown() override {
    db.reset();
    prompts.reset();
    dir.reset();
  }
  void WriteParam(const QString& id, const QString& value) { ASSERT_TRUE(SetParamValue(id, value)); }
  QString Param(const QString& id) {
    return db->scalar("Select ParamValue from xxPARAM Where ParamID = '" + id + "'");
  }
  // Keeps only the recorded prompts of one kind, so a check is not thrown off by prompts of other
  // kinds.
  QList<PromptRequest> Asked(PromptKind kind) const {
    QList<PromptRequest> list;
    for (const PromptRequest& r : prompts->asked)
      if (r.kind == kind) list << r;
    return list;
  }

  std::unique_ptr<TempProgramDir> dir;
  std::unique_ptr<ScriptedPrompts> prompts;
  std::unique_ptr<TestDb> db;
};

TEST_P(InitQJVTest, BusinessDateIsRepairedOrReformatted) {
  const QString today = QDate::currentDate().toString("yyyy/MM/dd");
  struct Case {
    QString stored;  // "-" removes the parameter
    QString opDate;
    bool reset;
  };
  // Dates with dashes, with or without a midnight time, are rewritten as yyyy/MM/dd with no
  // message. A missing, empty, impossible or non-date value is reset to today with one warning,
  // and the new value is written back.
  const Case cases[] = {
      {"2024/03/05", "2024/03/05", false},
      {"2024-03-05", "2024/03/05", false},
      {"2024-03-05 00:00:00", "2024/03/05", false},
      {"-", today, true},
      {"", today, true},
      {"2024/13/45", today, true},
      {"明天", today, true},
  };
  for (const Case& k : cases) {
    db->exec("DELETE FROM xxPARAM WHERE ParamID = 'OPDATE'");
    if (k.stored != "-") db->exec("INSERT INTO xxPARAM (ParamID, ParamValue) VALUES ('OPDATE', '" + k.stored + "')");
    prompts->asked.clear();
    fdQJV_InitQJV();
    EXPECT_EQ(App().OPDATE, k.opDate) << k.stored.toStdString();
    const auto boxes = Asked(PromptKind::MessageBox);
    if (k.reset) {
      ASSERT_EQ(boxes.size(), 1) << k.stored.toStdString();
      EXPECT_EQ(boxes[0].text, "營業日期設定錯誤\r\n重設為: " + today);
      EXPECT_EQ(boxes[0].icon, MsgIcon::Warning);
      EXPECT_EQ(Param("OPDATE"), today);
    } else {
      EXPECT_TRUE(boxes.isEmpty()) << k.stored.toStdString();
    }
  }
}

// Codes 1 and 4 pass, and so do an empty code or no 悠遊卡 row. Codes 5 and A each bring one Sure box
// that offers no cancel.
TEST_P(InitQJVTest, PayTypeOfTheEasyCardMustBeAMainPayType) {
  struct Case {
    QString codeType, code;  // codeType "" means no row
    bool warned;
  };
  const Case cases[] = {
      {"", "", false},        {"PayType", "4", false}, {"PayType", "", false},
      {"PayType", "1", false}, {"PayType", "5", true}, {"PayType", "A", true},
  };
  for (const Case& k : cases) {
    db->exec("DELETE FROM xxCODE");
    if (!k.codeType.isEmpty())
      db->exec("INSERT INTO xxCODE (CodeType, Code, Dscp) VALUES ('" + k.codeType + "', '" + k.code + "', '悠遊卡')");
    prompts->asked.clear();
    fdQJV_InitQJV();
    const auto sure = Asked(PromptKind::Sure);
    ASSERT_EQ(sure.size(), k.warned ? 1 : 0) << k.code.toStdString();
    if (k.warned) {
      EXPECT_EQ(sure[0].text, "悠遊卡付款別設定錯誤!\r\n需設為1/2/3/4(主要付款別)");
      EXPECT_FALSE(sure[0].askCancel);
    }
  }
}

// The PostgreSQL text compares the code type upper-cased.
TEST_P(InitQJVTest, PayTypeCodeTypeMatchesInAnyCase) {
  // Code 9 stored under PAYTYPE still warns, so the lookup matched the upper-case code type.
  db->exec("INSERT INTO xxCODE (CodeType, Code, Dscp) VALUES ('PAYTYPE', '9', '悠遊卡')");
  fdQJV_InitQJV();
  EXPECT_EQ(Asked(PromptKind::Sure).size(), 1);
}

// With none of the parameters present, StoreID falls back to the customer name and ProdAPP to N.
// Once the parameters are written, CustApp and ProdAPP are upper-cased and LogoFile gets the DAT
// folder put in front.
TEST_P(InitQJVTest, ParametersIntoTheSettings) {
  App().CustName = "好吃餐廳";
  fdQJV_InitQJV();
  EXPECT_EQ(App().CustApp, "");
  EXPECT_EQ(App().ProdAPP, "N");
  EXPECT_EQ(App().StoreID, "好吃餐廳");
  EXPECT_EQ(App().LogoFile, "");

  WriteParam("CustApp", "cxa");
  WriteParam("ProdAPP", "y");
  WriteParam("StoreID", "A01");
  WriteParam("LogoFile", "logo.bmp");
  fdQJV_InitQJV();
  EXPECT_EQ(App().CustApp, "CXA");
  EXPECT_EQ(App().ProdAPP, "Y");
  EXPECT_EQ(App().StoreID, "A01");
  EXPECT_EQ(App().LogoFile, dir->dat() + "/logo.bmp");
  EXPECT_TRUE(prompts->asked.isEmpty());
}

// Without a POSID setting WS01 is used and written back; a stored value is taken as it is on the
// next start.
TEST_P(InitQJVTest, WorkstationIdDefaultsAndIsSaved) {
  fdQJV_InitQJV();
  EXPECT_EQ(App().POSID, "WS01");
  EXPECT_EQ(ReadSetting("QJV", "SYS", "POSID"), "WS01");
  WriteSetting("QJV", "SYS", "POSID", "POS3");
  fdQJV_InitQJV();
  EXPECT_EQ(App().POSID, "POS3");
}

TEST_P(InitQJVTest, ElectronicInvoiceSwitch) {
  struct Case {
    QString setting, before, after;  // before "-": parameter missing
  };
  // A setting of y or DT makes UseInvE Y, writing it even when missing. N with no parameter leaves
  // it empty, while an empty setting or Y keeps the stored value.
  const Case cases[] = {
      {"y", "-", "Y"}, {"DT", "N", "Y"}, {"N", "-", ""}, {"", "N", "N"}, {"Y", "Y", "Y"},
  };
  for (const Case& k : cases) {
    db->exec("DELETE FROM xxPARAM WHERE ParamID = 'UseInvE'");
    if (k.before != "-") WriteParam("UseInvE", k.before);
    WriteSetting("QJV", "SYS", "InvE", k.setting);
    fdQJV_InitQJV();
    EXPECT_EQ(Param("UseInvE"), k.after) << k.setting.toStdString() << "/" << k.before.toStdString();
  }
}

TEST_P(InitQJVTest, NatecCardIsNoLongerSupported) {
  WriteParam("UseNatecCard", "flm");
  fdQJV_InitQJV();
  const auto sure = Asked(PromptKind::Sure);
  ASSERT_EQ(sure.size(), 1);
  EXPECT_EQ(sure[0].text, "UseNatecCard參數已不再支援!");
  EXPECT_FALSE(sure[0].askCancel);
}

TEST_P(InitQJVTest, MemberPointsGetTheOldMemberNumber) {
  // The zero-row query only tests whether the oldvipno column exists: absent before the first
  // start, present after it.
  EXPECT_FALSE(HQConnection()->query("Select oldvipno from vippointi  Where 1 <> 1 ").isOpen());
  fdQJV_InitQJV();
  EXPECT_TRUE(HQConnection()->query("Select oldvipno from vippointi  Where 1 <> 1 ").isOpen());
  fdQJV_InitQJV();  // a second start changes nothing and shows nothing
  EXPECT_TRUE(prompts->asked.isEmpty());
}

// With xxCODE dropped the pay-type lookup fails. The error log names the routine, and CustApp
// stays empty, showing that the parameter reads after the check were skipped.
TEST_P(InitQJVTest, FailingPayTypeLookUpIsLoggedAndEndsTheRoutine) {
  db->exec("DROP TABLE xxCODE");
  WriteParam("CustApp", "cqb");
  fdQJV_InitQJV();
  EXPECT_TRUE(dir->readErr().contains("處理程序: (fdQJV_InitQJV)"));
  EXPECT_EQ(App().CustApp, "");  // the steps after the check did not run
}

// Runs on both backends.
INSTANTIATE_TEST_SUITE_P(Db, InitQJVTest, BothBackends, BackendParamName);

// Both values are trimmed. A blank type clears both, and LED8N with a blank port clears both too.
// SCREEN takes SCREEN as its port, given COM1 or nothing.
TEST(CDPortTest, SettingsRules) {
  TempProgramDir dir;
  struct Case {
    QString type, port, expectType, expectPort;
  };
  const Case cases[] = {
      {"SCREEN", "COM1", "SCREEN", "SCREEN"},
      {" LED8N ", " COM2 ", "LED8N", "COM2"},
      {"", "COM1", "", ""},
      {"LED8N", "", "", ""},
      {"SCREEN", "", "SCREEN", "SCREEN"},
  };
  for (const Case& k : cases) {
    WriteSetting("QJV", "CD", "CDtype", k.type);
    WriteSetting("QJV", "CD", "CDport", k.port);
    const CDPortSetting s = ReadCDPortSetting();
    EXPECT_EQ(s.CDtype, k.expectType) << k.type.toStdString() << "/" << k.port.toStdString();
    EXPECT_EQ(s.CDport, k.expectPort) << k.type.toStdString() << "/" << k.port.toStdString();
  }
  // COMn maps to /dev/ttyS with n minus one, as COM12 gives ttyS11. A device path passes through
  // unchanged, and COM0 gives an empty name.
  EXPECT_EQ(CDPortDevice("COM1"), "/dev/ttyS0");
  EXPECT_EQ(CDPortDevice("COM12"), "/dev/ttyS11");
  EXPECT_EQ(CDPortDevice("/dev/ttyUSB0"), "/dev/ttyUSB0");
  EXPECT_EQ(CDPortDevice("COM0"), "");
}

TEST(CDPortTest, PortThatCannotBeOpenedIsLogged) {
  TempProgramDir dir;
  WriteSetting("QJV", "CD", "CDtype", "LED8N");
  WriteSetting("QJV", "CD", "CDport", dir.root() + "/no-such-port");
  // With LED8N set, the reset tries the configured port and logs the path it could not open.
  ResetComPort();
  EXPECT_TRUE(dir.readLog().contains("CD連接埠:" + dir.root() + "/no-such-port無法開啟"));

  WriteSetting("QJV", "CD", "CDtype", "SCREEN");
  ResetComPort();
  EXPECT_EQ(dir.readLog().count("無法開啟"), 1);  // a screen display has no port to check
}
