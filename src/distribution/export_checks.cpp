/*
 * Validation and folder helpers for the SS/XX store file exports: each check returns an empty
 * string when it passes, otherwise the message to show. IsStoreFileName is the single exact name
 * test that both cleanup routines go through, so only names of the exports' own form are ever
 * deleted.
 */
#include "distribution/export_checks.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <QRegularExpression>

#include "common/app_settings.h"
#include "common/err.h"
#include "common/files.h"
#include "common/logs.h"
#include "common/prompts.h"
#include "common/store_file_temp.h"

QString CheckStoreCount(int storeCount) {
  return storeCount > 0 ? QString() : QStringLiteral("未建立分店");
}

QString CheckUseDate(const QDate& useDate, const QDate& today) {
  if (!useDate.isValid()) return QStringLiteral("請輸入生效日期");
  if (useDate < today) return QStringLiteral("生效日期不可以小於今天");
  return {};
}

QString CheckFTPRoot(const QString& ftpRoot) {
  const QString root = ftpRoot.trimmed();
  if (root.isEmpty()) return QStringLiteral("請輸入FTP根目錄的位置");
  if (!FolderExists(root)) return QStringLiteral("FTP根目錄不存在");
  return {};
}

QString CheckStoreIDForFileName(const QString& storeID) {
  // ".." is tested on the whole ID first; the loop then stops at the first refused character, so
  // "A/1" fails at '/' and "A..B" never enters the loop.
  static const QString kRefused = QStringLiteral("/\\<>:\"|?*");
  bool refused = storeID.contains(QLatin1String(".."));
  for (const QChar c : storeID) {
    if (refused) break;
    refused = c.unicode() < 0x20 || c.unicode() == 0x7F || kRefused.contains(c);
  }
  if (!refused) return {};
  return QStringLiteral("分店代號「") + storeID + QStringLiteral("」含有不能用在檔名的字元, 此分店不轉出");
}

void TellSkippedStore(const QString& message) {
  WriteLog(message);
  SureMsg(message, QStringLiteral("N"), QString());
}

QString StoreFileFolder(const QString& ftpRoot) {
  return AddTrailingSep(ftpRoot.trimmed()) + QStringLiteral("StoreSS/");
}

bool PrepareStoreFileFolder(const QString& ftpRoot, QString& folder, QString* error) {
  folder = StoreFileFolder(ftpRoot);
  if (FolderExists(folder)) return true;
  // mkpath also creates any missing parent folders; on failure Err gets kFileErrorNumber, and
  // *error is set only when a pointer was given.
  if (QDir().mkpath(folder)) return true;
  const QString message = QStringLiteral("無法建立資料夾 %1").arg(folder);
  SetErr(kFileErrorNumber, message);
  if (error) *error = message;
  return false;
}

bool IsStoreFileName(const QString& name, const QString& prefix, QDate* date) {
  // The pattern accepts only SS or XX, anchored at both ends, and the prefix must then equal the
  // one asked for; a name with seven date digits or a 13-character ID fails here.
  static const QRegularExpression form(QStringLiteral("^(SS|XX)([0-9]{8})_(.{1,12})\\.txt$"));
  const auto m = form.match(name);
  if (!m.hasMatch() || m.captured(1) != prefix) return false;
  const QDate d = QDate::fromString(m.captured(2), QStringLiteral("yyyyMMdd"));
  // The eight digits must also form a real date, and the ID part gets the same character check as
  // a new export.
  if (!d.isValid() || !CheckStoreIDForFileName(m.captured(3)).isEmpty()) return false;
  if (date) *date = d;
  return true;
}

QStringList RemoveOutdatedFiles(const QString& folder, const QString& prefix, const QDate& today) {
  QStringList removed;
  const QDir dir(folder);
  // The glob is only a coarse first filter; IsStoreFileName does the exact test on each name.
  const QStringList names =
      dir.entryList({prefix + QStringLiteral("*_*.txt")}, QDir::Files, QDir::Name);
  for (const QString& name : names) {
    QDate date;
    // Strictly earlier than today, so today's files stay; a file that cannot be deleted is left
    // out of the returned list.
    if (IsStoreFileName(name, prefix, &date) && date < today &&
        QFile::remove(dir.filePath(name)))
      removed << name;
  }
  return removed;
}

QStringList RemoveStaleTempFiles(const QString& folder, const QString& prefix,
                                 const QDateTime& exportStart) {
  // Names are tested for the store-file form without reading their date.
  return RemoveStaleStoreFileTemps(folder, exportStart, [&prefix](const QString& name) {
    return IsStoreFileName(name, prefix);
  });
}
