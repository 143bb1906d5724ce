#pragma once
// The XX files: parameter values (rows of a store's xxPARAM) and code rows (rows of its
// xxCODE) sent to the stores as "XX" + YYYYMMDD + "_" + store ID + ".txt" in the StoreSS
// folder, and the work file XXFileTmp.txt in the work folder (the program folder), which has
// the same format and keeps the rows of the last export. Plain functions shared by the tab
// "轉出分店XX檔" and the command line.
//
// File layout (code page 950, CR LF):
//   "  參數檔設定(識別碼,參數代號,設定值)"
//   44 "="
//   "PARAM," + ID + "," + value                          (one line per parameter row)
//   ""
//   "  代碼檔設定(識別碼,代碼類別,代碼,說明,備註)"
//   44 "="
//   "CODE," + type + "," + code + "," + description + "," + remark   (one line per code row)
// ID, value, type and code are written trimmed, description and remark as they are; values
// are neither quoted nor escaped (the stores' POS reads them that way), so a comma inside a
// value ends it when the file is read back.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct XXParamRow {
  QString ID;
  QString Value;
};

struct XXCodeRow {
  QString CodeType;
  QString Code;
  QString Dscp;
  QString Remark;
};

struct XXData {
  QList<XXParamRow> params;
  QList<XXCodeRow> codes;
};

// "XX" + the date as YYYYMMDD + "_" + store ID + ".txt".
QString XXFileName(const QDate& useDate, const QString& storeId);
// The name of the work file in the work folder (the program folder, app/data_home).
QString XXWorkFilePath();

// The lines of an XX file for the rows.
QStringList XXFileLines(const XXData& data);
// Writes the rows to path (complete files only: a file is renamed into place when fully
// written). A failure (a folder that cannot be written, a text code page 950 cannot hold) is
// logged as "fmZRX0103_ExportXXFile" and gives false; an older file of that name stays.
bool ExportXXFile(const QString& path, const XXData& data);

// Reading rule: a line is split at ","; lines of fewer than two parts are skipped; the first
// part, upper-cased, is the kind: PARAM takes (ID, value), CODE (type, code, description,
// remark); parts beyond those are ignored, other kinds are ignored. A PARAM line of fewer
// than 3 parts or a CODE line of fewer than 5 is written to the run log as
// "行號" + line number (from 1) + "格式錯誤:" + the line, and skipped.
// Appends the rows of the lines to data.
void ParseXXLines(const QStringList& lines, XXData& data);
// Appends the rows of the file to data. False when the file does not exist (nothing logged)
// or cannot be read (logged as "ReadXXFile2FG:資料行數:0").
bool ReadXXFile(const QString& path, XXData& data);

// The checks of the rows before an export, in this order: parameter rows top to bottom
// (empty trimmed ID: "參數設定第" + n + "列資料錯誤"; ID OPDATE in any case: the same +
// ":不能設OPDATE"), code rows top to bottom ("代碼設定第" + n + "列資料錯誤," + "沒有類別" /
// "沒有代碼" for an empty trimmed type / code, "沒有說明" for an empty description), then
// "沒有輸入資料(參數/代碼)" when there are no rows at all; last, a text that code page 950
// cannot hold: the row's prefix ("參數設定第" + n + "列資料錯誤:" or "代碼設定第" + n +
// "列資料錯誤,") + "字元「" + character + "」無法轉成Big5". Rows count from 1.
// "" when the rows may be exported.
QString CheckXXData(const XXData& data);

struct XXExportResult {
  QString folder;         // the StoreSS folder the files went to
  QStringList written;    // paths of the store files written
  QStringList failed;     // paths of the store files that could not be written
  QStringList skipped;    // IDs of the stores whose ID cannot stand in a file name (no file)
  bool workFileSaved = false;
  bool folderMissing = false;  // the StoreSS folder could not be created: nothing written
  QString error;  // set when another export into the folder stopped this one: nothing written
};

// The export after its checks (dates, FTP root, CheckXXData): creates the StoreSS folder below
// ftpRoot, removes XX files dated before today from it, writes one file per store (run-log
// lines "開始轉出分店參數代碼設定檔", "開始轉出" + store + "的參數代碼設定檔",
// "分店XX檔轉出成功: " / "分店XX檔轉出失敗: " + path), then the work file XXFileTmp.txt. A
// store whose ID cannot stand in a file name (CheckStoreIDForFileName) is skipped with its
// message.
// status receives "開始轉出檔案,請稍待...", "開始轉出" + store + "的參數代碼設定檔" for each
// store and "分店XX檔作業完成" at the end; it may be empty.
XXExportResult RunXXExport(const QString& ftpRoot, const QDate& useDate, const QStringList& stores,
                           const XXData& data,
                           const std::function<void(const QString&)>& status = {});
