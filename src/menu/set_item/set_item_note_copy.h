#pragma once
// The automatic-note copy file "CopyNoteTemp.txt" in the work folder (the program folder, unless
// the data home lies elsewhere): one line per copied note, the note text. Written and read as every copy file (copy_file.h).
#include <QString>

namespace AutoNoteCopy {

QString Path();

}  // namespace AutoNoteCopy
