#include "promo/pp_file.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QStringList>

#include "common/err.h"
#include "common/errlog.h"
#include "common/files.h"
#include "common/logs.h"
#include "common/settings_store.h"
#include "common/store_file_temp.h"
#include "common/text_file.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "db/recordset.h"
#include "distribution/tablecsv.h"
#include "promo/promo_queries.h"

namespace {

const QString kRoutine = QStringLiteral("fmPromo_cmdExportData_Click");

PPExportResult Fail(const QString& why) {
  SetErr(kDbErrorNumber, why);
  LogErrorQuiet(kRoutine);
  PPExportResult r;
  r.outcome = PPExportResult::Outcome::Failed;
  r.message = QStringLiteral("促銷資料轉出錯誤");
  WriteLog(r.message);
  return r;
}

}  // namespace

QString PPFileName(const QDate& day) {
  return QStringLiteral("PP") + day.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
}

bool RotatePPFiles(const QString& folder, QString* error) {
  QDir dir(folder);
  const QStringList names =
      dir.entryList({QStringLiteral("PP*.txt")}, QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
  for (const QString& name : names) {
    if (!name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) continue;
    const QString bak = dir.filePath(name.left(name.size() - 4) + QStringLiteral(".bak"));
    if (QFileInfo::exists(bak) && !QFile::remove(bak)) {
      if (error) *error = QStringLiteral("cannot delete ") + bak;
      return false;
    }
    if (!QFile::rename(dir.filePath(name), bak)) {
      if (error) *error = QStringLiteral("cannot rename ") + dir.filePath(name);
      return false;
    }
  }
  return true;
}

PPExportResult ExportPPFile(const QString& folder, const QDate& today) {
  if (!FolderExists(folder)) return Fail(QStringLiteral("no such folder: ") + folder);
  // Temporary files of a run that was killed before its file took its name.
  static const QRegularExpression ppName(QStringLiteral("^PP[0-9]{8}\\.txt$"));
  RemoveStaleStoreFileTemps(folder, QDateTime::currentDateTime(),
                            [](const QString& name) { return ppName.match(name).hasMatch(); });
  Connection* c = HQConnection();
  if (!c) return Fail(QStringLiteral("Connection is not open"));
  RecordSet rs = c->query(PromoFileQuery(today));
  if (!rs.isOpen()) return Fail(Err().Description);

  const QString path = QDir(folder).filePath(PPFileName(today));
  PPExportResult r;
  r.path = path;
  QStringList lines;
  if (!RST2CSVLines(rs, lines)) {
    QString error;
    // Nothing is current any more: the stores keep no PP file.
    if (!RotatePPFiles(folder, &error)) return Fail(error);
    r.outcome = PPExportResult::Outcome::NoData;
    r.message = QStringLiteral("沒有促銷資料");
    WriteLog(r.message);
    return r;
  }
  r.rows = int(lines.size()) - 1;

  const QString temp = StoreFileTempPath(path);
  QString error;
  if (!WriteStoreFile(temp, lines, &error)) {
    QFile::remove(temp);
    return Fail(error);
  }
  if (!RotatePPFiles(folder, &error) || !QFile::rename(temp, path)) {
    QFile::remove(temp);
    return Fail(error.isEmpty() ? QStringLiteral("cannot rename ") + temp : error);
  }
  r.outcome = PPExportResult::Outcome::Written;
  r.message = QStringLiteral("成功轉出促銷資料:") + path.left(path.size() - 4);
  return r;
}

QString PPOutSetting() {
  return ReadSetting(QStringLiteral("ZRX"), QStringLiteral("ZRX"), QStringLiteral("PPOut"));
}

void SavePPOutSetting(const QString& folder) {
  WriteSetting(QStringLiteral("ZRX"), QStringLiteral("ZRX"), QStringLiteral("PPOut"), folder);
}
