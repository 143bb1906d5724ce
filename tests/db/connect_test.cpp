// Opening connections: the retries of ConnectADO and the head-office connection of
// basADODB_InitGCNT from the settings store or, in a development run, the INI.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/err.h"
#include "common/settings_store.h"
#include "db/adodb.h"
#include "support/scripted_prompts.h"
#include "support/test_env.h"
#include "support/throwaway_server.h"

namespace {

// The test server's address without the password setting, with the given port and catalogue.
QString PgStringWithoutPassword(const QString& port, const QString& catalog = "postgres") {
  // Only Data Source and User ID come from the test server's string, so no password from it is
  // carried over and each test appends its own Password= part, or none.
  const QString s = PgServerConnStr();
  return QStringLiteral("Provider=PostgreSQL;Data Source=%1;Port=%2;User ID=%3;Initial Catalog=%4")
      .arg(ConnStrValue(s, "Data Source"), port, ConnStrValue(s, "User ID"), catalog);
}

// The live server's port; strings built with it reach the server, unlike those built with
// kDeadPort.
QString ServerPort() { return ConnStrValue(PgServerConnStr(), "Port"); }

// A port on the test server's host where nothing listens.
const QString kDeadPort = QStringLiteral("1");

// Splits the run log on CRLF and keeps, from each line naming "Retry count", the text from the
// third character after "=>", which here is "Retry count = 1" and so on.
QStringList RetryLines(const QString& log) {
  QStringList out;
  for (const QString& line : log.split("\r\n", Qt::SkipEmptyParts))
    if (line.contains("Retry count")) out << line.mid(line.indexOf("=>") + 3);
  return out;
}

// Restores the operating system's network answer after a test replaced it.
struct NetworkCheckGuard {
  // Replaces the network check with a fixed answer for this guard's lifetime.
  explicit NetworkCheckGuard(bool alive) {
    SetNetworkCheck([alive] { return alive; });
  }
  ~NetworkCheckGuard() { SetNetworkCheck({}); }
};

// Clears the head-office connection at scope end, so one opened here does not carry into later
// tests, even when an ASSERT leaves early.
struct HQGuard {
  ~HQGuard() { SetHQConnection(nullptr); }
};

TEST(ConnectADO, UnreachableServerCostsFourAttemptsAndAQuietMaskedRecord) {
  REQUIRE_PG();
  TempProgramDir dir;
  ScriptedPrompts prompts;
  const QString cnt = PgStringWithoutPassword(kDeadPort) + ";Password=s3cret;";
  // Nothing listens on port 1, so every attempt fails and ConnectADO gives back no connection.
  EXPECT_EQ(ConnectADO(cnt), nullptr);

  // Three retry lines after the first attempt make the four attempts of the test's name.
  EXPECT_EQ(RetryLines(dir.readLog()),
            QStringList({"Retry count = 1", "Retry count = 2", "Retry count = 3"}));
  const QString err = dir.readErr();
  // The error file names the string only in its masked form, under the ConnectADO heading.
  EXPECT_TRUE(err.contains("處理程序: (ConnectADO:" + MaskPassword(cnt) + ")")) << err.toStdString();
  EXPECT_FALSE(err.contains("s3cret"));
  // ConnectADO itself asks the user nothing.
  EXPECT_TRUE(prompts.asked.isEmpty());
}

TEST(ConnectADO, OpensAtOnceAndAppliesTheCommandTimeout) {
  REQUIRE_PG();
  TempProgramDir dir;
  // The second argument, 7, becomes PostgreSQL's statement_timeout, which SHOW reports as "7s".
  auto c = ConnectADO(PgServerConnStr(), 7);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->isOpen());
  EXPECT_EQ(c->query("SHOW statement_timeout").text(0), "7s");
  // Success on the first attempt logs no retry and leaves the error file empty.
  EXPECT_TRUE(RetryLines(dir.readLog()).isEmpty());
  EXPECT_EQ(dir.readErr(), "");
}

