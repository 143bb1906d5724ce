#pragma once
// Comma-separated text for spreadsheets, written record by record: fields as RFC 4180 has them
// (a field holding a comma, a quote or a line break is quoted, its quotes doubled), CR LF after
// every record, UTF-8 with a byte-order mark (what a spreadsheet needs to read the Chinese
// texts). The records go to a temporary file beside the target, which takes the target's name
// only when the writer is committed; an uncommitted file is removed and the target left as it
// was.
#include <QFile>
#include <QString>
#include <QStringList>

// One record without its line end.
QString CsvRecord(const QStringList& fields);

class CsvFileWriter {
 public:
  explicit CsvFileWriter(const QString& path);
  ~CsvFileWriter();
  CsvFileWriter(const CsvFileWriter&) = delete;
  CsvFileWriter& operator=(const CsvFileWriter&) = delete;

  // Creates the temporary file and writes the byte-order mark. False with *error.
  bool open(QString* error);
  // Appends one record (nothing after a failed write; commit then fails).
  void add(const QStringList& fields);
  // Puts the complete file in place of the target. False with *error (a failed write
  // included); the target is then left as it was.
  bool commit(QString* error);

 private:
  QString path_;
  QString temp_;
  QFile file_;
  bool failed_ = false;
};
