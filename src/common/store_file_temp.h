#pragma once
// The temporary files the store-file writer (common/text_file) writes under before a file
// takes its real name: "<file name>.<six letters or digits>.tmp" beside the file, created
// exclusively (an existing file or link under that name is never opened). Older versions of
// the program wrote under "<file name>.tmp"; a run that was killed leaves either behind.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// A fresh temporary name for the file at path (same folder).
QString StoreFileTempPath(const QString& path);
// The name of the file a temporary file name belongs to ("SS20240305_A01.txt" for
// "SS20240305_A01.txt.k3J9aQ.tmp" or "SS20240305_A01.txt.tmp"); "" when name is not one.
QString StoreFileOfTempName(const QString& name);
// Deletes the writer's temporary files in folder that were last written before `before` and
// whose file name `ownsName` accepts (the caller's own store-file names). Links are left alone.
// Returns the names deleted.
QStringList RemoveStaleStoreFileTemps(const QString& folder, const QDateTime& before,
                                      const std::function<bool(const QString&)>& ownsName);

// Tests only: the six characters of the next temporary names come from `source` (null: random).
void SetStoreFileTempSource(std::function<QString()> source);
