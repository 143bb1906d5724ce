#pragma once
// The bytes of the per-user settings store's file: read whole in the encoding it has (UTF-8,
// with or without a byte-order mark, or Big5 as an editor on the suite's Windows systems saves
// it) and written back in that same encoding.
#include <QByteArray>
#include <QString>

struct SettingsFileText {
  enum class Encoding { Utf8, Utf8Bom, Big5 };
  Encoding encoding = Encoding::Utf8;
  QByteArray raw;  // the file's bytes
  QString text;    // the same decoded (without the byte-order mark)
};

// Reads the file. A missing file (or a link to nothing) is an empty UTF-8 text. False with
// *error when the file exists but cannot be read whole: a folder under its name, a file the
// user may not read, a read that fails, or bytes that are neither UTF-8 nor Big5.
bool ReadSettingsFile(const QString& path, SettingsFileText& file, QString* error);

// The bytes of newText in the encoding of file. In a Big5 file the lines that newText keeps
// unchanged keep their bytes; false with *error naming the first character Big5 cannot hold.
bool EncodeSettingsText(const SettingsFileText& file, const QString& newText, QByteArray& out,
                        QString* error);
