/*
 * Builds and recognises the names of the store writer's temporary files and deletes stale ones.
 * StoreFileTempPath appends a dot, six characters and ".tmp" to the path; the six come from a hook
 * when SetStoreFileTempSource has set one, else from the system random generator.
 * StoreFileOfTempName undoes that naming and also accepts the bare ".tmp" form.
 * RemoveStaleStoreFileTemps relies on it to decide which files in a folder belong to the caller.
 */
#include "common/store_file_temp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// A single hook shared by every call, empty until a test sets it.
std::function<QString()>& tempSource() {
  static std::function<QString()> source;
  return source;
}

QString randomPart() {
  static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QString part;
  for (int i = 0; i < 6; ++i)
    part += QLatin1Char(kChars[QRandomGenerator::system()->bounded(int(sizeof kChars - 1))]);
  return part;
}

}  // namespace

QString StoreFileTempPath(const QString& path) {
  const QString part = tempSource() ? tempSource()() : randomPart();
  return path + QLatin1Char('.') + part + QStringLiteral(".tmp");
}

QString StoreFileOfTempName(const QString& name) {
  // The lazy first group stops at the earliest split that fits, so "a.txt.k3J9aQ.tmp" and
  // "a.txt.tmp" both give "a.txt"; a name that is only ".tmp" fails because the group needs a
  // character.
  static const QRegularExpression temp(QStringLiteral("^(.+?)(?:\\.[A-Za-z0-9]{6})?\\.tmp$"));
  const auto m = temp.match(name);
  return m.hasMatch() ? m.captured(1) : QString();
}

QStringList RemoveStaleStoreFileTemps(const QString& folder, const QDateTime& before,
                                      const std::function<bool(const QString&)>& ownsName) {
  QStringList removed;
  const QDir dir(folder);
  const QFileInfoList entries =
      dir.entryInfoList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden, QDir::Name);
  for (const QFileInfo& info : entries) {
    // Links and non-files are passed over, so nothing is deleted through a link.
    if (info.isSymLink() || !info.isFile()) continue;
    const QString of = StoreFileOfTempName(info.fileName());
    if (of.isEmpty() || !ownsName(of)) continue;
    if (info.lastModified() >= before) continue;  // written by a run still going
    if (QFile::remove(info.filePath())) removed << info.fileName();
  }
  return removed;
}

void SetStoreFileTempSource(std::function<QString()> source) {
  tempSource() = std::move(source);
}
