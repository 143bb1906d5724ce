#include "pricechange/pc_file_loader.h"

#include <QList>
#include <QStringList>

#include "common/err.h"
#include "common/errlog.h"
#include "common/quote.h"
#include "common/text_file.h"
#include "db/adodb.h"
#include "db/column_fit.h"
#include "db/file_literal.h"
#include "db/hq_transaction.h"
#include "db/record_writers.h"
#include "db/row_lock.h"
#include "pricechange/load_log.h"

namespace {

// Column positions of a PC line.
enum Col {
  kTypeNo, kItemNo, kItemName, kItemType, kPrice1, kPrice2, kPrice3, kKPtype, kOpenCode,
  kItemCode, kRemark, kCtrlFlag, kAvailTime, kImgFile
};

// The MENUITEM column each value goes into, by position.
const QStringList& PCColumns() {
  static const QStringList columns{
      QStringLiteral("TypeNo"),   QStringLiteral("ItemNo"),   QStringLiteral("ItemName"),
      QStringLiteral("ItemType"), QStringLiteral("Price1"),   QStringLiteral("Price2"),
      QStringLiteral("Price3"),   QStringLiteral("KPtype"),   QStringLiteral("OpenCode"),
      QStringLiteral("ItemCode"), QStringLiteral("Remark"),   QStringLiteral("CtrlFlag"),
      QStringLiteral("AvailTime"), QStringLiteral("ImgFile")};
  return columns;
}

// A number field: a bare number, or a quoted plain number; empty counts as 0. The plain
// decimal text in out; false when the value is not a number (or, for whole, not a whole one).
bool NumberField(const FileLiteral& v, bool whole, QString& out) {
  QString text = v.plain().trimmed();
  if (v.kind == LiteralKind::Date) return false;
  if (text.isEmpty()) text = QStringLiteral("0");
  FileLiteral n;
  if (!ParseFileLiteral(text, n) || n.kind != LiteralKind::Number) return false;
  const double d = Val(text);
  if (whole && d != double(qint64(d))) return false;
  out = NumText(d);
  return true;
}

// One usable line of the file.
struct PCLine {
  int line = 0;
  MenuItemRow row;
  bool hasImgFile = false;
};

// Reads the values of a line into a row, each checked against its MENUITEM column (decls, one
// per PC column). "" when the line can be used, otherwise what is wrong with it.
QString ReadLine(const QString& text, int columns, const QList<ColumnDecl>& decls, PCLine& out) {
  QList<FileLiteral> v;
  QString why;
  if (!ParseValueLine(text, v, &why)) return why;
  if (v.size() != columns)
    return QStringLiteral("有 %1 個值, 第一行有 %2 個欄位").arg(v.size()).arg(columns);
  if (columns < 13) return QStringLiteral("第一行只有 %1 個欄位").arg(columns);
  MenuItemRow& r = out.row;
  QString* const numbers[] = {&r.TypeNo, &r.ItemNo, nullptr, nullptr, &r.Price1, &r.Price2, &r.Price3};
  QString* const texts[] = {nullptr,     nullptr,     &r.ItemName, &r.ItemType, nullptr,
                            nullptr,     nullptr,     &r.KPtype,   &r.OpenCode, &r.ItemCode,
                            &r.Remark,   &r.CtrlFlag, &r.AvailTime, &r.ImgFile};
  out.hasImgFile = v.size() > 13;
  for (int c = 0; c < qMin(int(v.size()), 14); ++c) {
    FileLiteral value;
    if (c < 7 && numbers[c]) {
      const bool whole = c == kTypeNo || c == kItemNo;
      if (!NumberField(v[c], whole, *numbers[c]))
        return PCColumns()[c] + (whole ? QStringLiteral(" 不是整數: ") : QStringLiteral(" 不是數字: ")) +
               v[c].plain();
      value.kind = LiteralKind::Number;
      value.text = *numbers[c];
    } else {
      *texts[c] = v[c].plain();
      value.kind = LiteralKind::Text;
      value.text = TrimBlanks(*texts[c]);  // as the record writers store it
    }
    const QString misfit = ColumnMisfit(value, decls[c]);
    if (!misfit.isEmpty()) return misfit;
  }
  if (TrimBlanks(r.ItemName).isEmpty()) return QStringLiteral("ItemName 空白");
  return {};
}

class PCLoad {
 public:
  PCLoad(Connection* db, LoadLog& log) : db_(db), log_(log) {}

