#pragma once
// The automatic-note copy file "CopyNoteTemp.txt" in the program folder: one line per copied
// note, the note text. Code page 950 with CR LF line ends, as the side-item copy file.
#include <QString>
#include <QStringList>

namespace AutoNoteCopy {

QString Path();
// Removes the old file and writes the lines (none: no file). A text code page 950 cannot hold
// fails, named in *error.
bool Write(const QStringList& lines, QString* error);

}  // namespace AutoNoteCopy
