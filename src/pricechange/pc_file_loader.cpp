#include "pricechange/pc_file_loader.h"

#include <QList>
#include <QStringList>

#include "common/err.h"
#include "common/errlog.h"
#include "common/quote.h"
#include "common/text_file.h"
#include "db/adodb.h"
#include "db/file_literal.h"
#include "db/hq_transaction.h"
#include "db/record_writers.h"
#include "pricechange/load_log.h"

namespace {

// Column positions of a PC line.
enum Col {
  kTypeNo, kItemNo, kItemName, kItemType, kPrice1, kPrice2, kPrice3, kKPtype, kOpenCode,
  kItemCode, kRemark, kCtrlFlag, kAvailTime, kImgFile
};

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

// Reads the values of a line into a row; false when the line is not in the file's format.
bool ReadLine(const QString& text, int columns, PCLine& out) {
  QList<FileLiteral> v;
  if (!ParseValueLine(text, v) || v.size() != columns || columns < 13) return false;
  MenuItemRow& r = out.row;
  if (!NumberField(v[kTypeNo], true, r.TypeNo) || !NumberField(v[kItemNo], true, r.ItemNo) ||
      !NumberField(v[kPrice1], false, r.Price1) || !NumberField(v[kPrice2], false, r.Price2) ||
      !NumberField(v[kPrice3], false, r.Price3))
    return false;
  r.ItemName = v[kItemName].plain();
  r.ItemType = v[kItemType].plain();
  r.KPtype = v[kKPtype].plain();
  r.OpenCode = v[kOpenCode].plain();
  r.ItemCode = v[kItemCode].plain();
  r.Remark = v[kRemark].plain();
  r.CtrlFlag = v[kCtrlFlag].plain();
  r.AvailTime = v[kAvailTime].plain();
  out.hasImgFile = v.size() > 13;
  if (out.hasImgFile) r.ImgFile = v[kImgFile].plain();
  return true;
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
      RecordSet rs = db_->query(QStringLiteral("Select RNo FROM MENUTYPE ") +
                                    QStringLiteral(" WHERE TypeNo = ?"),
                                {typeNo});
      if (!rs.isOpen()) return false;
      if (rs.eof()) {
        log_.add(QStringLiteral("變價檔項目類別無法對應, Line:") + n);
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

  int count = 0;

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

bool ProcPCfile(const QString& path, QString* outMsg) {
  LoadLog log;
  const auto refuse = [&](const QString& why) {
    log.add(why);
    if (outMsg) *outMsg = why;
    return false;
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
  PCLoad load(db, log);
  QString failedAt;
  const bool ok = db && RunHQTransaction([&] {
    for (int i = 1; i < lines.size(); ++i) {
      PCLine line;
      line.line = i + 1;
      if (!ReadLine(lines[i], columns, line)) {
        log.add(QStringLiteral("變價檔資料格式錯誤, Line:") + QString::number(line.line));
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
  if (outMsg) *outMsg = QStringLiteral("異動品項數: ") + QString::number(load.count);
  return true;
}