TEST(basADODB_InitGCNT, NoConnectionStringStopsWithTheCriticalBox) {
  TempProgramDir dir;
  ScriptedPrompts prompts;
  // Only the APID is stored; there is no ADOCntStr for it.
  WriteSetting("SYS", "ID", "APID", "ZRX");
  EXPECT_FALSE(basADODB_InitGCNT());
  ASSERT_EQ(prompts.asked.size(), 1);
  EXPECT_EQ(prompts.asked[0].kind, PromptKind::MessageBox);
  EXPECT_EQ(prompts.asked[0].icon, MsgIcon::Critical);
  EXPECT_EQ(prompts.asked[0].text, "未設定連線字串!\r\n請系統管理人員檢查主選單系統設定");
  // The APID is still read from the store before the missing string stops the run.
  EXPECT_EQ(App().APID, "ZRX");
  EXPECT_EQ(HQConnection(), nullptr);
  // No retry lines: no connection was tried.
  EXPECT_TRUE(RetryLines(dir.readLog()).isEmpty());
}

TEST(basADODB_InitGCNT, OpensTheStoredStringWithTheUnscrambledPassword) {
  REQUIRE_PG();
  TempProgramDir dir;
  ScriptedPrompts prompts;
  HQGuard hq;
  // The APID of the settings store, or the one given by the caller.
  for (const QString& given : {QString(), QString("QJ")}) {
    SCOPED_TRACE(given.toStdString());
    // An empty argument takes "ZRX" from the store; "QJ" makes the function read the settings kept
    // under "QJ".
    const QString apid = given.isEmpty() ? "ZRX" : given;
    WriteSetting("SYS", "ID", "APID", "ZRX");
    // The stored string has no password; the password is kept apart under DBPWD, scrambled with
    // Encrypt, under the same APID.
    WriteSetting(ConnSettingsName, "ADOCntStr", apid, PgStringWithoutPassword(ServerPort()));
    WriteSetting(ConnSettingsName, "DBPWD", apid, Encrypt("", ConnSettingsName));
    App().DBKind.clear();
    ASSERT_TRUE(basADODB_InitGCNT(given, "3"));
    EXPECT_EQ(App().APID, apid);
    ASSERT_NE(HQConnection(), nullptr);
    // The connection string is the stored one with ";Password=", the unscrambled password and ";"
    // appended; here the password is empty.
    EXPECT_EQ(HQConnection()->connectionString(), PgStringWithoutPassword(ServerPort()) + ";Password=;");
    EXPECT_EQ(HQConnection()->query("SHOW statement_timeout").text(0), "3s");
    EXPECT_EQ(App().DBKind, "PG_SQL");
    // Dropped between passes so the second pass cannot pass on the first pass's connection.
    SetHQConnection(nullptr);
  }
  EXPECT_TRUE(prompts.asked.isEmpty());
}

