/*
 * Holds the process-wide head-office and store connections and the shared record operations that
 * run on them. basADODB_InitGCNT builds the head-office connection string, from the INI in a
 * development run or else from the settings store with its scrambled password. It opens the
 * connection through ConnectADO's retry loop, installs it with SetHQConnection, and then fixes
 * App()'s SQL dialect with basADODB_SetDBType. Each later HQConnection() call may first reopen a
 * lost connection, throttled by a back-off clock. The parameter, log and delete helpers all get
 * the connection through it, and fdZRX_ConnetStoreDB replaces the store connection.
 */
#include "db/adodb.h"

#include <QDir>
#include <QFileInfo>
#include <chrono>

#include "common/app_settings.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/logs.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "common/run_wait.h"
#include "common/settings_store.h"
#include "common/system_info.h"
#include "db/connection_limits.h"

const QString ConnSettingsName = QStringLiteral("QJVCNT");

namespace {
// Both connections are owned here, and callers only receive raw pointers. A caller must not keep
// such a pointer across SetHQConnection or CloseStoreConnection, which replace or destroy the
// owner.
std::unique_ptr<Connection> gHQ;
std::unique_ptr<Connection> gStore;
std::function<bool()> gNetworkCheck;

bool networkAlive() { return gNetworkCheck ? gNetworkCheck() : IsNetworkAlive(); }
}  // namespace

void SetNetworkCheck(std::function<bool()> check) { gNetworkCheck = std::move(check); }

QString CompleteConnStr(const QString& cnt, const QString& pwd) {
  // A password already written in the stored string wins, and pwd is then ignored even when it is
  // not empty.
  if (cnt.contains(QLatin1String("Password="), Qt::CaseInsensitive)) return cnt;
  // Quoted as the connection string needs it, so that a ";" in the password neither cuts it
  // nor leaves its tail outside the value that messages hide.
  const QString value = QuoteConnValue(pwd);
  if (cnt.contains(QLatin1String(".Jet."), Qt::CaseInsensitive))
    return cnt + QStringLiteral(";Jet OLEDB:Database Password=") + value + QStringLiteral(";");
  return cnt + QStringLiteral(";Password=") + value + QStringLiteral(";");
}

const QString HQReconnectedText =
    QStringLiteral("與總部資料庫的連線曾中斷, 已重新連線");
const QString HQReconnectFailedText = QStringLiteral(
    "與總部資料庫的連線已中斷, 無法重新連線, 請稍後再試\r\n(程式隔一段時間才會再嘗試連線)");