  // Applies one line; false after a database error (the load is then rolled back).
  bool apply(const PCLine& in) {
    MenuItemRow row = in.row;
    const QString n = QString::number(in.line);
    const QVariant typeNo = row.TypeNo;
    const QVariant name = TrimBlanks(row.ItemName);
    if (Val(row.TypeNo) < 10000) {
      // The category's row stays locked until the load ends: a colleague's renumbering or
      // deletion of it, or an item inserted into it, waits for the load (or the load for it).
      const long long category =
          LockRows(db_, QStringLiteral("MENUTYPE"), QStringLiteral("TypeNo = ?"), {typeNo});
      if (category < 0) return false;
      if (category == 0) {
        skip(QStringLiteral("變價檔項目類別無法對應, Line:") + n + QStringLiteral(": 類別 ") + row.TypeNo);
        return true;
      }
    }
    const QString type = row.ItemType.trimmed().toUpper();
    if (type == QLatin1String("S1") || type == QLatin1String("SN")) {
      // The set's contents follow in the file.
      if (db_->exec(QStringLiteral("delete from menuitem ") + QStringLiteral(" where typeno > 10000 ") +
                        QStringLiteral("   and remark = ?"),
                    {name}) < 0)
        return false;
    }
    if (Val(row.ItemNo) == 0 && Val(row.TypeNo) < 10000) {
      if (db_->exec(QStringLiteral("Delete FROM MENUITEM ") + QStringLiteral(" WHERE TypeNo = ?") +
                        QStringLiteral("   AND ItemName = ?"),
                    {typeNo, name}) < 0)
        return false;
      log_.add(QStringLiteral("刪除項目:") + row.ItemName + QStringLiteral(", 類別代號:") + row.TypeNo);
      return true;
    }
    RecordSet found = db_->query(QStringLiteral("Select RNo, ItemNo, ImgFile FROM MENUITEM ") +
                                     QStringLiteral(" WHERE TypeNo = ?") +
                                     QStringLiteral("   AND ItemName = ?"),
                                 {typeNo, name});
    if (!found.isOpen()) return false;
    if (!found.eof()) {
      row.RNo = found.text(0);
      // Numbers below 900 leave the item where it stands; 900 and above (hidden) move it.
      if (Val(row.ItemNo) < 900) row.ItemNo = found.text(1);
      // A file without the colour column says nothing about the item's colour.
      if (!in.hasImgFile) row.ImgFile = found.text(2);
      if (!UPD_MENUITEM_Bound(row, db_)) {
        log_.add(QStringLiteral("變價檔資料無法更新, Line:") + n);
        return false;
      }
    } else {
      if (!freeItemNo(row)) return false;
      if (!ADD_MENUITEM_Bound(row, db_)) {
        log_.add(QStringLiteral("變價檔資料無法新增, Line:") + n);
        return false;
      }
    }
    ++count;
    log_.add(QStringLiteral("變價項目:") + row.ItemName + QStringLiteral(", 類別代號:") + row.TypeNo);
    return true;
  }

  // A line that cannot be used: logged and listed.
  void skip(const QString& why) {
    log_.add(why);
    skipped << why;
  }

  int count = 0;
  QStringList skipped;

