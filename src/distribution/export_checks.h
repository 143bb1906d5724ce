#pragma once
// The checks the store file exports (SS and XX files) make before anything is written, and the
// preparation of their target folder. Each check returns the message to show, "" when fine.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// "未建立分店" when the store list has no stores (shown in the status line).
QString CheckStoreCount(int storeCount);
// "請輸入生效日期" when useDate is null or invalid (an empty or unreadable date box);
// "生效日期不可以小於今天" when it is earlier than today; today itself is accepted.
QString CheckUseDate(const QDate& useDate, const QDate& today);
// "請輸入FTP根目錄的位置" when the trimmed folder text is empty, "FTP根目錄不存在" when it is
// not an existing folder.
QString CheckFTPRoot(const QString& ftpRoot);

// "" when a store ID can stand in the name of a store file ("SS" or "XX" + date + "_" + ID +
// ".txt") inside the target folder. An ID holding a path separator, "..", a control character
// or a character Windows refuses in file names (< > : " | ? *) would put the file elsewhere or
// nowhere: the message "分店代號「" + ID + "」含有不能用在檔名的字元, 此分店不轉出".
QString CheckStoreIDForFileName(const QString& storeID);
// A store skipped for its ID: the message in frmSure (single button) and in the run log; the
// export goes on with the next store.
void TellSkippedStore(const QString& message);

// The target folder of the store files: the trimmed FTP root with a trailing separator, plus
// "StoreSS" and a separator. Created when it does not exist; false with *error when it
// cannot be created.
QString StoreFileFolder(const QString& ftpRoot);
bool PrepareStoreFileFolder(const QString& ftpRoot, QString& folder, QString* error = nullptr);

// True when name has the form of the store files the exports write: prefix ("SS" or "XX"),
// an eight-digit valid date YYYYMMDD, "_", a store ID (1 to 12 characters that
// CheckStoreIDForFileName accepts) and ".txt", exactly in that case. *date gets the date.
bool IsStoreFileName(const QString& name, const QString& prefix, QDate* date = nullptr);
// Deletes the outdated store files of the folder: every file whose name has the store-file form
// of prefix (IsStoreFileName) and whose date is before today. Files dated today or later stay,
// and so does every other file, whatever its name sorts like. Returns the names deleted.
QStringList RemoveOutdatedFiles(const QString& folder, const QString& prefix, const QDate& today);
// Deletes the temporary files that runs killed while writing left in the folder: only the
// store-file writer's temporary names (common/store_file_temp) of prefix's store files, and only
// those last written before `exportStart`, the start of the export now running. Returns the
// names deleted.
QStringList RemoveStaleTempFiles(const QString& folder, const QString& prefix,
                                 const QDateTime& exportStart);