namespace {

// Guards HQConnection against starting a second reopen while one is already under way.
bool gReopening = false;
// Records whether the failure prompt has been shown for the current loss. ForgetReopenState clears
// it after a successful reopen or when a new connection is installed, so each loss prompts once.
bool gLossTold = false;
int gFailedReopens = 0;    // reopens failed in a row since the connection was lost
qint64 gNextReopenMs = 0;  // no new attempt before this time
// When set by SetHQClock, this replaces the steady clock in NowMs.
std::function<qint64()> gClock;

qint64 NowMs() {
  if (gClock) return gClock();
  // steady_clock is monotonic, so changing the system time cannot shorten or stretch the wait
  // before the next reopen.
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void ForgetReopenState() {
  gLossTold = false;
  gFailedReopens = 0;
  gNextReopenMs = 0;
}

void TellUser(const QString& text) {
  PromptRequest r;
  r.kind = PromptKind::SelfClosing;
  r.text = text;
  prompts().ask(r);
}

// Opens the lost head-office connection again in place, with the attempts of ConnectADO. After
// a failure the next attempt waits (HQReopenWaitSeconds); the user is told once per loss.
void ReopenHQConnection() {
  gReopening = true;
  bool open = false;
  // Follows the same shape as ConnectADO: one attempt, then up to three retries, each after a
  // one-second pause, for four attempts in all.
  for (int retries = 0;; ++retries) {
    if (retries > 0) {
      WriteLog(QStringLiteral("Retry count = %1").arg(retries));
      PauseForPerson(1000);
    }
    if ((open = gHQ->reopen())) break;
    if (retries >= 3) break;
  }
  gReopening = false;
  if (open) {
    WriteLog(QStringLiteral("HQConnection reopened"));
    ForgetReopenState();
    TellUser(HQReconnectedText);
    return;
  }
  LogErrorQuiet(QStringLiteral("ConnectADO:") + MaskPassword(gHQ->connectionString()));
  // The failure count grows by one per failed reopen, so the wait grows with it: 30 s after the
  // first failure, 60 s after the second, and so on.
  const int wait = HQReopenWaitSeconds(++gFailedReopens);
  gNextReopenMs = NowMs() + qint64(wait) * 1000;
  WriteLog(QStringLiteral("HQConnection not reopened; next attempt in %1 s").arg(wait));
  if (!gLossTold) {
    gLossTold = true;
    TellUser(HQReconnectFailedText);
  }
}

}  // namespace

// Doubles from 30 seconds per failure and is capped at 300: 1 gives 30, 2 gives 60, 3 gives 120, 4
// gives 240, and 5 or more give 300 (the shift alone would give 480). A zero or negative count is
// clamped to 30.
int HQReopenWaitSeconds(int failedReopens) {
  return qMin(300, 30 << qBound(0, failedReopens - 1, 4));
}

void SetHQClock(std::function<qint64()> nowMs) { gClock = std::move(nowMs); }

Connection* HQConnection() {
  // Reopening is lazy: only a call that finds the connection lost after the wait has passed
  // attempts it. The same pointer is returned whatever the outcome, so callers still have to
  // handle a failing query.
  if (gHQ && !gReopening && gHQ->lost() && NowMs() >= gNextReopenMs) ReopenHQConnection();
  return gHQ.get();
}
// Reports the loss without attempting a reopen and without touching the back-off state.
bool HQConnectionLost() { return gHQ && gHQ->lost(); }
// A new connection starts with a clear loss state, so a wait left over from the previous
// connection does not delay it.
void SetHQConnection(std::unique_ptr<Connection> c) {
  gHQ = std::move(c);
  ForgetReopenState();
}
Connection* StoreConnection() { return gStore.get(); }
void CloseStoreConnection() { gStore.reset(); }

// A missing, non-numeric, zero or negative value gives 9 seconds. For example, " 15 " gives 15
// after trimming.
int ConnectTimeoutSeconds() {
  bool ok = false;
  const int v = ReadIni(App().IniFile, QStringLiteral("PARAM"), QStringLiteral("ConnectTimeout"))
                    .trimmed()
                    .toInt(&ok);
  return ok && v > 0 ? v : 9;
}

// Unlike the connect time-out, 0 is kept as given here. Only a missing, non-numeric or negative
// value gives 600.
int StatementTimeoutSeconds() {
  bool ok = false;
  const int v = ReadIni(App().IniFile, QStringLiteral("PARAM"), QStringLiteral("StatementTimeout"))
                    .trimmed()
                    .toInt(&ok);
  return ok && v >= 0 ? v : 600;
}

std::unique_ptr<Connection> ConnectADO(const QString& connStr, int commandTimeoutSec) {
  const int loginTimeout = ConnectTimeoutSeconds();
  // A positive value from the caller wins, while 0 or a negative value falls back to the INI
  // statement time-out.
  const int commandTimeout = commandTimeoutSec > 0 ? commandTimeoutSec : StatementTimeoutSeconds();
  int retries = 0;
  for (;;) {
    // Both time-outs are computed once before the loop. Each retry waits one second first, so at
    // most four opens are made.
    auto c = Connection::open(connStr, loginTimeout, commandTimeout);
    if (c) return c;
    if (retries >= 3) break;
    ++retries;
    WriteLog(QStringLiteral("Retry count = %1").arg(retries));
    PauseForPerson(1000);
  }
  // The record names the connection, never its password.
  LogErrorQuiet(QStringLiteral("ConnectADO:") + MaskPassword(connStr));
  return nullptr;
}

bool basADODB_InitGCNT(const QString& apid, const QString& commandTimeout) {
  // A development run reads GCNT straight from the INI and adds no stored password. APID is set to
  // "QJ" only after the connection succeeds.
  if (IsDevelopmentRun()) {
    const QString ini = QDir::toNativeSeparators(App().IniFile);
    if (!QFileInfo(App().IniFile).isFile()) {
      MsgBox(QStringLiteral("連線失敗!\r\n找不到設定檔 ") + ini);
      return false;
    }
    const QString cnt = ReadIni(App().IniFile, QStringLiteral("PARAM"), QStringLiteral("GCNT"));
    if (cnt.trimmed().isEmpty()) {
      MsgBox(QStringLiteral("連線失敗!\r\n設定檔 ") + ini +
             QStringLiteral(" 的 [PARAM] 沒有連線字串 GCNT"));
      return false;
    }
    auto c = ConnectADO(cnt);
    if (!c) {
      // The box names the connection, never its password.
      MsgBox(QStringLiteral("連線失敗!\r\n") + MaskPassword(cnt));
      return false;
    }
    SetHQConnection(std::move(c));
    basADODB_SetDBType();
    App().APID = QStringLiteral("QJ");
    return true;
  }

  // An empty apid argument takes the APID kept in the settings store. That value then selects the
  // stored connection string and password below.
  App().APID = apid.isEmpty() ? ReadSetting(QStringLiteral("SYS"), QStringLiteral("ID"),
                                            QStringLiteral("APID"))
                              : apid;
  const QString stored = ReadSetting(ConnSettingsName, QStringLiteral("ADOCntStr"), App().APID);
  // Encrypt is an XOR with ConnSettingsName, so applying it to the stored value gives back the
  // plain password.
  const QString pwd =
      Encrypt(ReadSetting(ConnSettingsName, QStringLiteral("DBPWD"), App().APID), ConnSettingsName);
  if (stored.isEmpty()) {
    MsgBox(QStringLiteral("未設定連線字串!\r\n請系統管理人員檢查主選單系統設定"), MsgIcon::Critical);
    return false;
  }
  const QString cnt = CompleteConnStr(stored, pwd);
  // A time-out that converts to 0 or less falls back to StatementTimeoutSeconds inside ConnectADO.
  auto c = ConnectADO(cnt, int(Val(commandTimeout)));
  if (c) {
    SetHQConnection(std::move(c));
    basADODB_SetDBType();
    return true;
  }
  // The network check only chooses the message: a live network leads to the masked connection
  // string, a dead one to the network-hardware notice.
  if (networkAlive()) {
    // The box names the connection, never its password.
    MsgBox(QStringLiteral("連線失敗!\r\n") + MaskPassword(cnt) + QStringLiteral("\r\n"),
           MsgIcon::Critical);
  } else {
    SureMsg(QStringLiteral("連線失敗!\r\n[原因]網路已斷線, 請檢查集線器/路由器!!"),
            QStringLiteral("N"));
  }
  return false;
}

// For example, provider "SQLOLEDB.1" gives "SQLOLED". A string that names PostgreSQL gives
// "POSTGRE" whatever the provider.
QString DBKindKeyFor(const QString& connStr, const QString& providerName) {
  if (connStr.contains(QLatin1String("PostgreSQL"), Qt::CaseInsensitive))
    return QStringLiteral("POSTGRE");
  return providerName.left(7).toUpper();
}

QString DBKindKey(const Connection& c) {
  return DBKindKeyFor(c.connectionString(), c.providerName());
}

void basADODB_SetDBType(Connection* c, const QString& kindKey) {
  // With no connection open and no key given, the key stays empty and the settings fall through to
  // the SQL_DB defaults.
  Connection* conn = c ? c : HQConnection();
  QString key = kindKey;
  if (key.isEmpty() && conn) key = DBKindKey(*conn);
  AppSettings& a = App();
  const QString pgIdentity = QStringLiteral(" SELECT lastval() AS NewRNo ");
  const QString msIdentity = QStringLiteral(" SELECT @@IDENTITY AS 'NewRNo' ");
  // DateQuote starts as a single quote. Only the Oracle branch (TO_DATE) and the Access branch (#)
  // change it.
  a.DateQuote = QStringLiteral("'");
  if (key == QLatin1String("SQLOLED")) {
    a.DBKind = QStringLiteral("MS_SQL");
    a.NowSQL = QStringLiteral("getDate()");
    a.IdentitySQL = msIdentity;
  } else if (key == QLatin1String("MSDAORA")) {
    a.DBKind = QStringLiteral("ORACLE");
    a.NowSQL = QStringLiteral("SYSDATE");
    a.DateQuote = QStringLiteral("TO_DATE");
    a.IdentitySQL = msIdentity;
  } else if (key == QLatin1String("MSDASQL") || key == QLatin1String("POSTGRE")) {
    a.DBKind = QStringLiteral("PG_SQL");
    a.NowSQL = QStringLiteral("now()");
    a.IdentitySQL = pgIdentity;
  } else if (key == QLatin1String("MICROSO")) {
    a.DBKind = QStringLiteral("ACCESS");
    a.NowSQL = QStringLiteral("now()");
    a.DateQuote = QStringLiteral("#");
    a.IdentitySQL = msIdentity;
  } else if (key.startsWith(QLatin1String("SQLITE"))) {
    // The embedded database takes the PostgreSQL statement text.
    a.DBKind = QStringLiteral("SQLITE");
    a.NowSQL = QStringLiteral("now()");
    a.IdentitySQL = pgIdentity;
  } else {
    a.DBKind = QStringLiteral("SQL_DB");
    a.NowSQL = QStringLiteral("getDate()");
    a.IdentitySQL = msIdentity;
  }
}

// Reads DBKind, so the answer is only meaningful after basADODB_SetDBType has run.
bool UsesPgText() {
  return App().DBKind == QLatin1String("PG_SQL") || App().DBKind == QLatin1String("SQLITE");
}

// On PostgreSQL and SQLite both sides are upper-cased, so the lookup ignores case; elsewhere the
// ID is compared as given. False is returned for no connection, a failed query, no row, or an
// empty ParamValue, so an empty stored value reads the same as a missing one.
bool getParamValue(const QString& paramId, QString& value) {
  Connection* c = HQConnection();
  QString sql = QStringLiteral("Select *  from xxPARAM");
  if (UsesPgText())
    sql += QStringLiteral(" WHERE upper(ParamID) = ") + QuoteStr(paramId.toUpper());
  else
    sql += QStringLiteral(" WHERE ParamID = ") + QuoteStr(paramId);
  if (!c) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    LogErrorQuiet(QStringLiteral("getParamValue"));
    return false;
  }
  RecordSet rs = c->query(sql);
  if (!rs.isOpen()) {
    LogErrorQuiet(QStringLiteral("getParamValue"));
    return false;
  }
  // Only the first matching row is read.
  if (rs.eof()) return false;
  value = rs.text(QStringLiteral("ParamValue"));
  return !value.isEmpty();
}

