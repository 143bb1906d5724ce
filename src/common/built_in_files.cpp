#include "common/built_in_files.h"

#include <QDir>
#include <QDirIterator>

// Outside any namespace, as the resource initialiser wants. Calling it also keeps the
// resources' object file in the program when the library is linked.
static void InitBuiltInResources() { Q_INIT_RESOURCE(zrx0103); }

QString BuiltInPath(const QString& name) {
  static const bool ready = (InitBuiltInResources(), true);
  (void)ready;
  return QStringLiteral(":/") + name;
}

QStringList BuiltInSqlScripts() {
  const QString root = BuiltInPath(QStringLiteral("sql"));
  QStringList names;
  QDirIterator it(root, {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) names << it.next().mid(root.size() + 1);
  names.sort();
  return names;
}
