#pragma once
// Message texts looked up by ID in the local message database (table Msg of the SQLite file
// named by the INI key IDMSG in the DAT folder), with the placeholders "%%1" to "%%3".
#include <QString>
#include <optional>

// Opens the message database once at start-up. A missing file shows a box
// "Error Open MSGDB:" & path and gives false; every look-up then returns "".
bool InitMsgDB();
// Closes the message database (tests and program end).
void CloseMsgDB();

// The text of the message: "%%1" replaced by v1 when given; "%%2" by v2 only when v1 and v2
// are given; "%%3" by v3 only when all three are given. The ID itself when there is no such
// message; "" when the look-up fails (logged quietly as "LocalMsg").
QString LocalMsg(const QString& id, const std::optional<QString>& v1 = {},
                 const std::optional<QString>& v2 = {}, const std::optional<QString>& v3 = {});
// The same; its own failures are logged as "IDMSG".
QString IDMSG(const QString& id, const std::optional<QString>& v1 = {},
              const std::optional<QString>& v2 = {}, const std::optional<QString>& v3 = {});

// Writes the shipped message database at path: table Msg with every message ID the program
// uses and its Traditional Chinese text. An existing file gets its rows replaced.
bool CreateMsgDB(const QString& path);
