#include "distribution/ss_sent_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/logs.h"
#include "common/text_file.h"

namespace {

QString CopyPath(const QString& storeFileFolder, const QString& storeID) {
  return SSSentFolder(storeFileFolder) + storeID + QStringLiteral(".txt");
}

}  // namespace

QString SSSentFolder(const QString& storeFileFolder) {
  return storeFileFolder + QStringLiteral("LastSent/");
}

bool KeepSentSSFile(const QString& storeFileFolder, const QString& storeID,
                    const QByteArray& content) {
  const QString path = CopyPath(storeFileFolder, storeID);
  QString error;
  if (!QDir().mkpath(SSSentFolder(storeFileFolder)))
    error = QStringLiteral("無法建立資料夾 %1")
                .arg(QDir::toNativeSeparators(SSSentFolder(storeFileFolder)));
  else if (WriteStoreBytes(path, content, &error))
    return true;
  QFile::remove(path);
  WriteLog(QStringLiteral("SS檔備份失敗,分店:") + storeID + QStringLiteral(", ") + error);
  return false;
}

SSSentFile FindSentSSFile(const QString& storeFileFolder, const QString& storeID) {
  const QFileInfo info(CopyPath(storeFileFolder, storeID));
  if (!info.isFile()) return {};
  return {info.filePath(), info.lastModified()};
}
