/*
 * Runs the store-level MenuSS and code maintenance against the head-office connection. HQ() sets
 * Err() when that connection is missing, so each operation can just return false or report a
 * failure. Copying replaces a store's rows inside RunHQTransaction. UpdateMenuSS opens the store's
 * own database from the ID_APSYS template and compares its items' KPtype with the head-office
 * values. AddStoreCode opens and closes each store's connection in turn. Between rows,
 * LetScreenRun processes pending events, so the window keeps painting during long loops.
 */
#include "store/store_maintenance.h"

#include <QApplication>
#include <vector>

#include "common/app_settings.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/logs.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "db/hq_transaction.h"
#include "db/record_writers.h"
#include "db/recordset.h"
#include "store/store_override_rows.h"

namespace {

// Returns null after setting Err(), so callers only need to test the pointer.
Connection* HQ() {
  Connection* c = HQConnection();
  if (!c) SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
  return c;
}

// Lets queued UI events run in the middle of database loops. Any handler those events trigger runs
// at that point.
void LetScreenRun() { QApplication::processEvents(); }

// A plain message of UpdateMenuSS in frmSure.
void Tell(const QString& text) { SureMsg(text, QStringLiteral("N")); }

// The part of the override look-ups of UpdateMenuSS that names one item of the store.
QString ItemWhere(const QString& storeID, const QString& typeNo, const QString& itemName) {
  // typeNo is joined in unquoted as a number; the store ID and item name are quoted.
  return QStringLiteral(" where storeid = ") + QuoteStr(storeID) + QStringLiteral("   and typeno = ") +
         typeNo + QStringLiteral("   and itemname = ") + QuoteStr(itemName);
}

}  // namespace

bool CopyStoreMenuSS(const QString& sourceID, const QString& targetID) {
  std::vector<MenuSSRow> rows;
  // The source rows are read before the transaction starts, so a failed read changes nothing.
  if (!ReadStoreMenuSS(sourceID, rows)) return false;
  return RunHQTransaction([&] {
    Connection* db = HQ();
    if (!db) return false;
    if (db->exec(QStringLiteral("Delete from menuss where storeid = ") + QuoteStr(targetID)) < 0)
      return false;
    for (MenuSSRow row : rows) {
      // The copy does not carry the source's RNo, and it gets the target's StoreID.
      row.RNo.clear();
      row.StoreID = targetID;
      if (!ADD_MENUSS(row, db)) {
        // Err() is saved across WriteLog and restored, so the caller still sees the write failure
        // rather than anything logging left behind.
        const ErrInfo failure = Err();
        WriteLog(QStringLiteral("MenuSS新增失敗，店代號：") + targetID + QStringLiteral(" 類別：") +
                 row.TypeNo + QStringLiteral("-") + row.ItemName);
        Err() = failure;
        return false;
      }
      LetScreenRun();
    }
    return true;
  });
}

bool DeleteStoreMenuSS(const QString& storeID) {
  Connection* db = HQ();
  return db && db->exec(QStringLiteral("Delete from menuss where storeid = ") + QuoteStr(storeID)) >= 0;
}

QString StoreTemplateConnStr(const QString& adocntstr, const QString& dbName,
                             const QString& password, const QString& dbKind) {
  QString c = adocntstr;
  c.replace(QStringLiteral("[DBNAME]"), dbName);
  // For example, the template "Server=h;Database=[DBNAME]" with dbName "S3", password "pw" and a
  // non-PG kind gives "Server=h;Database=S3;password=pw;".
  if (dbKind == QLatin1String("PG_SQL")) {
    if (!c.contains(QLatin1String("PWD"))) c += QStringLiteral(";PWD=") + password + QStringLiteral(";");
  } else if (!c.contains(QLatin1String("password"))) {
    c += QStringLiteral(";password=") + password + QStringLiteral(";");
  }
  return c;
}

QString StoreTemplatePassword(const QString& dbpwd) {
  return dbpwd.isEmpty() ? DefaultStoreDbPassword() : Encrypt(dbpwd, ConnSettingsName);
}

