#pragma once
// File-dialog filters written the common-dialog way, "描述(*.txt)|*.txt|All Files (*.*)|*.*|":
// pairs of description and patterns separated by "|", patterns separated by ";".
#include <QString>
#include <QStringList>

// The same filters in the file dialog's form, one entry "description (patterns)" per pair,
// patterns separated by blanks; "*.*" becomes "*" (every file). An empty text gives "".
QStringList QtFileFilters(const QString& vbFilter);
// QtFileFilters joined with ";;".
QString QtFileFilter(const QString& vbFilter);
