/*
 * Turns the settings store's file into text and back. ReadSettingsFile keeps the raw bytes beside
 * the decoded text and records the encoding it found. It tries UTF-8 with a byte-order mark, then
 * plain UTF-8, then Big5. EncodeSettingsText needs that record, so it must be given the result of
 * a read of the same file.
 */
#include "common/settings_store_file.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>

#include "common/big5.h"
#include "common/file_problem.h"
#include "common/text_lines.h"

namespace {

bool Fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

}  // namespace

bool ReadSettingsFile(const QString& path, SettingsFileText& file, QString* error) {
  file = SettingsFileText();
  const QFileInfo info(path);
  if (!info.exists()) return true;
  if (info.isDir())
    return Fail(error, QStringLiteral("設定檔 %1 是一個資料夾, 無法讀取").arg(path));
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return Fail(error, QStringLiteral("無法讀取設定檔 %1: %2").arg(path, FileProblem(f, false)));
  file.raw = f.readAll();
  if (f.error() != QFileDevice::NoError)
    return Fail(error, QStringLiteral("無法讀取設定檔 %1: %2").arg(path, FileProblem(f, false)));
  // With a byte-order mark the rest must be UTF-8; Big5 is not tried then.
  if (file.raw.startsWith("\xEF\xBB\xBF")) {
    file.encoding = SettingsFileText::Encoding::Utf8Bom;
    const QByteArray rest = file.raw.mid(3);
    if (!IsValidUtf8(rest))
      return Fail(error, QStringLiteral("設定檔 %1 以 UTF-8 的 BOM 開頭, 但內容不是 UTF-8 編碼").arg(path));
    file.text = QString::fromUtf8(rest);
    return true;
  }
  if (IsValidUtf8(file.raw)) {
    file.text = QString::fromUtf8(file.raw);
    return true;
  }
  file.encoding = SettingsFileText::Encoding::Big5;
  file.text = FromBig5(file.raw);
  const QStringList lines = SplitLines(file.text, QLatin1Char('\n'), QLatin1Char('\r'));
  // Big5 decoding counts as failed when any line holds a replacement character; the reported line
  // number counts from 1.
  for (int i = 0; i < lines.size(); ++i) {
    if (lines[i].contains(QChar::ReplacementCharacter))
      return Fail(error, QStringLiteral("設定檔 %1 第 %2 行不是 UTF-8 也不是 Big5 編碼的文字")
                             .arg(path)
                             .arg(i + 1));
  }
  return true;
}

bool EncodeSettingsText(const SettingsFileText& file, const QString& newText, QByteArray& out,
                        QString* error) {
  out.clear();
  if (file.encoding != SettingsFileText::Encoding::Big5) {
    if (file.encoding == SettingsFileText::Encoding::Utf8Bom) out = "\xEF\xBB\xBF";
    out += newText.toUtf8();
    return true;
  }
  // The lines before and after what changed keep their bytes (two Big5 codes may stand for
  // one character, so decoding and encoding again could change a line the user never
  // touched); only the lines between are encoded.
  const QList<QByteArray> oldRaw = SplitLines(file.raw, '\n', '\r');
  const QStringList oldLines = SplitLines(file.text, QLatin1Char('\n'), QLatin1Char('\r'));
  const QStringList newLines = SplitLines(newText, QLatin1Char('\n'), QLatin1Char('\r'));
  // Each written line is followed by this one end of line, CRLF when the new text holds any CRLF.
  const QByteArray eol = newText.contains(QLatin1String("\r\n")) ? "\r\n" : "\n";
  const qsizetype common = qMin(oldLines.size(), newLines.size());
  // head counts equal leading lines and tail equal trailing lines, with tail limited so the two
  // never overlap; e.g. old lines A, B, C and new lines A, X, C give head 1 and tail 1, so only X
  // is encoded while A and C keep their old bytes.
  qsizetype head = 0;
  while (head < common && oldLines[head] == newLines[head]) ++head;
  qsizetype tail = 0;
  while (tail < common - head &&
         oldLines[oldLines.size() - 1 - tail] == newLines[newLines.size() - 1 - tail])
    ++tail;
  for (qsizetype i = 0; i < head; ++i) out += oldRaw[i] + eol;
  for (qsizetype i = head; i < newLines.size() - tail; ++i) {
    QByteArray bytes;
    QString bad;
    if (!ToBig5(newLines[i], bytes, &bad)) {
      out.clear();
      return Fail(error, QStringLiteral("設定檔是 Big5 編碼, 無法寫入字元「%1」(%2)")
                             .arg(bad, CodePointText(bad)));
    }
    out += bytes + eol;
  }
  for (qsizetype i = oldRaw.size() - tail; i < oldRaw.size(); ++i) out += oldRaw[i] + eol;
  return true;
}