RepairResult UpdateMenuSS(const QString& storeID, int* unwritten) {
  // Set to zero first, so every early return reports no unwritten overrides.
  if (unwritten) *unwritten = 0;
  Connection* hq = HQ();
  if (!hq) return RepairResult::Failed;
  RecordSet store = hq->query(QStringLiteral(" select * from store where storeid = ") + QuoteStr(storeID));
  if (!store.isOpen()) return RepairResult::Failed;
  if (store.eof()) {
    Tell(QStringLiteral("沒有分店設定資料:") + storeID);
    return RepairResult::Stopped;
  }
  // The store's CompNo is used as its database name in the template.
  const QString dbName = store.text(QStringLiteral("CompNo"));
  if (dbName.trimmed().isEmpty()) {
    Tell(QStringLiteral("沒有該分店的資料庫名稱 :") + storeID);
    return RepairResult::Stopped;
  }
  RecordSet apsys = hq->query(QStringLiteral("select * from id_apsys where apid = 'QJ' "));
  if (!apsys.isOpen()) return RepairResult::Failed;
  if (apsys.eof()) {
    Tell(QStringLiteral("未設定分店連線資訊(ID_APSYS)"));
    return RepairResult::Stopped;
  }
  const QString templ = apsys.text(QStringLiteral("adocntstr"));
  if (templ.trimmed().isEmpty()) {
    Tell(QStringLiteral("分店連線資訊(ID_APSYS)是空值"));
    return RepairResult::Stopped;
  }
  const QString password = StoreTemplatePassword(apsys.text(QStringLiteral("DBPWD")));
  const QString connStr = StoreTemplateConnStr(templ, dbName, password, App().DBKind);

  // The store connection closes when storeDb goes out of scope, on every return path.
  std::unique_ptr<Connection> storeDb = ConnectADO(connStr);
  if (!storeDb) {
    // The password never reaches the log or the screen.
    const QString text = QStringLiteral("無法連線到分店資料庫:") + MaskPassword(connStr);
    WriteLog(text);
    Tell(text);
    return RepairResult::Stopped;
  }
  RecordSet items =
      storeDb->query(QStringLiteral("select * from menuitem") + QStringLiteral(" order by typeno , itemno "));
  if (!items.isOpen()) return RepairResult::Failed;
  if (items.eof()) {
    Tell(storeID + QStringLiteral("的分店資料庫中沒有menu資料"));
    return RepairResult::Stopped;
  }

  int count = 0;
  int failures = 0;
  for (; !items.eof(); items.moveNext()) {
    const QString name = items.text(QStringLiteral("ItemName"));
    // The TypeNo is normalized to the same form that the MenuSS and MenuItem look-ups compare
    // against.
    const QString typeNo = NumText(Val(items.text(QStringLiteral("TypeNo"))));
    const QString kp = items.text(QStringLiteral("KPtype"));
    RecordSet ss = hq->query(QStringLiteral("select * from MenuSS ") + ItemWhere(storeID, typeNo, name));
    if (!ss.isOpen()) return RepairResult::Failed;
    if (!ss.eof()) {
      const QString old = ss.text(QStringLiteral("KPtype"));
      // Only a changed KPtype is written and counted, so running the repair twice adds nothing the
      // second time.
      if (old != kp) {
        if (hq->exec(QStringLiteral(" update menuss set kptype =  ") + QuoteStr(kp) +
                     ItemWhere(storeID, typeNo, name)) < 0)
          return RepairResult::Failed;
        WriteLog(QStringLiteral(" 變更分店特殊設定的廚別:") + name + QStringLiteral("|") + typeNo +
                 QStringLiteral("|(") + old + QStringLiteral("->") + kp + QStringLiteral(")"));
        ++count;
      }
    } else {
      RecordSet hqItem = hq->query(QStringLiteral("select * from MenuItem ") +
                                   QStringLiteral(" where typeno = ") + typeNo +
                                   QStringLiteral("   and itemname = ") + QuoteStr(name));
      if (!hqItem.isOpen()) return RepairResult::Failed;
      // When the head office has no item by that type and name, or its KPtype already matches, no
      // override is added.
      if (!hqItem.eof() && hqItem.text(QStringLiteral("KPtype")) != kp) {
        MenuSSRow row;
        row.StoreID = storeID;
        row.TypeNo = typeNo;
        row.ItemName = name;
        row.KPtype = kp;
        row.ItemNo = items.text(QStringLiteral("ItemNo"));
        row.Price1 = items.text(QStringLiteral("Price1"));
        row.Price2 = items.text(QStringLiteral("Price2"));
        row.Price3 = items.text(QStringLiteral("Price3"));
        row.AvailTime = items.text(QStringLiteral("AvailTime"));
        row.CtrlFlag = items.text(QStringLiteral("CtrlFlag"));
        row.ImgFile = items.text(QStringLiteral("ImgFile"));
        row.Remark = items.text(QStringLiteral("Remark"));
        if (ADD_MENUSS(row, hq)) {
          WriteLog(QStringLiteral("新增分店特殊設定:") + name + QStringLiteral("|") + typeNo);
          ++count;
        } else {
          WriteLog(QStringLiteral("無法新增分店特殊設定:") + name + QStringLiteral("|") + typeNo);
          ++failures;
        }
      }
    }
    LetScreenRun();
  }
  WriteLog(QStringLiteral("共變更/新增分店特殊MENU共") + QString::number(count) + QStringLiteral("筆"));
  if (unwritten) *unwritten = failures;
  // For example, two failed inserts give Incomplete with *unwritten = 2, even if other changes
  // were written.
  return failures ? RepairResult::Incomplete : RepairResult::Completed;
}

