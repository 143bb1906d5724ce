/*
 * Keeps one SQLite connection and one statement prepared on it for the whole process. InitMsgDB
 * opens both, LocalMsg and IDMSG run the statement through lookUp, and CloseMsgDB releases them.
 * CreateMsgDB uses its own connection and fills table Msg inside one transaction.
 */
#include "db/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

#include "common/app_settings.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/message_texts.h"
#include "common/prompts.h"
#include "common/settings_store.h"
#include "db/connection.h"

namespace {

// The connection and the prepared look-up are set together, and only after the prepare succeeds,
// so gLookup is null whenever the database is unusable.
std::unique_ptr<Connection> gMsgConn;
std::unique_ptr<QSqlQuery> gLookup;  // "Select * From Msg Where MsgID = ?"

// Prefers the driver's own message and falls back to Qt's general error text when the driver gave
// none.
void setQueryErr(const QSqlError& e) {
  QString text = e.databaseText().trimmed();
  if (text.isEmpty()) text = e.text().trimmed();
  SetErr(kDbErrorNumber, text);
}

QString messageConnStr(const QString& path) {
  return QStringLiteral("Provider=SQLite;Data Source=") + path;
}

QString lookUp(const QString& routine, const QString& id, const std::optional<QString>& v1,
               const std::optional<QString>& v2, const std::optional<QString>& v3) {
  if (!gLookup) {
    SetErr(kDbErrorNumber, QStringLiteral("The message database is not open"));
    LogErrorQuiet(routine);
    return {};
  }
  gLookup->bindValue(0, id);
  if (!gLookup->exec()) {
    setQueryErr(gLookup->lastError());
    LogErrorQuiet(routine);
    return {};
  }
  // An ID with no row returns itself. finish() releases the result so the next exec of the
  // prepared statement starts clean.
  if (!gLookup->next()) {
    gLookup->finish();
    return id;
  }
  QString text = gLookup->value(QStringLiteral("MsgText")).toString();
  gLookup->finish();
  // Replacement is nested, so v2 counts only with v1, and v3 only with both. For example, "%%1 to
  // %%2" with v1 "A" and v2 "B" gives "A to B", and every occurrence is replaced.
  if (v1) {
    text.replace(QLatin1String("%%1"), *v1);
    if (v2) {
      text.replace(QLatin1String("%%2"), *v2);
      if (v3) text.replace(QLatin1String("%%3"), *v3);
    }
  }
  return text;
}

}  // namespace

void CloseMsgDB() {
  // The query built on the connection is released before the connection itself.
  gLookup.reset();
  gMsgConn.reset();
}

bool InitMsgDB() {
  // Closing first means that a repeated or failed init leaves no query from an earlier database in
  // place.
  CloseMsgDB();
  QString name = ReadIni(App().IniFile, QStringLiteral("PARAM"), QStringLiteral("IDMSG"));
  // An empty INI value falls back to the file name IDMSG.db in the DAT folder.
  if (name.isEmpty()) name = QStringLiteral("IDMSG.db");
  const QString path = DatPath(name);
  if (!QFileInfo(path).isFile()) {
    MsgBox(QStringLiteral("Error Open MSGDB:") + path, MsgIcon::Information);
    return false;
  }
  auto conn = Connection::open(messageConnStr(path));
  if (!conn) {
    LogError(QStringLiteral("InitMsgDB"));
    return false;
  }
  auto lookup = std::make_unique<QSqlQuery>(conn->db());
  if (!lookup->prepare(QStringLiteral("Select * From Msg Where MsgID = ?"))) {
    setQueryErr(lookup->lastError());
    LogError(QStringLiteral("InitMsgDB"));
    return false;
  }
  // The globals are set only after both steps succeed. Any earlier return leaves them empty, and
  // look-ups then fail with "The message database is not open".
  gMsgConn = std::move(conn);
  gLookup = std::move(lookup);
  return true;
}

QString LocalMsg(const QString& id, const std::optional<QString>& v1,
                 const std::optional<QString>& v2, const std::optional<QString>& v3) {
  return lookUp(QStringLiteral("LocalMsg"), id, v1, v2, v3);
}

QString IDMSG(const QString& id, const std::optional<QString>& v1,
              const std::optional<QString>& v2, const std::optional<QString>& v3) {
  return lookUp(QStringLiteral("IDMSG"), id, v1, v2, v3);
}

bool CreateMsgDB(const QString& path) {
  // A missing file is created empty before the connection opens it, and a path that cannot be
  // written is logged as a file error.
  if (!QFileInfo::exists(path)) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
      SetErr(kFileErrorNumber, QStringLiteral("Path/File access error: ") + path);
      LogError(QStringLiteral("CreateMsgDB"));
      return false;
    }
  }
  auto conn = Connection::open(messageConnStr(path));
  if (!conn) {
    LogError(QStringLiteral("CreateMsgDB"));
    return false;
  }
  // IDs compare without regard to case, as the look-up always has.
  if (conn->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS Msg (MsgID varchar(30) COLLATE NOCASE "
                                "PRIMARY KEY, MsgText varchar(255))")) < 0 ||
      !conn->begin()) {
    LogError(QStringLiteral("CreateMsgDB"));
    return false;
  }
  {
    // The scope ends the insert query before the commit. INSERT OR REPLACE on the MsgID key
    // overwrites existing rows, and with NOCASE, IDs that differ only in case replace each other.
    QSqlQuery put(conn->db());
    put.prepare(QStringLiteral("INSERT OR REPLACE INTO Msg (MsgID, MsgText) VALUES (?, ?)"));
    for (const MessageText& m : ShippedMessages()) {
      put.bindValue(0, QString::fromLatin1(m.id));
      put.bindValue(1, m.text);
      // The first failing row rolls back every insert of this run. The table itself was created
      // before begin(), so it remains.
      if (!put.exec()) {
        setQueryErr(put.lastError());
        put.finish();
        conn->rollback();
        LogError(QStringLiteral("CreateMsgDB"));
        return false;
      }
    }
  }
  if (!conn->commit()) {
    LogError(QStringLiteral("CreateMsgDB"));
    return false;
  }
  return true;
}
