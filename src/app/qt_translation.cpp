/*
 * Looks for Qt's Traditional Chinese translation in the given folders in order and installs the
 * first that loads. A translator that fails to load or install is deleted at once. The one
 * installed has the application as its parent, which then owns it.
 */
#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
const QString kFile = QStringLiteral("qtbase_zh_TW");
}  // namespace

QStringList QtTranslationFolders(const QString& programDir) {
  return {QDir(programDir).filePath(QStringLiteral("translations")),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

QTranslator* InstallQtTranslation(const QStringList& folders, QString* loadedFrom) {
  if (loadedFrom) loadedFrom->clear();
  auto* app = QCoreApplication::instance();
  // Before the application object exists nothing can be installed.
  if (!app) return nullptr;
  for (const QString& folder : folders) {
    auto* translator = new QTranslator(app);
    if (translator->load(kFile, folder) && QCoreApplication::installTranslator(translator)) {
      if (loadedFrom) *loadedFrom = translator->filePath();
      return translator;
    }
    delete translator;
  }
  return nullptr;
}
