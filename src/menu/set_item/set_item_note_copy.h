#pragma once
// The automatic-note copy file "CopyNoteTemp.txt" in the program folder: one line per copied
// note, the note text. Written and read as every copy file (copy_file.h).
#include <QString>

namespace AutoNoteCopy {

QString Path();

}  // namespace AutoNoteCopy
