/*
 * Builds the shared data file from head-office tables and writes it into the export folder.
 * Sections gives, in file order, each section's option flag, its header line and the query that
 * fills it. BuildSharedExportLines walks that list and queries only the ticked sections.
 * ExportSharedData wraps the build with the folder and option checks, the folder lock and the file
 * write, and RunSharedExport turns the result into a message and logs only Failed outcomes.
 */
#include "distribution/shared_export.h"

#include <QDir>
#include <vector>

#include "common/export_folder_lock.h"
#include "common/dates.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/files.h"
#include "common/text_file.h"
#include "distribution/tablecsv.h"
#include "db/adodb.h"
#include "db/connection.h"

namespace {

// ticked points at the SharedExportOptions flag that selects the section, so one flag can select
// several sections (menu selects all three menu sections); line is the header written before the
// section's rows.
struct Section {
  bool SharedExportOptions::*ticked;
  const char* line;
  QString sql;
};

// The sections of the file in their order, with the statements that fill them.
std::vector<Section> Sections() {
  // The list is built anew on every call, and its order is the order of the sections in the file.
  // The MENUTYPE query keeps only TypeNo up to 900, so higher categories are never exported.
  return {
      {&SharedExportOptions::menu, "TABLECSV_MENUTYPE",
       QStringLiteral("SELECT TypeNo, TypeName, Price1Cap, ") +
           QStringLiteral(" Price2Cap , Price3Cap, Discount, Remark") +
           QStringLiteral(" FROM MENUTYPE ") + QStringLiteral(" Where TypeNo <= 900 ") +
           QStringLiteral(" ORDER BY TypeNo")},
      {&SharedExportOptions::menu, "TABLECSV_MENUITEM",
       QStringLiteral("SELECT TypeNo, ItemNo, ItemName, ItemCode, ") +
           QStringLiteral(" ItemType, Price1, Price2, Price3,") +
           QStringLiteral(" KPtype , OpenCode, ImgFile, Remark, AvailTime, CtrlFlag ") +
           QStringLiteral(" FROM MENUITEM  ORDER BY TypeNo, ItemNo ")},
      {&SharedExportOptions::menu, "TABLECSV_MENUNOTE",
       QStringLiteral("SELECT TypeNo, ListNo, ItemNote, Remark") +
           QStringLiteral(" FROM MENUNOTE ORDER BY TypeNo, ListNo")},
      {&SharedExportOptions::matList, "TABLECSV_MATLIST",
       QStringLiteral("SELECT MatNo, MatType, MatName, ") +
           QStringLiteral(" MatUnit, MatPrice, Remark") +
           QStringLiteral(" FROM MATLIST ORDER BY MatNo, MatName")},
      {&SharedExportOptions::matUsage, "TABLECSV_MATUSAGE",
       QStringLiteral("SELECT MatName, ItemName, UQty1, ") +
           QStringLiteral(" UQty2, UQty3, Remark") +
           QStringLiteral(" FROM MATUSAGE ORDER BY MatName, ItemName")},
      {&SharedExportOptions::shift, "TABLECSV_SHIFT",
       QStringLiteral("SELECT ShiftID, ShiftName, TimeB, TimeE, Remark") +
           QStringLiteral(" FROM SHIFT  ORDER BY ShiftID ")},
      // The code section keeps its mixed-case table name; the stores' loaders expect it.
      {&SharedExportOptions::xxCode, "TABLECSV_xxCODE",
       QStringLiteral("SELECT CodeType, Code, Dscp, ProgCode, Remark") +
           QStringLiteral(" FROM xxCODE  ORDER BY CodeType, Code")},
      {&SharedExportOptions::rptTimeSet, "TABLECSV_RPTTIMESET",
       QStringLiteral("SELECT ListNo, RptTimeName, TimeB,TimeE, Remark") +
           QStringLiteral(" FROM RPTTIMESET  ORDER BY ListNo, RptTimeName")},
  };
}

// The result has no path; only the Done outcome sets one afterwards.
SharedExportResult Outcome(SharedExportStatus status, const QString& message) {
  SharedExportResult r;
  r.status = status;
  r.message = message;
  return r;
}

}  // namespace

