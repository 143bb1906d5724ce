/*
 * ReadSetting decodes the store file with ReadSettingsFile and looks up the entry with
 * StoreTextValue. WriteSetting holds a lock file for the whole read, change and save. It rebuilds
 * the text with StoreTextWithValue, encodes it back in the file's own encoding and swaps in a
 * complete new file. Every write failure is recorded through SetErr and in the optional error
 * text.
 */
#include "common/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include "common/big5.h"
#include "common/err.h"
#include "common/settings_store_file.h"
#include "common/settings_store_text.h"
#include "common/temp_beside.h"
#include "common/text_file.h"

namespace {

QString gStoreFile;

// ZRX_SETTINGS_FILE wins over the standard configuration folder, and the home folder's .config is
// used when Qt names no folder; SetSettingsStoreFile overrides both.
QString defaultStoreFile() {
  const QString env = qEnvironmentVariable("ZRX_SETTINGS_FILE");
  if (!env.isEmpty()) return env;
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  return base + QStringLiteral("/ZRX0103/settings.ini");
}

// How long a writer waits for another one, and after how long a lock file whose program still
// runs is taken as left behind (a write holds it for milliseconds).
constexpr int kLockWaitMs = 10000;
constexpr int kStaleLockMs = 30000;

// Records the failure in Err() and in *error and returns false, so each failing step ends in one
// return.
bool Fail(QString* error, const QString& text) {
  SetErr(kFileErrorNumber, text);
  if (error) *error = text;
  return false;
}

// Writes bytes to a fresh file beside path and puts it in place of path in one step, with the
// permissions the old file had.
bool ReplaceFile(const QString& path, const QByteArray& bytes, QString* error) {
  QString why;
  const QString temp = WriteStoreTempBytes(path, bytes, &why);
  if (temp.isEmpty()) return Fail(error, why);
  // Permissions are copied before the swap so the new file does not keep those of the temporary
  // file.
  if (QFileInfo::exists(path)) QFile::setPermissions(temp, QFile::permissions(path));
  if (!ReplaceWithTemp(temp, path, &why)) return Fail(error, why);
  return true;
}

}  // namespace

void SetSettingsStoreFile(const QString& path) { gStoreFile = path; }

QString SettingsStoreFile() { return gStoreFile.isEmpty() ? defaultStoreFile() : gStoreFile; }

QString ReadSetting(const QString& app, const QString& section, const QString& key,
                    const QString& defaultValue) {
  SettingsFileText file;
  if (!ReadSettingsFile(SettingsStoreFile(), file, nullptr)) return defaultValue;
  bool found = false;
  const QString value = StoreTextValue(file.text, app, section, key, &found);
  return found ? value : defaultValue;
}

bool WriteSetting(const QString& app, const QString& section, const QString& key,
                  const QString& value, QString* error) {
  const QString path = SettingsStoreFile();
  const QString entry = app + QLatin1Char('/') + section + QLatin1Char('/') + key;
  const QString notWritten = QStringLiteral("設定 %1 未寫入: ").arg(entry);
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder))
    return Fail(error, notWritten + QStringLiteral("無法建立資料夾 ") + folder);
  QLockFile lock(path + QStringLiteral(".lock"));
  lock.setStaleLockTime(kStaleLockMs);
  // A lock whose program has ended, or that is older than 30 s, is taken over; otherwise the
  // writer gives up after 10 s and says whether another program holds it or the lock file could
  // not be made.
  if (!lock.tryLock(kLockWaitMs)) {
    const QString why = lock.error() == QLockFile::LockFailedError
                            ? QStringLiteral("設定檔 %1 正由其他程式寫入 (鎖定檔 %1.lock)").arg(path)
                            : QStringLiteral("無法建立鎖定檔 %1.lock").arg(path);
    return Fail(error, notWritten + why);
  }
  SettingsFileText file;
  QString why;
  // The file is read again under the lock, so a value another program saved meanwhile is kept.
  if (!ReadSettingsFile(path, file, &why)) return Fail(error, notWritten + why);
  QByteArray bytes;
  if (!EncodeSettingsText(file, StoreTextWithValue(file.text, app, section, key, value), bytes,
                          &why))
    return Fail(error, notWritten + why + QStringLiteral(" (") + path + QLatin1Char(')'));
  if (!ReplaceFile(path, bytes, &why)) return Fail(error, notWritten + why);
  return true;
}

QString ReadIni(const QString& file, const QString& section, const QString& key) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray raw = f.readAll();
  // The file may be UTF-8 or, as written on the stores' systems, Big5.
  QString text = IsValidUtf8(raw) ? QString::fromUtf8(raw) : FromBig5(raw);
  // A leading byte-order mark is dropped so that a first section line is still recognised.
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  bool inSection = false;
  for (QString line : text.split(QLatin1Char('\n'))) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      // Section and key match without regard to case; a later section of the same name is searched
      // too, and the first matching key wins.
      inSection = line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
      continue;
    }
    if (!inSection) continue;
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) continue;
    if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0) continue;
    QString value = line.mid(eq + 1).trimmed();
    // Only one pair of enclosing double quotes is removed; a ';' inside the value is kept, since
    // only lines starting with ';' are comments.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
      value = value.mid(1, value.size() - 2);
    return value.left(255);
  }
  return {};
}
