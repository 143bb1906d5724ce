#pragma once
// The head-office connection and the shared record operations on it.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "db/connection.h"

// The head-office connection, open for the whole run, and the store connection of the
// operation under way (at most one open at a time). Null when not open. A lost head-office
// connection is opened again on its next use (db/connection_limits.h).
Connection* HQConnection();
void SetHQConnection(std::unique_ptr<Connection> c);
Connection* StoreConnection();
void CloseStoreConnection();

// Settings-store application name of the suite's connection settings, and the key with which
// Encrypt scrambles the stored database passwords.
extern const QString ConnSettingsName;

// Opens HQConnection from the settings (or, in a development run, the INI key GCNT).
// On failure shows its message and returns false; the caller ends the program.
bool basADODB_InitGCNT(const QString& apid = QString(), const QString& commandTimeout = QString());

// The head-office connection string completed with the stored password: used unchanged when it
// already holds "Password=" (any letter case); a Jet file gets
// ";Jet OLEDB:Database Password=" & pwd & ";", every other one ";Password=" & pwd & ";", the
// password written as a connection-string value (QuoteConnValue: quoted when it holds ";").
QString CompleteConnStr(const QString& cnt, const QString& pwd);

// The question asked when the head-office connection fails: does the computer have a working
// network connection? Tests replace it; an empty function restores IsNetworkAlive.
void SetNetworkCheck(std::function<bool()> check);

// Opens a connection with the log-in time-out of ConnectTimeoutSeconds() (9 seconds unless set)
// and up to 3 retries; a command time-out of 0 takes StatementTimeoutSeconds() (see
// db/connection_limits.h). Returns null after the fourth failed attempt (logged quietly as
// "ConnectADO:" & string).
std::unique_ptr<Connection> ConnectADO(const QString& connStr, int commandTimeoutSec = 0);

// The kind key of a connection: "POSTGRE" when the string names PostgreSQL, else the first
// seven characters of the provider name, upper-cased.
QString DBKindKey(const Connection& c);
QString DBKindKeyFor(const QString& connStr, const QString& providerName);
// Sets DBKind, NowSQL, DateQuote and IdentitySQL of App() from the connection (default
// HQConnection) or from an explicitly given kind key.
void basADODB_SetDBType(Connection* c = nullptr, const QString& kindKey = QString());

// True when statements take their PostgreSQL text (PostgreSQL and the embedded SQLite).
bool UsesPgText();

bool getParamValue(const QString& paramId, QString& value);
bool SetParamValue(const QString& paramId, const QString& value);
void WriteAPLog(const QString& progId, const QString& actionId, const QString& logMsg,
                const std::optional<QString>& remark = std::nullopt);
bool DelByRNo(const QString& table, long long rno);
// The store connection string: the rights-database string with the value that follows the
// first "=ZRX" (from "ZRX" up to the next ";" or the end) replaced by the company number.
// "" when the string has no "=ZRX".
QString StoreConnStr(const QString& rightsCnt, const QString& compNo);
bool fdZRX_ConnetStoreDB(const QString& storeId, QString& failText,
                         const QString& compNo = QString());

QString Encrypt(const QString& text, const QString& key);

// The store-database password used when the store connection template stores none: the INI
// setting "StoreDBPWD" (section PARAM), by default the suite's long-standing "6403".
QString DefaultStoreDbPassword();
