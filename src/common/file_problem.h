#pragma once
// Why a file could not be opened, read, written or renamed, in words for the user, with the
// system's own (English) text after a label: "沒有寫入權限 (系統訊息: Permission denied)".
// Messages put these after their own Chinese sentence, never the system's text alone.
#include <QString>
#include <system_error>

class QFileDevice;

// After a failed open, read or write of file (writing: the file was to be written).
QString FileProblem(const QFileDevice& file, bool writing);
// After a failed rename, copy or other file-system call.
QString FileProblem(const std::error_code& ec);
// A reason in words followed by the system's text ("" leaves the label out).
QString WithSystemText(const QString& reason, const QString& systemText);