bool SetParamValue(const QString& paramId, const QString& value) {
  Connection* c = HQConnection();
  if (!c) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    LogError(QStringLiteral("SetParamValue"));
    return false;
  }
  long long n = c->exec(QStringLiteral("Update xxPARAM  Set ParamValue = ") + QuoteStr(value) +
                        QStringLiteral(" , UpdDate = ") + App().NowSQL +
                        QStringLiteral(" WHERE ParamID = ") + QuoteStr(paramId));
  // n is the count of affected rows, and a negative n means the statement failed. An update that
  // touches any row counts as success; only zero rows leads to the insert.
  if (n > 0) return true;
  // The insert fills FileDate, whereas the update sets UpdDate.
  if (n == 0)
    n = c->exec(QStringLiteral("INSERT INTO xxPARAM (ParamID, ParamValue, FileDate)  VALUES ( ") +
                QuoteStr(paramId) + QStringLiteral(" , ") + QuoteStr(value) + QStringLiteral(" , ") +
                App().NowSQL + QStringLiteral(")"));
  if (n < 0) {
    LogError(QStringLiteral("SetParamValue"));
    return false;
  }
  return n > 0;
}

void WriteAPLog(const QString& progId, const QString& actionId, const QString& logMsg,
                const std::optional<QString>& remark) {
  Connection* c = HQConnection();
  QString sql = QStringLiteral("INSERT INTO xxAPLOG (  UserID,  LoginWS,  ProgID,  ActionID,  LogMsg, ");
  // The Remark column and its value are added together, so an empty-string remark is still written
  // while nullopt leaves the column out.
  if (remark) sql += QStringLiteral("  Remark, ");
  sql += QStringLiteral("  FileDate  ) VALUES ( ");
  QStringList values{App().UserID, App().ComputerName.left(20), progId, actionId, logMsg};
  if (remark) values << *remark;
  for (const QString& v : values) sql += QuoteStr(v) + QStringLiteral(", ");
  sql += App().NowSQL + QStringLiteral(") ");
  // Failures are only logged quietly and never returned, so the caller cannot tell that the log
  // write failed.
  if (!c) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    LogErrorQuiet(QStringLiteral("WriteAPLog"));
    return;
  }
  if (c->exec(sql) < 0) LogErrorQuiet(QStringLiteral("WriteAPLog"));
}