QString SharedExportDateLine(const QDateTime& now) {
  return QStringLiteral("FILEDATE_") + DBDateDisp(now.date()) +
         now.toString(QStringLiteral(" HH:mm:ss"));
}

bool BuildSharedExportLines(const SharedExportOptions& options, const QDateTime& now,
                            QStringList& lines) {
  lines.clear();
  // The date line goes in before the connection check, so lines holds it even when false comes
  // back.
  lines << SharedExportDateLine(now);
  Connection* conn = HQConnection();
  if (!conn) {
    SetErr(kDbErrorNumber, QStringLiteral("總部資料庫未連線"));
    return false;
  }
  for (const Section& s : Sections()) {
    if (!(options.*s.ticked)) continue;
    // A query that cannot open ends the whole build with false, and ExportSharedData then shows
    // Err().Description.
    RecordSet rs = conn->query(s.sql);
    if (!rs.isOpen()) return false;
    QStringList body;
    // When RST2CSVLines gives false, the section is left out of the file along with its header
    // line, instead of being written empty.
    if (!RST2CSVLines(rs, body)) continue;  // no rows, no section
    lines << QString::fromLatin1(s.line);
    lines << body;
  }
  return true;
}

SharedExportResult ExportSharedData(const QString& folderText, const SharedExportOptions& options,
                                    const QDateTime& when) {
  const QString folder = folderText.trimmed();
  if (folder.isEmpty())
    return Outcome(SharedExportStatus::NoFolder, QStringLiteral("未設定存放目錄的位置"));
  // An existing folder is used as it is; otherwise mkpath creates it along with any missing
  // parents.
  if (!FolderExists(folder) && !QDir().mkpath(folder))
    return Outcome(SharedExportStatus::FolderNotCreated,
                   QStringLiteral("無法建立轉出目錄(") + folder + QStringLiteral(")"));
  if (!options.any())
    return Outcome(SharedExportStatus::NothingTicked, QStringLiteral("請勾選要轉出的資料類型"));

  // One export at a time into the folder: another one running there is waited for or stops
  // this one, as the user chooses.
  ExportFolderLock lock(folder);
  QString busy;
  // When the claim fails, busy holds the text shown on the status line.
  if (!ClaimExportFolder(lock, &busy)) return Outcome(SharedExportStatus::FolderBusy, busy);

  // Cleared before the build, so the Err().Description quoted in a failure message comes from this
  // run and not from an earlier error.
  ClearErr();
  const QDateTime now = when.isValid() ? when : QDateTime::currentDateTime();
  QStringList lines;
  if (!BuildSharedExportLines(options, now, lines))
    return Outcome(SharedExportStatus::Failed,
                   QStringLiteral("共用資料轉出失敗: 無法讀取總部資料 (資料庫訊息: ") +
                       Err().Description + QStringLiteral(")"));

  const QString path = AddTrailingSep(folder, QStringLiteral("/")) + SharedExportFileName();
  QString error;
  // A write failure is also put into Err() under the file error number, so RunSharedExport logs it
  // just as it logs a database failure.
  if (!WriteStoreFile(path, lines, &error)) {
    SetErr(kFileErrorNumber, error);
    return Outcome(SharedExportStatus::Failed, QStringLiteral("共用資料轉出失敗:") + error);
  }
  SharedExportResult done = Outcome(SharedExportStatus::Done, QStringLiteral("轉出完成"));
  done.path = path;
  return done;
}

QString RunSharedExport(const QString& folder, const SharedExportOptions& options) {
  const SharedExportResult r = ExportSharedData(folder, options);
  // Success gives an empty string. Failed is logged under SharedExportErrorName before its message
  // is returned, while every other status only returns its message.
  if (r.status == SharedExportStatus::Done) return {};
  if (r.status == SharedExportStatus::Failed) LogErrorQuiet(SharedExportErrorName());
  return r.message;
}
