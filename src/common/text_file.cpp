#include "common/text_file.h"

#include <QFile>
#include <QFileInfo>

#include "common/big5.h"
#include "common/err.h"
#include "common/file_problem.h"
#include "common/store_file_temp.h"
#include "common/temp_beside.h"
#include "common/text_lines.h"

namespace {

bool fail(QString* error, const QString& message) {
  SetErr(kFileErrorNumber, message);
  if (error) *error = message;
  return false;
}

// The lines in Big5, CR LF after each; false with the message when a character cannot be held.
bool encodeLines(const QString& path, const QStringList& lines, QByteArray& content,
                 QString* error) {
  for (int i = 0; i < lines.size(); ++i) {
    QByteArray bytes;
    QString bad;
    if (!ToBig5(lines.at(i), bytes, &bad)) {
      return fail(error, QStringLiteral("第 %1 行的字元「%2」(%3) 無法以 Big5 編碼寫入檔案 %4")
                             .arg(i + 1)
                             .arg(bad, CodePointText(bad), path));
    }
    content += bytes;
    content += "\r\n";
  }
  return true;
}

// Writes all of content. A write the system stops part-way (a full disk, a size limit) comes
// back short without a reason; writing the rest then fails with the system's own error, so
// the message names the cause instead of "Unknown error".
bool writeAll(QFileDevice& f, const QByteArray& content, QString& errorText) {
  qint64 done = 0;
  while (done < content.size()) {
    const qint64 n = f.write(content.constData() + done, content.size() - done);
    if (n <= 0) {
      errorText = FileProblem(f, true);
      return false;
    }
    done += n;
  }
  // The same for the buffered tail: a second flush meets the system's error.
  if (f.flush() || f.flush()) return true;
  errorText = FileProblem(f, true);
  return false;
}

}  // namespace

bool WriteStoreFile(const QString& path, const QStringList& lines, QString* error) {
  QByteArray content;
  if (!encodeLines(path, lines, content, error)) return false;
  return WriteStoreBytes(path, content, error);
}

bool WriteStoreBytes(const QString& path, const QByteArray& content, QString* error) {
  const QString tmpPath = WriteStoreTempBytes(path, content, error);
  if (tmpPath.isEmpty()) return false;
  QString why;
  if (!ReplaceWithTemp(tmpPath, path, &why)) return fail(error, why);
  return true;
}

QString WriteStoreTemp(const QString& path, const QStringList& lines, QString* error) {
  QByteArray content;
  if (!encodeLines(path, lines, content, error)) return QString();
  return WriteStoreTempBytes(path, content, error);
}

QString WriteStoreTempBytes(const QString& path, const QByteArray& content, QString* error) {
  // The temporary file is created anew under a fresh name (never an existing file or a link
  // planted under that name).
  QFile tmp;
  bool opened = false;
  for (int attempt = 0; attempt < 16 && !opened; ++attempt) {
    tmp.setFileName(StoreFileTempPath(path));
    opened = tmp.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    const QFileInfo taken(tmp.fileName());
    if (!opened && !taken.exists() && !taken.isSymLink()) break;  // the folder itself refuses
  }
  if (!opened) {
    fail(error, QStringLiteral("無法寫入檔案 %1 (資料夾 %2): %3")
                    .arg(path, QFileInfo(path).absolutePath(), FileProblem(tmp, true)));
    return QString();
  }
  const QString tmpPath = tmp.fileName();
  QString writeError;
  const bool written = writeAll(tmp, content, writeError);
  tmp.close();
  if (!written) {
    QFile::remove(tmpPath);
    fail(error, QStringLiteral("寫入檔案 %1 失敗: %2").arg(path, writeError));
    return QString();
  }
  return tmpPath;
}

bool AppendStoreFile(const QString& path, const QStringList& lines, QString* error) {
  QByteArray content;
  if (!encodeLines(path, lines, content, error)) return false;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
    return fail(error, QStringLiteral("無法寫入檔案 %1 (資料夾 %2): %3")
                           .arg(path, QFileInfo(path).absolutePath(), FileProblem(f, true)));
  }
  QString writeError;
  const bool written = writeAll(f, content, writeError);
  f.close();
  if (!written) return fail(error, QStringLiteral("寫入檔案 %1 失敗: %2").arg(path, writeError));
  return true;
}

namespace {

// Reads the bytes of a store file; false with the reason when it cannot be read or is UTF-8.
bool readStoreBytes(const QString& path, QByteArray& raw, QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    return fail(error, QStringLiteral("無法讀取檔案 %1: %2").arg(path, FileProblem(f, false)));
  }
  raw = f.readAll();
  if (f.error() != QFileDevice::NoError) {
    return fail(error, QStringLiteral("無法讀取檔案 %1: %2").arg(path, FileProblem(f, false)));
  }
  if (raw.startsWith("\xEF\xBB\xBF")) {
    return fail(error, QStringLiteral("檔案 %1 是 UTF-8 編碼 (以 UTF-8 的 BOM 開頭), 請存成 Big5 (code page 950) 再轉入")
                           .arg(path));
  }
  return true;
}

}  // namespace

bool ReadStoreFile(const QString& path, QStringList& lines, QString* error) {
  lines.clear();
  QByteArray raw;
  if (!readStoreBytes(path, raw, error)) return false;
  const QString text = FromBig5(raw);
  if (text.isEmpty()) return true;
  lines = SplitLines(text, QLatin1Char('\n'), QLatin1Char('\r'));
  return true;
}

bool ReadStoreFileChecked(const QString& path, QStringList& lines, QString* error,
                          QList<QByteArray>* raw) {
  lines.clear();
  if (raw) raw->clear();
  QByteArray bytes;
  if (!readStoreBytes(path, bytes, error)) return false;
  const QString text = FromBig5(bytes);
  if (text.isEmpty()) return true;
  lines = SplitLines(text, QLatin1Char('\n'), QLatin1Char('\r'));
  for (int i = 0; i < lines.size(); ++i) {
    if (lines[i].contains(QChar::ReplacementCharacter)) {
      lines.clear();
      return fail(error, QStringLiteral("檔案 %1 第 %2 行不是 Big5 編碼的文字").arg(path).arg(i + 1));
    }
    // A CR that does not end a line: lines ending in CR alone would read as one line.
    if (lines[i].contains(QLatin1Char('\r'))) {
      lines.clear();
      return fail(error, QStringLiteral("檔案 %1 第 %2 行含有單獨的 CR 字元 (每行須以 CR LF 結尾)")
                             .arg(path)
                             .arg(i + 1));
    }
  }
  if (raw) {
    // A line feed is never the second byte of a Big5 character, so the file's bytes split
    // into the same lines as its text.
    *raw = SplitLines(bytes, '\n', '\r');
    if (raw->size() != lines.size()) {
      lines.clear();
      raw->clear();
      return fail(error, QStringLiteral("檔案 %1 的行無法對應其位元組").arg(path));
    }
  }
  return true;
}

QByteArray StoreFileBytes(const QList<QByteArray>& rawLines) {
  QByteArray content;
  for (const QByteArray& line : rawLines) {
    content += line;
    content += "\r\n";
  }
  return content;
}