TEST(basADODB_InitGCNT, FailureShowsTheMaskedStringOrTheNetworkMessage) {
  REQUIRE_PG();
  const struct {
    bool networkUp;
    PromptKind kind;
    QString text;  // "%1" = the completed string with the password masked
  } cases[] = {
      {true, PromptKind::MessageBox, "連線失敗!\r\n%1\r\n"},
      {false, PromptKind::Sure, "連線失敗!\r\n[原因]網路已斷線, 請檢查集線器/路由器!!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.networkUp);
    TempProgramDir dir;
    ScriptedPrompts prompts;
    // Up gives a critical MessageBox with the masked string; down gives a Sure prompt with the
    // network message and no Cancel.
    NetworkCheckGuard net(c.networkUp);
    const QString stored = PgStringWithoutPassword(kDeadPort);
    WriteSetting("SYS", "ID", "APID", "ZRX");
    WriteSetting(ConnSettingsName, "ADOCntStr", "ZRX", stored);
    WriteSetting(ConnSettingsName, "DBPWD", "ZRX", Encrypt("s3cret", ConnSettingsName));

    EXPECT_FALSE(basADODB_InitGCNT());
    EXPECT_EQ(HQConnection(), nullptr);
    ASSERT_EQ(prompts.asked.size(), 1);
    const PromptRequest& box = prompts.asked[0];
    EXPECT_EQ(box.kind, c.kind);
    // The password is shown as "****" whatever its length.
    EXPECT_EQ(box.text, c.text.contains("%1") ? c.text.arg(stored + ";Password=****;") : c.text);
    if (c.kind == PromptKind::MessageBox) EXPECT_EQ(box.icon, MsgIcon::Critical);
    if (c.kind == PromptKind::Sure) EXPECT_FALSE(box.askCancel);
    // Three retries in both cases: the network answer changes only the message, not the attempts.
    EXPECT_EQ(RetryLines(dir.readLog()).size(), 3);
    EXPECT_FALSE(dir.readErr().contains("s3cret"));
    EXPECT_TRUE(dir.readErr().contains("Password=****;"));
  }
}

// A stored password holding ";" (scrambled as the suite keeps it): the right one connects, and
// neither a server that is not there nor one that refuses the password shows any of it, in
// the box, the run log or the error file. Through PostgreSQL and through its ODBC driver.
TEST(basADODB_InitGCNT, PasswordWithSemicolonConnectsAndIsNeverShown) {
  REQUIRE_PG();  // the machine has PostgreSQL
  ThrowawayServer server;
  ASSERT_TRUE(server.started());
  // The ";" would end the Password= value if placed in the string unquoted; "sxpleak" is shared
  // with the wrong password, so a search for it catches either one leaking.
  const QString password = "ab;sxpleak";
  ASSERT_TRUE(server.addPasswordRole("zrxpw", password));
  const struct {
    const char* what;
    bool serverThere;
    QString stored;
    bool connects;
  } cases[] = {
      {"no server", false, password, false},
      {"refusing server", true, "zz;sxpleak", false},
      {"right password", true, password, true},
  };
  for (const bool odbc : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(odbc ? "ODBC, " : "PostgreSQL, ") + c.what);
      TempProgramDir dir;
      ScriptedPrompts prompts;
      HQGuard hq;
      NetworkCheckGuard net(true);
      // The "no server" case uses the dead port.
      const QString port = c.serverThere ? QString::number(server.port()) : kDeadPort;
      const QString stored =
          odbc ? "Provider=MSDASQL;Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=" + port +
                     ";Database=postgres;UID=zrxpw"
               : "Provider=PostgreSQL;Data Source=127.0.0.1;Port=" + port +
                     ";Initial Catalog=postgres;User ID=zrxpw";
      // A two-second ConnectTimeout keeps each failing attempt short.
      dir.writeIni({"ConnectTimeout=2"});
      WriteSetting("SYS", "ID", "APID", "ZRX");
      WriteSetting(ConnSettingsName, "ADOCntStr", "ZRX", stored);
      WriteSetting(ConnSettingsName, "DBPWD", "ZRX", Encrypt(c.stored, ConnSettingsName));

      EXPECT_EQ(basADODB_InitGCNT(), c.connects) << Err().Description.toStdString();
      if (c.connects) {
        ASSERT_NE(HQConnection(), nullptr);
        // current_user shows the login really used zrxpw and the full password.
        EXPECT_EQ(HQConnection()->query("SELECT current_user").text(0), "zrxpw");
        EXPECT_TRUE(prompts.asked.isEmpty());
      } else {
        ASSERT_EQ(prompts.asked.size(), 1);
        // The same masked text appears whether the password was refused or never reached a server.
        EXPECT_EQ(prompts.asked[0].text, "連線失敗!\r\n" + stored + ";Password=****;\r\n");
        EXPECT_TRUE(dir.readErr().contains("Password=****;")) << dir.readErr().toStdString();
      }
      for (const PromptRequest& r : prompts.asked) EXPECT_FALSE(r.text.contains("sxpleak"));
      EXPECT_FALSE(dir.readErr().contains("sxpleak")) << dir.readErr().toStdString();
      EXPECT_FALSE(dir.readLog().contains("sxpleak")) << dir.readLog().toStdString();
    }
  }
}

