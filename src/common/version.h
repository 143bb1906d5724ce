#pragma once
// The program's version: the project's version number and the commit the build was made from.
// Shown by --version and the about box, carried by every run-log line and error record.
#include <QString>

// The commit of the build ("3f2a9c1b0d", ".dirty" appended when tracked files had changed);
// "" when the build did not come from a git checkout. Defined in the generated
// build_version.cpp.
const char* BuildCommit();

// "1.0.0" (major.minor.revision of the project).
QString ProgramVersion();
// "1.0.0+3f2a9c1b0d": the version and the commit; the version alone without a commit.
QString VersionText();
// What the logs carry: "V" and VersionText(), e.g. "V1.0.0+3f2a9c1b0d".
QString VersionTag();
