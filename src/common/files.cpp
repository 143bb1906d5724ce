#include "common/files.h"

#include <QFileInfo>

bool FileExists(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo fi(path);
  return fi.exists() && !fi.isDir();
}

bool FolderExists(const QString& path) {
  if (path.isEmpty()) return false;
  return QFileInfo(path).isDir();
}

QString AddTrailingSep(const QString& path, const QString& sep) {
  if (path.isEmpty()) return {};
  if (sep.isEmpty() || path.endsWith(sep)) return path;
  return path + sep;
}

namespace {
int lastSeparator(const QString& path) {
  return int(qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/'))));
}
}  // namespace

QString GetFileName(const QString& path) {
  const int at = lastSeparator(path);
  // A path without a separator is a file name already; "\name" is the name below the root.
  return at < 0 ? path : path.mid(at + 1);
}

QString GetFileNameNoExt(const QString& path) {
  // Only a dot in the file name starts an extension; a dot in a folder name does not.
  const int dot = int(path.lastIndexOf(QLatin1Char('.')));
  if (dot < 0 || dot < lastSeparator(path)) return path;
  return path.left(dot);
}
