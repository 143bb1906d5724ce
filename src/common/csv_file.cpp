/*
 * Writes CSV through a temporary file. open reserves a temporary file beside the target and writes
 * the byte-order mark, add appends records, and commit flushes, closes and swaps the temporary
 * file in for the target. A short write sets failed_, which makes later adds do nothing and makes
 * commit fail. The destructor removes any temporary file left uncommitted.
 */
#include "common/csv_file.h"

#include "common/temp_beside.h"

QString CsvRecord(const QStringList& fields) {
  QStringList out;
  out.reserve(fields.size());
  for (const QString& field : fields) {
    // A field without a comma, quote or line break is written as it is. A field holding a"b is
    // written as "a""b", with its quotes doubled inside outer quotes.
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r'))) {
      out << field;
      continue;
    }
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    out << QLatin1Char('"') + quoted + QLatin1Char('"');
  }
  return out.join(QLatin1Char(','));
}

CsvFileWriter::CsvFileWriter(const QString& path) : path_(path) {}

CsvFileWriter::~CsvFileWriter() {
  if (file_.isOpen()) file_.close();
  if (!temp_.isEmpty()) QFile::remove(temp_);
}

bool CsvFileWriter::open(QString* error) {
  temp_ = ReserveTempBeside(path_, error);
  if (temp_.isEmpty()) return false;
  file_.setFileName(temp_);
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    if (error) *error = path_ + QStringLiteral(": ") + file_.errorString();
    QFile::remove(temp_);
    temp_.clear();
    return false;
  }
  // A short write of the three UTF-8 mark bytes does not fail open; it sets failed_, so commit
  // reports the failure.
  failed_ = file_.write("\xEF\xBB\xBF") != 3;
  return true;
}

void CsvFileWriter::add(const QStringList& fields) {
  if (failed_ || !file_.isOpen()) return;
  const QByteArray bytes = (CsvRecord(fields) + QStringLiteral("\r\n")).toUtf8();
  failed_ = file_.write(bytes) != bytes.size();
}

bool CsvFileWriter::commit(QString* error) {
  if (!file_.isOpen()) {
    if (error && error->isEmpty()) *error = path_ + QStringLiteral(": not open");
    return false;
  }
  QString writeError = file_.errorString();  // of a failed write, before the flush
  const bool flushed = file_.flush();
  if (!flushed) writeError = file_.errorString();
  file_.close();
  if (failed_ || !flushed) {
    if (error) *error = path_ + QStringLiteral(": ") + writeError;
    return false;
  }
  if (!ReplaceWithTemp(temp_, path_, error)) {
    temp_.clear();  // removed by ReplaceWithTemp
    return false;
  }
  temp_.clear();
  return true;
}