StoreCodeResult AddStoreCode(const QStringList& storeIDs, const QString& codeType,
                             const QString& code, const QString& dscp, const QString& progID) {
  StoreCodeResult result;
  const auto passOver = [&result](const QString& storeID, const QString& why) {
    result.notWritten << storeID + QStringLiteral(": ") + why;
  };
  // The connection is fetched once; without it, every store is passed over with the reason
  // 總部資料庫未連線.
  Connection* hq = HQ();
  for (const QString& storeID : storeIDs) {
    if (!hq) {
      passOver(storeID, QStringLiteral("總部資料庫未連線"));
      continue;
    }
    RecordSet store = hq->query(QStringLiteral("Select CompNo From Store  Where StoreID = ") +
                                QuoteStr(storeID));
    if (!store.isOpen()) {
      LogErrorQuiet(QStringLiteral("fmZRX0103_cmdAddNewCode_Click"));
      passOver(storeID, QStringLiteral("無法讀取分店資料"));
      continue;
    }
    if (store.eof()) {
      passOver(storeID, QStringLiteral("沒有分店設定資料"));
      continue;
    }
    if (store.text(0).trimmed().isEmpty()) {
      passOver(storeID, QStringLiteral("沒有該分店的資料庫名稱"));
      continue;
    }
    QString failText;
    // The store's database name (CompNo) is passed to the connect call. The connection it opens is
    // the one StoreConnection() returns below.
    if (!fdZRX_ConnetStoreDB(storeID, failText, store.text(0))) {
      passOver(storeID, QStringLiteral("無法連線到分店資料庫") +
                            (failText.isEmpty() ? QString()
                                                : QStringLiteral("(") + failText + QStringLiteral(")")));
      continue;
    }
    CodeRow row;
    row.CodeType = codeType;
    row.Code = code;
    row.Dscp = dscp;
    const bool ok = ADD_xxCODE(row, StoreConnection());
    // Closed right after the write, whether it succeeded or not, so each store's write uses its
    // own connection.
    CloseStoreConnection();
    if (ok) {
      result.written << storeID;
    } else {
      const QString text = QStringLiteral("新增代碼失敗:店代號-") + storeID +
                           QStringLiteral(" 代碼類別:") + codeType + QStringLiteral(" 代碼:") + code;
      SureMsg(text, QStringLiteral("N"));
      WriteAPLog(progID, QStringLiteral("新增各店代碼"), text, dscp);
      passOver(storeID, QStringLiteral("新增代碼失敗"));
    }
    LetScreenRun();
  }
  return result;
}

bool DeleteUnusedSideItems(bool* anySide) {
  if (anySide) *anySide = false;
  Connection* db = HQ();
  if (!db) return false;
  RecordSet rs = db->query(QStringLiteral("Select distinct remark from menuitem ") +
                           QStringLiteral(" where typeno > 10000 "));
  if (!rs.isOpen()) return false;
  // Read first: the loop deletes from the table being listed.
  QStringList remarks;
  for (; !rs.eof(); rs.moveNext()) remarks << rs.text(0);
  // Reports whether any side item existed before anything is deleted.
  if (anySide) *anySide = !remarks.isEmpty();
  for (const QString& remark : remarks) {
    RecordSet set = db->query(QStringLiteral("select * from menuitem ") +
                              QStringLiteral(" where typeno < 10000 ") +
                              QStringLiteral("  and itemname = ") + QuoteStr(remark));
    if (!set.isOpen()) return false;
    // All side items with this remark are deleted only when no ordinary item carries that name.
    // For example, side items with Remark "Set A" go when no item below 10000 is named "Set A". A
    // category numbered exactly 10000 falls in neither query.
    if (set.eof() && db->exec(QStringLiteral("delete from menuitem ") +
                              QStringLiteral(" where typeno > 10000 ") +
                              QStringLiteral("   and remark =  ") + QuoteStr(remark)) < 0)
      return false;
    LetScreenRun();
  }
  return true;
}
