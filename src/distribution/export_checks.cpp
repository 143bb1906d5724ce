#include "distribution/export_checks.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include "common/err.h"
#include "common/files.h"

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

QString StoreFileFolder(const QString& ftpRoot) {
  return AddTrailingSep(ftpRoot.trimmed()) + QStringLiteral("StoreSS/");
}

bool PrepareStoreFileFolder(const QString& ftpRoot, QString& folder, QString* error) {
  folder = StoreFileFolder(ftpRoot);
  if (FolderExists(folder)) return true;
  if (QDir().mkpath(folder)) return true;
  const QString message = QStringLiteral("無法建立資料夾 %1").arg(folder);
  SetErr(kFileErrorNumber, message);
  if (error) *error = message;
  return false;
}

QStringList RemoveOutdatedFiles(const QString& folder, const QString& prefix, const QDate& today) {
  QStringList removed;
  const QString todayText = today.toString(QStringLiteral("yyyyMMdd"));
  const QDir dir(folder);
  const QStringList names =
      dir.entryList({prefix + QStringLiteral("*_*.txt")}, QDir::Files, QDir::Name);
  for (const QString& name : names) {
    const QString date = name.mid(2, 8);
    if (date.size() == 8 && date < todayText && QFile::remove(dir.filePath(name)))
      removed << name;
  }
  return removed;
}
