#include "promo/pp_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QStringList>

#include "common/export_folder_lock.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/files.h"
#include "common/logs.h"
#include "common/settings_store.h"
#include "common/store_file_temp.h"
#include "common/temp_beside.h"
#include "common/text_file.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "db/recordset.h"
#include "distribution/tablecsv.h"
#include "promo/promo_queries.h"
#include "promo/promo_record.h"

namespace {

const QString kRoutine = QStringLiteral("fmPromo_cmdExportData_Click");

PPExportResult Fail(const QString& why) {
  SetErr(kDbErrorNumber, why);
  LogErrorQuiet(kRoutine);
  PPExportResult r;
  r.outcome = PPExportResult::Outcome::Failed;
  r.message = QStringLiteral("促銷資料轉出錯誤");
  r.reason = why;
  WriteLog(r.message + QStringLiteral(": ") + why);
  return r;
}

bool NameTaken(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// The moves of one export: every previous PP file to its .bak name, then the new file to its
// name. Each rename is one step that replaces what stands under its target; an older .bak is
// first held under a temporary name, so that every step can be undone (in reverse order) until
// the new file stands. The held files are deleted at the end.
class PPRotation {
 public:
  explicit PPRotation(const QString& folder) : dir_(folder) {}

  // Moves every "PP*.txt" of the folder to the same name with ".bak".
  bool moveOldFiles(QString* error) {
    const QStringList names = dir_.entryList({QStringLiteral("PP*.txt")},
                                             QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
      if (!name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) continue;
      const QString bak = dir_.filePath(name.left(name.size() - 4) + QStringLiteral(".bak"));
      if (NameTaken(bak) && !hold(bak, error)) return false;
      if (!move(dir_.filePath(name), bak, error)) return false;
    }
    return true;
  }

  bool move(const QString& from, const QString& to, QString* error) {
    if (!RenameOver(from, to, error)) return false;
    moves_ << qMakePair(from, to);
    return true;
  }

  // Puts every name back as it was; "" or what could not be put back.
  QString undo() {
    QStringList lost;
    for (auto it = moves_.crbegin(); it != moves_.crend(); ++it) {
      QString error;
      if (!RenameOver(it->second, it->first, &error)) lost << error;
    }
    moves_.clear();
    held_.clear();
    return lost.join(QLatin1Char('\n'));
  }

  // The moves stand: the older .bak files held aside are deleted.
  void finish() {
    for (const QString& held : held_) QFile::remove(held);
    moves_.clear();
    held_.clear();
  }

 private:
  bool hold(const QString& bak, QString* error) {
    const QString held = ReserveTempBeside(bak, error);
    if (held.isEmpty()) return false;
    if (!move(bak, held, error)) {
      QFile::remove(held);
      return false;
    }
    held_ << held;
    return true;
  }

  QDir dir_;
  QList<QPair<QString, QString>> moves_;
  QStringList held_;
};

// The reason of a rotation that failed, with what its undoing could not put back.
QString Undone(PPRotation& rotation, const QString& error) {
  const QString lost = rotation.undo();
  if (lost.isEmpty()) return error;
  return error + QStringLiteral("\n還原失敗: ") + lost;
}

}  // namespace

QString PPFileName(const QDate& day) {
  return QStringLiteral("PP") + day.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
}

PPExportResult ExportPPFile(const QString& folder, const QDate& today) {
  if (!FolderExists(folder)) return Fail(QStringLiteral("no such folder: ") + folder);
  // One export at a time into the folder: another one running there is waited for or stops
  // this one, as the user chooses.
  ExportFolderLock lock(folder);
  QString busy;
  if (!ClaimExportFolder(lock, &busy)) return Fail(busy);
  // Temporary files of a run that was killed before its file took its name (the new PP file,
  // an older .bak held aside; older versions wrote the new file under a temporary name of its
  // temporary name).
  static const QRegularExpression ppName(
      QStringLiteral("^PP[0-9]{8}\\.(txt|bak)(\\.[A-Za-z0-9]{6}\\.tmp)?$"));
  RemoveStaleStoreFileTemps(folder, QDateTime::currentDateTime(),
                            [](const QString& name) { return ppName.match(name).hasMatch(); });
  Connection* c = HQConnection();
  if (!c) return Fail(QStringLiteral("Connection is not open"));
  RecordSet rs = c->query(PromoFileQuery(today));
  if (rs.failed()) return Fail(rs.error().isEmpty() ? Err().Description : rs.error());

  QStringList lines;
  QStringList refused;
  if (!rs.eof()) lines << CsvColumnLine(rs);
  for (; !rs.eof(); rs.moveNext()) {
    const PromoL2Row row = PromoRowFromRecord(rs);
    const QString field = PromoTextWithComma(row);
    if (!field.isEmpty())
      refused << QStringLiteral("促銷「%1」的%2含有逗號 \",\"").arg(row.PromoName, field);
    lines << CsvValueLine(rs, CsvSkipsFirstColumn(rs));
  }
  if (!refused.isEmpty())
    return Fail(refused.join(QLatin1Char('\n')) +
                QStringLiteral("\n分店讀取促銷檔時會錯位, 請在促銷資料維護修正後再轉出"));

  const QString path = QDir(folder).filePath(PPFileName(today));
  PPExportResult r;
  r.path = path;
  PPRotation rotation(folder);
  QString error;
  if (lines.isEmpty()) {
    // Nothing is current any more: the stores keep no PP file.
    if (!rotation.moveOldFiles(&error)) return Fail(Undone(rotation, error));
    rotation.finish();
    r.outcome = PPExportResult::Outcome::NoData;
    r.message = QStringLiteral("沒有促銷資料");
    WriteLog(r.message);
    return r;
  }
  r.rows = int(lines.size()) - 1;

  const QString temp = WriteStoreTemp(path, lines, &error);
  if (temp.isEmpty()) return Fail(error);
  if (!rotation.moveOldFiles(&error) || !rotation.move(temp, path, &error)) {
    const QString why = Undone(rotation, error);
    QFile::remove(temp);
    return Fail(why);
  }
  rotation.finish();
  r.outcome = PPExportResult::Outcome::Written;
  r.message = QStringLiteral("成功轉出促銷資料:") + path.left(path.size() - 4);
  return r;
}

QString PPOutSetting() {
  return ReadSetting(QStringLiteral("ZRX"), QStringLiteral("ZRX"), QStringLiteral("PPOut"));
}

bool SavePPOutSetting(const QString& folder) {
  return WriteSetting(QStringLiteral("ZRX"), QStringLiteral("ZRX"), QStringLiteral("PPOut"), folder);
}
