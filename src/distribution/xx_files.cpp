/*
 * Writes, reads and checks the XX files. XXFileLines lays the rows out under two headings,
 * ExportXXFile writes them as one file, and ParseXXLines and ReadXXFile turn such a file back into
 * XXData. CheckXXData tests the rows before anything is written. RunXXExport then prepares the
 * StoreSS folder, holds the folder lock for the whole run, removes old XX files, writes one file
 * per store and finally the work file. Progress goes to the run log and, through Tell, to an
 * optional status callback.
 */
#include "distribution/xx_files.h"

#include "common/export_folder_lock.h"
#include "common/app_settings.h"
#include "common/big5.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/files.h"
#include "common/logs.h"
#include "common/text_file.h"
#include "distribution/export_checks.h"

namespace {

const QString kParamKind = QStringLiteral("PARAM");
const QString kCodeKind = QStringLiteral("CODE");
const QString kComma = QStringLiteral(",");
// The rule line of 44 "=" signs under each heading.
const QString kEquals = QString(44, QLatin1Char('='));

// "字元「x」無法轉成Big5" for the first character of the texts that code page 950 cannot hold;
// "" when all can be written.
QString NotBig5(std::initializer_list<QString> texts) {
  for (const QString& text : texts) {
    QByteArray bytes;
    QString bad;
    // The conversion is used only as a test: bytes are discarded, and bad receives the character
    // that failed, so only the first failing character of the first failing text is reported.
    if (!ToBig5(text, bytes, &bad))
      return QStringLiteral("字元「") + bad + QStringLiteral("」無法轉成Big5");
  }
  return {};
}

void Tell(const std::function<void(const QString&)>& status, const QString& text) {
  // An empty callback is skipped, so a caller without a status line can pass {}.
  if (status) status(text);
}

}  // namespace

QString XXFileName(const QDate& useDate, const QString& storeId) {
  // The store ID goes into the name as given, which is why RunXXExport checks it with
  // CheckStoreIDForFileName before building a path.
  return QStringLiteral("XX") + useDate.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("_") +
         storeId + QStringLiteral(".txt");
}

QString XXWorkFilePath() { return WorkPath(QStringLiteral("XXFileTmp.txt")); }

QStringList XXFileLines(const XXData& data) {
  QStringList lines;
  lines << QStringLiteral("  參數檔設定(識別碼,參數代號,設定值)") << kEquals;
  for (const XXParamRow& p : data.params)
    lines << kParamKind + kComma + p.ID.trimmed() + kComma + p.Value.trimmed();
  lines << QString() << QStringLiteral("  代碼檔設定(識別碼,代碼類別,代碼,說明,備註)") << kEquals;
  for (const XXCodeRow& c : data.codes)
    lines << kCodeKind + kComma + c.CodeType.trimmed() + kComma + c.Code.trimmed() + kComma +
                 c.Dscp + kComma + c.Remark;
  return lines;
}

bool ExportXXFile(const QString& path, const XXData& data) {
  QString error;
  if (WriteStoreFile(path, XXFileLines(data), &error)) return true;
  LogError(QStringLiteral("fmZRX0103_ExportXXFile"));
  return false;
}

void ParseXXLines(const QStringList& lines, XXData& data) {
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines.at(i);
    // There is no quoting, so headings are dropped by their kind: the parameter heading splits
    // into three parts whose first part is not PARAM, and the rule line has a single part.
    const QStringList parts = line.split(QLatin1Char(','));
    if (parts.size() < 2) continue;
    // The kind is upper-cased but not trimmed, so "param" counts as PARAM but " PARAM" is ignored.
    const QString kind = parts.at(0).toUpper();
    if (kind == kParamKind) {
      if (parts.size() < 3) {
        WriteLog(QStringLiteral("行號") + QString::number(i + 1) + QStringLiteral("格式錯誤:") + line);
        continue;
      }
      // Fields are taken untrimmed; the ID, value, type and code are trimmed only when written
      // again.
      data.params.append({parts.at(1), parts.at(2)});
    } else if (kind == kCodeKind) {
      if (parts.size() < 5) {
        WriteLog(QStringLiteral("行號") + QString::number(i + 1) + QStringLiteral("格式錯誤:") + line);
        continue;
      }
      data.codes.append({parts.at(1), parts.at(2), parts.at(3), parts.at(4)});
    }
  }
}

bool ReadXXFile(const QString& path, XXData& data) {
  // A missing file gives false without a log entry, so a start with no work file is quiet.
  if (!FileExists(path)) return false;
  QStringList lines;
  QString error;
  if (!ReadStoreFile(path, lines, &error)) {
    LogError(QStringLiteral("ReadXXFile2FG:") + QStringLiteral("資料行數:") + QStringLiteral("0"));
    return false;
  }
  ParseXXLines(lines, data);
  return true;
}

