#pragma once
// The one writer and reader of the files sent to the stores or read from them: code page 950
// (Big5), CR LF after every line, no byte-order mark.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Writes the lines to a temporary file created exclusively beside path (common/store_file_temp)
// and renames it over path when complete (RenameOver of common/temp_beside), so that no
// half-written file ever carries the real name; a link under either name is never written
// through. Refuses text that Big5 cannot hold, naming
// the character and the line in *error; the old file is then left as it was.
bool WriteStoreFile(const QString& path, const QStringList& lines, QString* error);
// The same with the file's content already encoded (Big5 lines, each followed by CR LF).
bool WriteStoreBytes(const QString& path, const QByteArray& content, QString* error);
// The first half of WriteStoreFile for a caller that puts the file in place itself (with
// ReplaceWithTemp of common/temp_beside): writes the lines to a fresh temporary file beside
// path and returns its name; "" with *error when they cannot be written (nothing left behind).
QString WriteStoreTemp(const QString& path, const QStringList& lines, QString* error);
QString WriteStoreTempBytes(const QString& path, const QByteArray& content, QString* error);
// Appends the lines (each followed by CR LF) to the end of path, creating the file when it is
// missing. All lines are encoded first: text that Big5 cannot hold fails with *error before
// the file is touched.
bool AppendStoreFile(const QString& path, const QStringList& lines, QString* error);
// Reads the lines of a Big5 file; lines end with CR LF or LF. False with *error when the file
// cannot be read, or when it starts with a UTF-8 byte-order mark (a file an editor saved as
// UTF-8: none of the files the stores' side reads or writes is in UTF-8).
bool ReadStoreFile(const QString& path, QStringList& lines, QString* error);
// The same for a file whose lines are loaded into the database: bytes that are not valid
// Big5 (a file in another encoding), or a CR that does not end a line (a file whose lines end
// in CR alone), fail with *error naming the first such line; lines is then empty. raw, when
// given, receives each line's bytes as the file holds them (without the line end), for a
// caller that hands a line on unchanged.
bool ReadStoreFileChecked(const QString& path, QStringList& lines, QString* error,
                          QList<QByteArray>* raw = nullptr);
// The lines as they were read (ReadStoreFileChecked's raw), CR LF after each: what
// WriteStoreBytes takes.
QByteArray StoreFileBytes(const QList<QByteArray>& rawLines);
