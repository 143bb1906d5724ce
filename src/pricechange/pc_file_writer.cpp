/*
 * Builds PC files from the head-office database and writes them into an export folder. PCFileLines
 * gathers every line first: the header, the PriceChange rows of one date, then the menu side items
 * of each set item in the batch. PCFileLine formats each of these rows. GenPCFile chooses the file
 * name, which may ask whether the change is for this store only. It builds the lines before it
 * claims the folder and writes the file. On any failure it sets Err, logs under one tag and
 * returns an empty name.
 */
#include "pricechange/pc_file_writer.h"

#include <QDir>

#include "common/export_folder_lock.h"
#include "common/app_settings.h"
#include "common/dates.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/files.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "common/text_file.h"
#include "db/adodb.h"
#include "db/recordset.h"
#include "distribution/tablecsv.h"
#include "pricechange/line_break_refusal.h"

namespace {

// Set classes whose side items travel with a price change.
bool CarriesSideItems(const QString& itemType) {
  // The type is trimmed and upper-cased first, so " sn" counts as SN.
  const QString t = itemType.trimmed().toUpper();
  return t == QLatin1String("S1") || t == QLatin1String("SN") || t == QLatin1String("MM") ||
         t == QLatin1String("SP");
}

// For a begin date the new prices are aliased to price1 to price3, so PCFileLine reads the same
// column names for both kinds of date. An end date (datee) carries the row's price1 to price3
// instead.
QString PriceChangeSql(const QDate& date, bool begin) {
  return QStringLiteral("select typeno , itemno , itemname , itemtype ,") +
         (begin ? QStringLiteral(" NewPrice1 as price1 , NewPrice2 as price2 , NewPrice3 as price3 ,")
                : QStringLiteral(" price1 , price2 , price3 ,")) +
         QStringLiteral(" kptype , opencode , itemcode , remark , ctrlflag , availtime , imgfile ") +
         QStringLiteral(" from pricechange ") +
         (begin ? QStringLiteral("where dateb = ") : QStringLiteral("where datee = ")) +
         QuotDate(date) + QStringLiteral(" order by typeno , itemno ");
}

// "是" to "是否只設定給本店使用?" on a store installation.
bool ForThisStoreOnly() {
  // Any other application ID gets the name without a store ID and no question.
  if (App().APID.trimmed().toUpper() != QLatin1String("QJ")) return false;
  PromptRequest r;
  r.kind = PromptKind::Sure;
  r.text = QStringLiteral("是否只設定給本店使用?\r\n") + App().StoreID;
  r.title = QString();
  r.askCancel = true;
  r.okCaption = QStringLiteral("是");
  r.cancelCaption = QStringLiteral("否");
  // Only the "是" button gives true; "否" or cancel gives the plain file name.
  return prompts().ask(r).ok;
}

}  // namespace

QString PCFileName(const QDate& date, const QString& storeId) {
  QString name = QStringLiteral("PC") + date.toString(QStringLiteral("yyyyMMdd"));
  // With store ID "A1" the name becomes "PC" + yyyyMMdd + "_A1.txt".
  if (!storeId.isEmpty()) name += QLatin1Char('_') + storeId;
  return name + QStringLiteral(".txt");
}

QString PCFileHeader() {
  return QStringLiteral(
      "TypeNo,ItemNo,ItemName,ItemType,Price1,Price2,Price3,KPtype,OpenCode,ItemCode, Remark, "
      "CtrlFlag, AvailTime, ImgFile");
}

QString PCFileLine(const RecordSet& rs) {
  // n writes a value as a plain number and t as quoted text. The fields below must keep the order
  // of PCFileHeader.
  const auto n = [&rs](const char* name) { return CsvNumber(rs.text(QString::fromLatin1(name))); };
  const auto t = [&rs](const char* name) { return CsvText(rs.text(QString::fromLatin1(name))); };
  return QStringList{n("typeno"),   n("itemno"),   t("itemname"), t("itemtype"), n("price1"),
                     n("price2"),   n("price3"),   t("kptype"),   t("opencode"), t("itemcode"),
                     t("remark"),   t("ctrlflag"), t("availtime"), t("imgfile")}
      .join(QLatin1Char(','));
}

bool PCFileLines(const QDate& date, bool begin, const QList<PCBatchItem>& batch,
                 QStringList& lines) {
  lines.clear();
  Connection* db = HQConnection();
  if (!db) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    return false;
  }
  // The header goes in before the query, so a date without rows still gives a header-only file.
  lines << PCFileHeader();
  RecordSet rs = db->query(PriceChangeSql(date, begin));
  if (!rs.isOpen()) return false;
  for (; !rs.eof(); rs.moveNext()) lines << PCFileLine(rs);
  for (const PCBatchItem& item : batch) {
    // Side items are menu rows with typeno above 10000 whose remark equals the set's name. A set
    // listed twice in the batch adds its side items twice.
    if (Val(item.ItemNo) == 0 || !CarriesSideItems(item.ItemType)) continue;
    RecordSet side = db->query(QStringLiteral("select * from menuitem ") +
                               QStringLiteral(" where typeno > 10000 ") +
                               QStringLiteral("   and remark = ") + QuoteStr(item.ItemName) +
                               QStringLiteral(" order by typeno , itemno"));
    if (!side.isOpen()) return false;
    for (; !side.eof(); side.moveNext()) lines << PCFileLine(side);
  }
  // A non-empty message means some text holds a line break; it becomes a file error.
  const QString broken = LineBreakRefusal(lines);
  if (broken.isEmpty()) return true;
  SetErr(kFileErrorNumber, broken);
  return false;
}

QString GenPCFile(const QString& folder, const QDate& date, bool begin,
                  const QList<PCBatchItem>& batch) {
  // The question is asked before any query, so it comes even when the lines then fail.
  const QString name = PCFileName(date, ForThisStoreOnly() ? App().StoreID : QString());
  QStringList lines;
  // Lines are built before the folder is claimed, so a database error leaves the folder untouched.
  if (!PCFileLines(date, begin, batch, lines)) {
    LogError(QStringLiteral("fmZRX0103_GenPCFile"));
    return {};
  }
  // One export at a time into the folder: another one running there is waited for or stops
  // this one, as the user chooses.
  ExportFolderLock lock(folder);
  // Receives the lock or write failure text, which is then copied into Err.
  QString error;
  if (!ClaimExportFolder(lock, &error)) {
    SetErr(kFileErrorNumber, error);
    LogError(QStringLiteral("fmZRX0103_GenPCFile"));
    return {};
  }
  if (!WriteStoreFile(QDir(folder).filePath(name), lines, &error)) {
    SetErr(kFileErrorNumber, error);
    LogError(QStringLiteral("fmZRX0103_GenPCFile"));
    return {};
  }
  // The name is returned without the folder part.
  return name;
}
