#pragma once
// One store's SS file assembled in memory: lines composed once for a whole export run (already
// in code page 950) and lines composed for this store alone.
#include <QByteArray>
#include <QString>
#include <QStringList>

// A line with its code page 950 bytes followed by CR LF; bytes is empty when Big5 cannot hold
// the text.
struct SSLine {
  QString text;
  QByteArray bytes;
};

// Encodes text once, for use in many files.
SSLine ComposedLine(const QString& text);

class SSFileBuilder {
 public:
  // Room for about lineCount lines of byteCount bytes in all.
  void reserve(qsizetype lineCount, qsizetype byteCount);
  void add(const QString& text);
  void add(const SSLine& line);
  void add(const QStringList& lines);

  // The file's lines as text.
  const QStringList& lines() const { return lines_; }
  // False once a line could not be encoded; bytes() then holds only the lines before it.
  bool encoded() const { return encoded_; }
  // The first character of the lines that Big5 cannot hold, "" when there is none.
  QString unencodableCharacter() const;
  // The file's content as written: code page 950, each line followed by CR LF.
  const QByteArray& bytes() const { return content_; }

  // Writes the file as WriteStoreFile does (a text Big5 cannot hold fails with its message and
  // the old file is left as it was).
  bool write(const QString& path, QString* error) const;

 private:
  QStringList lines_;
  QByteArray content_;
  bool encoded_ = true;  // false once a line could not be encoded
};