 private:
  // A new item whose number is taken in its category gets the highest number below 900 + 1.
  bool freeItemNo(MenuItemRow& row) {
    RecordSet taken = db_->query(QStringLiteral("Select RNo FROM MENUITEM ") +
                                     QStringLiteral(" WHERE TypeNo = ?") +
                                     QStringLiteral("   AND ItemNo = ?"),
                                 {row.TypeNo, row.ItemNo});
    if (!taken.isOpen()) return false;
    if (taken.eof()) return true;
    RecordSet max = db_->query(QStringLiteral("Select Max(ItemNo) as MaxNo FROM MENUITEM") +
                                   QStringLiteral(" WHERE TypeNo = ?") +
                                   QStringLiteral("   And ItemNo < 900 "),
                               {row.TypeNo});
    if (!max.isOpen()) return false;
    row.ItemNo = NumText((max.eof() ? 0 : max.number(0)) + 1);
    return true;
  }

  Connection* db_;
  LoadLog& log_;
};

}  // namespace

QString PCLoadFailureText(const QString& path) {
  return QStringLiteral("變價檔處理錯誤") + QStringLiteral("\r\n") +
         QStringLiteral("請與系統服務人員聯絡.") + QStringLiteral("\r\n") +
         QStringLiteral("變價檔名: ") + path + QStringLiteral("\r\n") +
         QStringLiteral("檔案內容均未載入");
}

PriceFileLoad LoadPCFile(const QString& path) {
  LoadLog log;
  PriceFileLoad result;
  const auto refuse = [&](const QString& why) {
    log.add(why);
    result.failure = why;
    return result;
  };
  log.add(QStringLiteral("處理變價檔:") + path);
  QStringList lines;
  QString error;
  if (!ReadStoreFileChecked(path, lines, &error)) return refuse(error);
  const QStringList head = lines.isEmpty() ? QStringList() : lines[0].split(QLatin1Char(','));
  if (head.size() < 3 || head[0] != QLatin1String("TypeNo") || head[1] != QLatin1String("ItemNo") ||
      head[2] != QLatin1String("ItemName"))
    return refuse(QStringLiteral("變價檔第一行欄位名稱錯誤"));
  const int columns = int(head.size());

  Connection* db = HQConnection();
  QList<ColumnDecl> decls;
  if (db) {
    QList<ColumnDecl> table;
    if (!TableColumnDecls(db, QStringLiteral("MENUITEM"), table)) {
      LogError(QStringLiteral("ProcPCfile"));
      return refuse(QStringLiteral("變價檔載入失敗, 檔案內容均未載入: ") + Err().Description);
    }
    for (const QString& name : PCColumns()) {
      decls << FindColumnDecl(table, name);
      decls.last().name = name;
    }
  }
  PCLoad load(db, log);
  QString failedAt;
  const bool ok = db && RunHQTransaction([&] {
    load.count = 0;
    load.skipped.clear();
    for (int i = 1; i < lines.size(); ++i) {
      PCLine line;
      line.line = i + 1;
      const QString why = ReadLine(lines[i], columns, decls, line);
      if (!why.isEmpty()) {
        load.skip(QStringLiteral("變價檔資料格式錯誤, Line:") + QString::number(line.line) +
                  QStringLiteral(": ") + why);
        continue;
      }
      if (!load.apply(line)) {
        failedAt = QString::number(line.line);
        return false;
      }
    }
    return true;
  });
  if (!ok) {
    if (!db) SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    const QString why = Err().Description;
    LogError(QStringLiteral("ProcPCfile"));
    return refuse(QStringLiteral("變價檔載入失敗") +
                  (failedAt.isEmpty() ? QString() : QStringLiteral(", Line:") + failedAt) +
                  QStringLiteral(", 檔案內容均未載入: ") + why);
  }
  result.loaded = true;
  result.summary = QStringLiteral("異動品項數: ") + QString::number(load.count);
  result.skipped = load.skipped;
  return result;
}

bool ProcPCfile(const QString& path, QString* outMsg) {
  const PriceFileLoad load = LoadPCFile(path);
  if (outMsg) *outMsg = load.loaded ? load.summary : load.failure;
  return load.loaded;
}
