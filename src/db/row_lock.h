#pragma once
// Structural changes that depend on rows staying as they are (renumbering or deleting a
// category, the loads that replace rows) lock those rows for the length of their transaction,
// so that a colleague's change of the same rows (an item inserted into the category) lands
// wholly before or wholly after, never in between.
#include <QString>
#include <QVariantList>

class Connection;

// Locks the rows of table that match where (SQL text, "?" placeholders bound to params) until
// the current transaction of db ends, waiting while another transaction holds them. Returns
// the number of rows locked (0: none matches), -1 after an error (in Err()).
//   PostgreSQL: SELECT ... FOR UPDATE. A row that the holder changed or deleted so that it no
//     longer matches is not returned; the query is then made once more, so that a row the
//     holder put in its place counts.
//   SQL Server: SELECT ... WITH (UPDLOCK, HOLDLOCK).
//   SQLite: a write that changes nothing (SET RNo = RNo). SQLite lets one transaction write at
//     a time: the first write takes the database's write lock until the transaction ends, and
//     a transaction that has not read yet waits for it (the busy time-out) instead of failing.
//     So call it first in the transaction.
long long LockRows(Connection* db, const QString& table, const QString& where,
                   const QVariantList& params = {});

// The category rows of MenuType with that number (typeNoSql: a number as it enters SQL).
long long LockCategory(Connection* db, const QString& typeNoSql);