bool DelByRNo(const QString& table, long long rno) {
  // An rno below 1 returns false without touching the database. Otherwise true only when exactly
  // one row was deleted; zero rows gives false without an error record.
  if (rno < 1) return false;
  Connection* c = HQConnection();
  if (!c) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    LogError(QStringLiteral("DelByRNo"));
    return false;
  }
  const long long n =
      c->exec(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE RNo = ") +
              QString::number(rno));
  if (n < 0) {
    LogError(QStringLiteral("DelByRNo"));
    return false;
  }
  return n == 1;
}

// Example: "Server=s;Database=ZRX01;User=u" with compNo "C7" gives "Server=s;Database=C7;User=u".
QString StoreConnStr(const QString& rightsCnt, const QString& compNo) {
  const int at = rightsCnt.indexOf(QLatin1String("=ZRX"));
  if (at < 0) return {};
  // The value from "ZRX" up to the next ";" (or the end) becomes the company number.
  const int semi = rightsCnt.indexOf(QLatin1Char(';'), at);
  return rightsCnt.left(at) + QLatin1Char('=') + compNo +
         (semi < 0 ? QString() : rightsCnt.mid(semi));
}

bool fdZRX_ConnetStoreDB(const QString& storeId, QString& failText, const QString& compNo) {
  // Any previous store connection is closed first, so after any failure no store connection is
  // left open.
  CloseStoreConnection();
  QString comp = compNo;
  if (comp.isEmpty()) {
    Connection* hq = HQConnection();
    const QString sql =
        QStringLiteral("Select CompNo From Store  Where StoreID = ") + QuoteStr(storeId);
    // The no-connection, query-failure and missing-"=ZRX" paths leave failText as it was passed
    // and record the error through SetErr. Only the store-not-on-file and connect failures set
    // failText.
    if (!hq) {
      SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
      LogErrorQuiet(QStringLiteral("fdZRX_ConnetStoreDB"));
      return false;
    }
    RecordSet rs = hq->query(sql);
    if (!rs.isOpen()) {
      LogErrorQuiet(QStringLiteral("fdZRX_ConnetStoreDB"));
      return false;
    }
    if (rs.eof()) {
      WriteLog(sql);
      failText = QStringLiteral("該分店未建檔");
      return false;
    }
    // The company number is the first column of the first matching Store row.
    comp = rs.text(0);
  }
  const QString cnt = StoreConnStr(App().DAZAZOCNTSTR, comp);
  if (cnt.isEmpty()) {
    SetErr(5, QStringLiteral("Invalid procedure call or argument: no \"=ZRX\" in the rights "
                             "connection string"));
    LogErrorQuiet(QStringLiteral("fdZRX_ConnetStoreDB"));
    return false;
  }
  auto c = ConnectADO(cnt);
  if (!c) {
    failText = QStringLiteral("連接") + storeId + QStringLiteral("資料庫失敗");
    return false;
  }
  gStore = std::move(c);
  failText.clear();
  return true;
}

// Each UTF-16 unit is XORed with the key's units in turn, cycling through the key. The output has
// the same length, and applying Encrypt again with the same key restores the text. For example,
// "ABC" with key "AB" gives the units 0, 0 and 2.
QString Encrypt(const QString& text, const QString& key) {
  if (key.isEmpty()) {
    SetErr(5, QStringLiteral("Invalid procedure call or argument: empty key"));
    LogError(QStringLiteral("Encrypt"));
    return {};
  }
  QString out;
  out.reserve(text.size());
  int k = 0;
  for (QChar ch : text) {
    out += QChar(char16_t(ch.unicode() ^ key.at(k).unicode()));
    k = (k + 1) % key.size();
  }
  return out;
}

QString DefaultStoreDbPassword() {
  const QString v = ReadIni(App().IniFile, QStringLiteral("PARAM"), QStringLiteral("StoreDBPWD"));
  // An empty or missing INI value falls back to the built-in default.
  return v.isEmpty() ? QStringLiteral("6403") : v;
}
