#pragma once
// The copy files the paste buttons read back ("CopyS2Temp.txt", "CopyNoteTemp.txt" in the
// program folder): code page 950 with CR LF line ends, as every file the stores' side of the
// system reads.
#include <QString>
#include <QStringList>

namespace CopyFile {

// Removes the old file and writes the lines (none: no file). A file that cannot be removed or
// a text code page 950 cannot hold fails, named in *error and in Err().
bool Replace(const QString& path, const QStringList& lines, QString* error);
// A copy button: Replace; a failure is logged under routine. True when written.
bool Copy(const QString& path, const QStringList& lines, const QString& routine);
// A paste button: the lines of the file; false (logged under routine) when it cannot be read.
bool Read(const QString& path, QStringList& lines, const QString& routine);

}  // namespace CopyFile
