#pragma once
// Runs a file of SQL statements, each ended by ";" at the end of a line. Lines starting with
// "--" are comments. Used for the head-office table scripts and test fixtures.
#include <QString>

class Connection;

// False at the first failing statement (Err() holds its error, failedSql the statement).
bool RunSqlScript(Connection& c, const QString& path, QString* failedSql = nullptr);
bool RunSqlText(Connection& c, const QString& text, QString* failedSql = nullptr);
