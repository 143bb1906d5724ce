/*
 * Holds the one settings record, created on first use, and the path helpers that read its folders.
 */
#include "common/app_settings.h"

#include <QDir>

AppSettings& App() {
  static AppSettings settings;
  return settings;
}

bool IsDevelopmentRun() { return App().DevRun; }

QString WorkFolder() { return App().WorkDir.isEmpty() ? App().ProgDir : App().WorkDir; }

QString WorkPath(const QString& fileName) { return QDir(WorkFolder()).filePath(fileName); }

QString DatPath(const QString& fileName) { return QDir(App().DatDir).filePath(fileName); }
