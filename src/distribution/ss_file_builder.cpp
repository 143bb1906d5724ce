/*
 * Builds one store's SS file from lines that are mostly encoded to Big5 once per run. Each line's
 * text is kept, and its bytes are kept only while every line so far has encoded. write() falls
 * back to writing from the text when any line could not be encoded.
 */
#include "distribution/ss_file_builder.h"

#include "common/big5.h"
#include "common/text_file.h"

SSLine ComposedLine(const QString& text) {
  SSLine line{text, {}};
  // Bytes are cleared on failure so that add() can recognise an unencodable line from its empty
  // bytes.
  if (ToBig5(text, line.bytes)) {
    line.bytes += "\r\n";
  } else {
    line.bytes.clear();
  }
  return line;
}

void SSFileBuilder::reserve(qsizetype lineCount, qsizetype byteCount) {
  lines_.reserve(lineCount);
  content_.reserve(byteCount);
}

void SSFileBuilder::add(const QString& text) { add(ComposedLine(text)); }

void SSFileBuilder::add(const SSLine& line) {
  lines_ << line.text;
  // Once one line fails, encoded_ stays false and no later bytes are appended.
  if (line.bytes.isEmpty()) encoded_ = false;
  if (encoded_) content_ += line.bytes;
}

void SSFileBuilder::add(const QStringList& lines) {
  for (const QString& line : lines) add(line);
}

bool SSFileBuilder::write(const QString& path, QString* error) const {
  // A line Big5 cannot hold: WriteStoreFile refuses it, naming the character and the line.
  if (!encoded_) return WriteStoreFile(path, lines_, error);
  return WriteStoreBytes(path, content_, error);
}

QString SSFileBuilder::unencodableCharacter() const {
  for (const QString& line : lines_) {
    QByteArray bytes;
    QString bad;
    if (!ToBig5(line, bytes, &bad)) return bad;
  }
  return {};
}
