#pragma once
// Files built into the program (Qt resources, src/zrx0103.qrc): the table scripts of every
// database kind under sql/ and the program's icon. They are read like files, by the paths
// given here, wherever the program was copied or installed.
#include <QString>
#include <QStringList>

// The path of a built-in file or folder, e.g. BuiltInPath("sql/postgresql/store.sql") gives
// ":/sql/postgresql/store.sql".
QString BuiltInPath(const QString& name);

// The names of the built-in table scripts ("postgresql/head_office.sql", ...), sorted.
QStringList BuiltInSqlScripts();
