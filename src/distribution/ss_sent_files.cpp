#include "distribution/ss_sent_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/logs.h"
#include "common/store_file_temp.h"
#include "common/temp_beside.h"
#include "common/text_file.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

QString CopyPath(const QString& storeFileFolder, const QString& storeID) {
  return SSSentFolder(storeFileFolder) + storeID + QStringLiteral(".txt");
}

// Puts the file written at `written` in place as the copy at path without writing its bytes
// again: a second name of the same file, taken under a temporary name and renamed over the
// copy. The export never writes into a file it wrote, it replaces it, so the copy stays the file
// as written. False (nothing changed) where the file system has no such names.
bool LinkCopy(const QString& written, const QString& path) {
#ifdef Q_OS_UNIX
  const QString temp = StoreFileTempPath(path);
  if (::link(QFile::encodeName(written).constData(), QFile::encodeName(temp).constData()) != 0)
    return false;
  QString error;
  return ReplaceWithTemp(temp, path, &error);
#else
  Q_UNUSED(written);
  Q_UNUSED(path);
  return false;
#endif
}

}  // namespace

QString SSSentFolder(const QString& storeFileFolder) {
  return storeFileFolder + QStringLiteral("LastSent/");
}

bool KeepSentSSFile(const QString& storeFileFolder, const QString& storeID,
                    const QByteArray& content, const QString& written) {
  const QString path = CopyPath(storeFileFolder, storeID);
  QString error;
  if (!QDir().mkpath(SSSentFolder(storeFileFolder)))
    error = QStringLiteral("無法建立資料夾 %1")
                .arg(QDir::toNativeSeparators(SSSentFolder(storeFileFolder)));
  else if (LinkCopy(written, path) || WriteStoreBytes(path, content, &error))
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