TEST(basADODB_InitGCNT, DevelopmentRunTakesGcntFromTheIni) {
  REQUIRE_PG();
  TempProgramDir dir;
  ScriptedPrompts prompts;
  HQGuard hq;
  App().DevRun = true;
  // In a development run the whole string, password included, comes from GCNT in the INI.
  dir.writeIni({"GCNT=" + PgServerConnStr()});
  // The settings store is not consulted.
  WriteSetting("SYS", "ID", "APID", "ZRX");
  WriteSetting(ConnSettingsName, "ADOCntStr", "ZRX", PgStringWithoutPassword(kDeadPort));
  ASSERT_TRUE(basADODB_InitGCNT("ZRX"));
  // The APID ends up "QJ" even though the caller passed "ZRX".
  EXPECT_EQ(App().APID, "QJ");
  // The INI string is used as written, with nothing appended.
  EXPECT_EQ(HQConnection()->connectionString(), PgServerConnStr());
  EXPECT_EQ(App().DBKind, "PG_SQL");
  EXPECT_TRUE(prompts.asked.isEmpty());
}

TEST(basADODB_InitGCNT, DevelopmentRunFailureShowsAPlainBoxWithoutThePassword) {
  REQUIRE_PG();
  TempProgramDir dir;
  ScriptedPrompts prompts;
  App().DevRun = true;
  const QString gcnt = PgStringWithoutPassword(kDeadPort) + ";Password=s3cret";
  dir.writeIni({"GCNT=" + gcnt});
  EXPECT_FALSE(basADODB_InitGCNT());
  ASSERT_EQ(prompts.asked.size(), 1);
  EXPECT_EQ(prompts.asked[0].kind, PromptKind::MessageBox);
  // Unlike the store path, this box has no icon and no trailing CRLF.
  EXPECT_EQ(prompts.asked[0].icon, MsgIcon::None);
  // Masking replaces only the value; since the INI string has no trailing ";", none is added.
  EXPECT_EQ(prompts.asked[0].text, "連線失敗!\r\n" + PgStringWithoutPassword(kDeadPort) + ";Password=****");
}

TEST(basADODB_InitGCNT, DevelopmentRunWithoutAConnectionStringNamesTheSettingsFile) {
  const struct {
    const char* what;
    bool writeIni;
    QStringList lines;
    QString says;
  } cases[] = {
      {"no file", false, {}, "找不到設定檔 "},
      {"no key", true, {"OTHER=1"}, " 的 [PARAM] 沒有連線字串 GCNT"},
      {"empty key", true, {"GCNT="}, " 的 [PARAM] 沒有連線字串 GCNT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempProgramDir dir;
    ScriptedPrompts prompts;
    App().DevRun = true;
    if (c.writeIni) dir.writeIni(c.lines);
    else QFile::remove(App().IniFile);
    EXPECT_FALSE(basADODB_InitGCNT());
    ASSERT_EQ(prompts.asked.size(), 1);
    const QString text = prompts.asked[0].text;
    EXPECT_TRUE(text.startsWith("連線失敗!\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(c.says)) << text.toStdString();
    // Each message names the INI path with the platform's native separators.
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(App().IniFile))) << text.toStdString();
  }
}

TEST(Connection, OdbcStringWithoutProviderGoesToTheOdbcProvider) {
  REQUIRE_PG();
  TempProgramDir dir;
  const QString s = PgServerConnStr();
  const QString odbc =
      QStringLiteral("Driver={PostgreSQL Unicode};Server=%1;Port=%2;Database=postgres;UID=%3;PWD=")
          .arg(ConnStrValue(s, "Data Source"), ServerPort(), ConnStrValue(s, "User ID"));
  // No Provider is given, yet Connection::open picks the QODBC driver and reports MSDASQL.
  auto c = Connection::open(odbc);
  ASSERT_NE(c, nullptr) << Err().Description.toStdString();
  EXPECT_EQ(c->driverName(), "QODBC");
  EXPECT_EQ(c->providerName(), "MSDASQL");
  EXPECT_EQ(c->query("SELECT 1 + 1").text(0), "2");
}

TEST(Connection, MissingSqliteFileIsNotCreated) {
  TempProgramDir dir;
  // Data Source NOSUCH resolves to NOSUCH.db under dir.dat(); opening it fails instead of creating
  // it, and the error names that file.
  EXPECT_EQ(Connection::open("Provider=SQLite;Data Source=NOSUCH"), nullptr);
  EXPECT_FALSE(QFile::exists(dir.dat() + "/NOSUCH.db"));
  EXPECT_TRUE(Err().Description.contains("NOSUCH.db"));
}

}  // namespace