QString CheckXXData(const XXData& data) {
  // Each loop returns at its first bad row, so only one message is shown: parameter rows first,
  // then code rows.
  for (int i = 0; i < data.params.size(); ++i) {
    const QString prefix = QStringLiteral("參數設定第") + QString::number(i + 1) + QStringLiteral("列資料錯誤");
    const QString id = data.params.at(i).ID.trimmed();
    if (id.isEmpty()) return prefix;
    if (id.compare(QLatin1String("OPDATE"), Qt::CaseInsensitive) == 0)
      return prefix + QStringLiteral(":") + QStringLiteral("不能設OPDATE");
  }
  for (int i = 0; i < data.codes.size(); ++i) {
    const QString prefix = QStringLiteral("代碼設定第") + QString::number(i + 1) + QStringLiteral("列資料錯誤,");
    const XXCodeRow& c = data.codes.at(i);
    if (c.CodeType.trimmed().isEmpty()) return prefix + QStringLiteral("沒有類別");
    if (c.Code.trimmed().isEmpty()) return prefix + QStringLiteral("沒有代碼");
    // The description is not trimmed: a single blank is a description.
    if (c.Dscp.isEmpty()) return prefix + QStringLiteral("沒有說明");
  }
  // With no rows the two loops above find nothing, and this message comes before the code page
  // tests.
  if (data.params.isEmpty() && data.codes.isEmpty()) return QStringLiteral("沒有輸入資料(參數/代碼)");
  // A text the stores' code page cannot hold would fail every store file one after the other;
  // it is told once, before anything is written.
  for (int i = 0; i < data.params.size(); ++i) {
    const QString bad = NotBig5({data.params.at(i).ID, data.params.at(i).Value});
    if (!bad.isEmpty())
      return QStringLiteral("參數設定第") + QString::number(i + 1) + QStringLiteral("列資料錯誤:") + bad;
  }
  for (int i = 0; i < data.codes.size(); ++i) {
    const XXCodeRow& c = data.codes.at(i);
    const QString bad = NotBig5({c.CodeType, c.Code, c.Dscp, c.Remark});
    if (!bad.isEmpty())
      return QStringLiteral("代碼設定第") + QString::number(i + 1) + QStringLiteral("列資料錯誤,") + bad;
  }
  return {};
}

XXExportResult RunXXExport(const QString& ftpRoot, const QDate& useDate, const QStringList& stores,
                           const XXData& data, const std::function<void(const QString&)>& status) {
  const QDateTime started = QDateTime::currentDateTime();
  XXExportResult result;
  QString error;
  // When the folder cannot be prepared, the function returns before the lock is taken, with
  // folderMissing set and no file written.
  if (!PrepareStoreFileFolder(ftpRoot, result.folder, &error)) {
    SetErr(kFileErrorNumber, error);
    LogError(QStringLiteral("fmZRX0103_cmdExportXXFile_Click"));
    result.folderMissing = true;
    return result;
  }
  // One export at a time into the folder: another one running there is waited for or stops
  // this one, as the user chooses.
  ExportFolderLock lock(result.folder);
  // When the claim is refused, result.error holds the reason and the function returns before any
  // file is removed or written.
  if (!ClaimExportFolder(lock, &result.error, status)) return result;
  // Old files are judged against today's date, not the use date of this export.
  RemoveOutdatedFiles(result.folder, QStringLiteral("XX"), QDate::currentDate());
  // RemoveStaleTempFiles gets the moment this run began, taken before any wait for the lock.
  RemoveStaleTempFiles(result.folder, QStringLiteral("XX"), started);

  Tell(status, QStringLiteral("開始轉出檔案,請稍待..."));
  WriteLog(QStringLiteral("開始轉出分店參數代碼設定檔"));
  for (const QString& store : stores) {
    const QString begin = QStringLiteral("開始轉出") + store + QStringLiteral("的參數代碼設定檔");
    WriteLog(begin);
    Tell(status, begin);
    // The lock is refreshed once per store, just before that store's file is written.
    lock.refresh();
    const QString refused = CheckStoreIDForFileName(store);
    if (!refused.isEmpty()) {
      TellSkippedStore(refused);
      result.skipped << store;
      continue;
    }
    const QString path = result.folder + XXFileName(useDate, store);
    // A failed store is only recorded, and the loop goes on with the next one.
    if (ExportXXFile(path, data)) {
      WriteLog(QStringLiteral("分店XX檔轉出成功: ") + path);
      result.written << path;
    } else {
      WriteLog(QStringLiteral("分店XX檔轉出失敗: ") + path);
      result.failed << path;
    }
  }
  // The work file is written after all stores, even when some failed, so it always holds the rows
  // of this export.
  result.workFileSaved = ExportXXFile(XXWorkFilePath(), data);
  Tell(status, QStringLiteral("分店XX檔作業完成"));
  return result;
}
