#pragma once
// Small path helpers. None of them fails: an unreachable path counts as missing.
#include <QString>

// True when the path exists and is not a folder.
bool FileExists(const QString& path);
// True when the path is an existing folder.
bool FolderExists(const QString& path);
// "" for an empty path; the path with sep appended unless it already ends with sep.
QString AddTrailingSep(const QString& path, const QString& sep = QStringLiteral("/"));
// The text after the last "\" or "/"; the whole path when it has neither, or when its last
// separator is its first character.
QString GetFileName(const QString& path);
// The path without everything from its last "." on; unchanged when it has no ".".
QString GetFileNameNoExt(const QString& path);
