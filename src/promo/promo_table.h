#pragma once
// The promotion table PROMOL2, created by the promotion window when it is missing.
#include <QString>

class Connection;

// The statements that create PROMOL2 and its two indexes: the PostgreSQL layout when pg (also
// used on SQLite), the SQL Server layout otherwise.
QStringList PromoL2CreateSql(bool pg);

// Probes PROMOL2 on c and, when the probe fails, creates the table and its indexes in the
// layout of the database kind; errors of these statements are ignored. True when the table
// exists afterwards.
bool CheckTable_PromoL2(Connection* c);
