#include "common/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include "common/big5.h"
#include "common/settings_store_text.h"

namespace {

QString gStoreFile;

QString defaultStoreFile() {
  const QString env = qEnvironmentVariable("ZRX_SETTINGS_FILE");
  if (!env.isEmpty()) return env;
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  return base + QStringLiteral("/ZRX0103/settings.ini");
}

// The text of a settings file: UTF-8, or Big5 as an editor on the suite's systems saves it.
QString ReadText(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray raw = f.readAll();
  QString text = IsValidUtf8(raw) ? QString::fromUtf8(raw) : FromBig5(raw);
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  return text;
}

}  // namespace

void SetSettingsStoreFile(const QString& path) { gStoreFile = path; }

QString SettingsStoreFile() { return gStoreFile.isEmpty() ? defaultStoreFile() : gStoreFile; }

QString ReadSetting(const QString& app, const QString& section, const QString& key,
                    const QString& defaultValue) {
  bool found = false;
  const QString value = StoreTextValue(ReadText(SettingsStoreFile()), app, section, key, &found);
  return found ? value : defaultValue;
}

void WriteSetting(const QString& app, const QString& section, const QString& key,
                  const QString& value) {
  const QString file = SettingsStoreFile();
  QDir().mkpath(QFileInfo(file).absolutePath());
  const QString text = StoreTextWithValue(ReadText(file), app, section, key, value);
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return;
  out.write(text.toUtf8());
  out.commit();
}

QString ReadIni(const QString& file, const QString& section, const QString& key) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray raw = f.readAll();
  // The file may be UTF-8 or, as written on the stores' systems, Big5.
  QString text = IsValidUtf8(raw) ? QString::fromUtf8(raw) : FromBig5(raw);
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  bool inSection = false;
  for (QString line : text.split(QLatin1Char('\n'))) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      inSection = line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
      continue;
    }
    if (!inSection) continue;
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) continue;
    if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0) continue;
    QString value = line.mid(eq + 1).trimmed();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
      value = value.mid(1, value.size() - 2);
    return value.left(255);
  }
  return {};
}
