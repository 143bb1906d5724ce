#include "distribution/menu_merge.h"

#include <QDir>
#include <algorithm>
#include <QFile>

#include "common/err.h"
#include "common/errlog.h"
#include "common/files.h"
#include "common/text_file.h"
#include "db/adodb.h"
#include "db/column_fit.h"
#include "db/connection.h"
#include "db/hq_transaction.h"
#include "db/recordset.h"
#include "db/row_lock.h"
#include "distribution/menu_merge_file.h"

namespace {

enum class MenuTable { Type, Item, Note };
enum class RowDecision { Insert, Skip, Refuse };

struct MergeTable {
  MenuTable kind;
  QString name;  // the table the file goes into
  QStringList required;
  QString nameColumn;  // the column compared with the database (upper case)
  QString routine;     // the name errors are logged under
};

const MergeTable& MergeTableOf(MenuTable kind) {
  static const MergeTable tables[] = {
      {MenuTable::Type, QStringLiteral("MenuType"), {QStringLiteral("TYPENO"), QStringLiteral("TYPENAME")},
       QStringLiteral("TYPENAME"), QStringLiteral("fmZRX0103_AddMenuTypeFile")},
      {MenuTable::Item, QStringLiteral("MenuItem"),
       {QStringLiteral("TYPENO"), QStringLiteral("ITEMNO"), QStringLiteral("ITEMNAME")},
       QStringLiteral("ITEMNAME"), QStringLiteral("fmZRX0103_AddMenuItemFile")},
      {MenuTable::Note, QStringLiteral("MenuNote"),
       {QStringLiteral("TYPENO"), QStringLiteral("LISTNO"), QStringLiteral("ITEMNOTE")},
       QStringLiteral("ITEMNOTE"), QStringLiteral("fmZRX0103_AddMenuNoteFile")},
  };
  return tables[int(kind)];
}

// The rows of one checked file, decided and inserted on db inside the file's transaction.
class RowLoader {
 public:
  RowLoader(Connection* db, const MenuMergeFile& file, const MergeTable& table, MenuMergeRun& run,
            const QList<ColumnDecl>& decls)
      : db_(db), file_(file), table_(table), run_(run),
        typeNo_(file.indexOf(QStringLiteral("TYPENO"))),
        name_(file.indexOf(table.nameColumn)),
        itemNo_(file.indexOf(QStringLiteral("ITEMNO"))) {
    for (int c = 0; c < file.columns.size(); ++c) {
      decls_ << FindColumnDecl(decls, file.columns[c]);
      decls_.last().name = file.header[c];  // messages name the column as the file does
    }
  }

  // Why a line cannot be merged whatever the database holds ("" when it can be): it cannot be
  // read, a value does not fit its column, its category number is not a whole number or its
  // name is empty. values and typeNo receive what it holds.
  QString check(const QString& line, QList<FileLiteral>& values, qlonglong& typeNo) const {
    QString why;
    if (!ParseValueLine(line, values, &why)) return QStringLiteral("資料格式錯誤: ") + why;
    if (values.size() != file_.header.size())
      return QStringLiteral("資料有 %1 個值, 標題行有 %2 個欄位")
          .arg(values.size())
          .arg(file_.header.size());
    for (int c = 0; c < values.size(); ++c) {
      if (file_.columns[c].isEmpty()) continue;  // RNO: never written
      const QString misfit = ColumnMisfit(values[c], decls_[c]);
      if (!misfit.isEmpty()) return misfit;
    }
    if (!MenuMergeWholeNumber(values[typeNo_], typeNo))
      return QStringLiteral("類別編號錯誤: ") + values[typeNo_].plain();
    if (values[name_].plain().trimmed().isEmpty())
      return file_.header[name_] + QStringLiteral(" 空白");
    return {};
  }

  // Decides a readable row of category typeNo; false after a database error. *why receives
  // the reason of a refusal.
  bool decide(const QList<FileLiteral>& values, qlonglong typeNo, RowDecision& decision,
              QString& why) {
    const QVariantList key{typeNo, values[name_].bindValue()};
    const QString number = QString::number(typeNo);
    bool found = false;
    decision = RowDecision::Refuse;
    if (table_.kind == MenuTable::Type) {
      if (!Finds(QStringLiteral("select * from menutype ") + QStringLiteral(" where typeno = ?") +
                     QStringLiteral("   and typename = ?"),
                 key, found))
        return false;
      if (found) {
        decision = RowDecision::Skip;
        return true;
      }
      // Any other row of the number is a clash, one with an empty name too.
      if (!Finds(QStringLiteral("select * from menutype ") + QStringLiteral(" where typeno = ?"),
                 {typeNo}, found))
        return false;
      if (found) {
        run_.conflicts.insert(typeNo);
        why = QStringLiteral("類別編號 ") + number + QStringLiteral(" 在總部MENU中是另一個類別名稱");
        return true;
      }
      decision = RowDecision::Insert;
      return true;
    }
    if (run_.typesRefused) {
      why = QStringLiteral("類別檔未合併");
      return true;
    }
    if (run_.conflicts.contains(typeNo)) {
      why = QStringLiteral("類別 ") + number + QStringLiteral(" 與總部MENU的類別名稱不同,未合併");
      return true;
    }
    // Items below 9999 and notes below 999 belong to a category row (the clean-up before an
    // SS export deletes them without one); side items and automatic notes have none.
    const qlonglong categoryRange = table_.kind == MenuTable::Item ? 9999 : 999;
    if (typeNo < categoryRange) {
      // The category's row stays locked until the file is merged: a colleague's renumbering
      // or deletion of it waits for the merge (or the merge for it).
      const long long locked =
          LockRows(db_, QStringLiteral("menutype"), QStringLiteral("typeno = ?"), {typeNo});
      if (locked < 0) return false;
      found = locked > 0;
      if (!found) {
        why = QStringLiteral("類別 ") + number + QStringLiteral(" 不在總部MENU中");
        return true;
      }
    }
    if (table_.kind == MenuTable::Item) {
      if (!Finds(QStringLiteral("select * from MenuItem ") + QStringLiteral(" where typeno = ?") +
                     QStringLiteral("   and itemName = ?"),
                 key, found))
        return false;
      if (found) why = QStringLiteral("類別 ") + number + QStringLiteral(" 已有品項 ") + values[name_].plain();
    } else {
      if (!Finds(QStringLiteral("select * from MenuNote ") + QStringLiteral(" where typeno = ?") +
                     QStringLiteral("   and itemnote = ?"),
                 key, found))
        return false;
      if (found) why = QStringLiteral("類別 ") + number + QStringLiteral(" 已有口味 ") + values[name_].plain();
    }
    decision = found ? RowDecision::Refuse : RowDecision::Insert;
    return true;
  }

  // Inserts the row (RNO left out; an item number below 900 replaced by the next free visible
  // number of the category); false after a database error.
  bool insert(QList<FileLiteral> values, qlonglong typeNo) {
    if (table_.kind == MenuTable::Item && !KeepsItemNo(values[itemNo_])) {
      RecordSet rs = db_->query(QStringLiteral("select max(itemno) + 1 as maxNo from menuitem ") +
                                    QStringLiteral(" where typeno = ?") +
                                    QStringLiteral("   and itemno < 900 "),
                                {typeNo});
      if (!rs.isOpen()) return false;
      const QString next = rs.eof() ? QString() : rs.text(0);
      values[itemNo_].kind = LiteralKind::Number;
      values[itemNo_].text = next.isEmpty() ? QStringLiteral("1") : next;
    }
    QStringList names, marks;
    QVariantList bound;
    for (int c = 0; c < file_.columns.size(); ++c) {
      if (file_.columns[c].isEmpty()) continue;  // RNO: the database numbers its rows
      names << file_.columns[c];
      marks << QStringLiteral("?");
      bound << values[c].bindValue();
    }
    return db_->exec(QStringLiteral("INSERT INTO ") + table_.name + QStringLiteral(" ( ") +
                         names.join(QLatin1Char(',')) + QStringLiteral(" ) ") +
                         QStringLiteral(" Values ( ") + marks.join(QLatin1Char(',')) +
                         QStringLiteral(" ) "),
                     bound) >= 0;
  }

 private:
  bool Finds(const QString& sql, const QVariantList& params, bool& found) {
    RecordSet rs = db_->query(sql, params);
    if (!rs.isOpen()) return false;
    found = !rs.eof();
    return true;
  }
  // Item numbers of 900 and above (the hidden items) are kept as the file gives them.
  static bool KeepsItemNo(const FileLiteral& value) {
    if (value.kind != LiteralKind::Number && value.kind != LiteralKind::Text) return false;
    bool ok = false;
    const double n = value.text.trimmed().toDouble(&ok);
    return ok && n >= 900;
  }

  Connection* db_;
  const MenuMergeFile& file_;
  const MergeTable& table_;
  MenuMergeRun& run_;
  int typeNo_, name_, itemNo_;
  QList<ColumnDecl> decls_;  // per header column
};

// Writes the refused lines, with the bytes they had in the input, to the error file, or
// removes it when there are none.
bool WriteErrorFile(const QString& path, const QList<QByteArray>& lines, QString* error) {
  if (lines.isEmpty()) {
    if (!QFile::exists(path) || QFile::remove(path)) return true;
    if (error) *error = QStringLiteral("無法刪除檔案 ") + path;
    return false;
  }
  return WriteStoreBytes(path, StoreFileBytes(lines), error);
}

QList<QByteArray> DataLines(const MenuMergeFile& file) {
  QList<QByteArray> lines;
  for (int i = 0; i < file.lines.size(); ++i)
    if (!file.lines[i].trimmed().isEmpty()) lines << file.rawLines[i];
  return lines;
}

QString LineReason(int lineNo, const QString& why) {
  return QStringLiteral("第 %1 行: ").arg(lineNo) + why;
}

MenuFileMerge LoadMenuFile(const QString& path, MenuMergeRun& run, MenuTable kind) {
  const MergeTable& table = MergeTableOf(kind);
  MenuFileMerge result;
  result.path = path;
  const QString name = GetFileName(path);
  const QString errPath = MenuErrorFilePath(path);
  QFile::remove(errPath);

  Connection* db = HQConnection();
  if (!db) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    LogError(table.routine);
    result.failure = name + QStringLiteral(" 合併失敗: ") + Err().Description;
    return result;
  }
  MenuMergeFile file;
  if (!ReadMenuMergeFile(db, path, table.name, table.required, file, &result.failure))
    return result;
  QList<ColumnDecl> decls;
  if (!TableColumnDecls(db, table.name, decls)) {
    LogError(table.routine);
    result.failure = name + QStringLiteral(" 無法讀取資料表 ") + table.name + QStringLiteral(" 的欄位型態: ") +
                     Err().Description;
    return result;
  }

  RowLoader loader(db, file, table, run, decls);
  QList<QByteArray> refused;
  QStringList reasons;
  int inserted = 0, skipped = 0;
  QString fileError;
  const QSet<qlonglong> conflictsBefore = run.conflicts;
  const bool ok = RunHQTransaction([&] {
    refused.clear();
    reasons.clear();
    for (int i = 0; i < file.lines.size(); ++i) {
      const QString& line = file.lines[i];
      if (line.trimmed().isEmpty()) continue;
      QList<FileLiteral> values;
      qlonglong typeNo = 0;
      RowDecision decision = RowDecision::Refuse;
      QString why = loader.check(line, values, typeNo);
      if (why.isEmpty() && !loader.decide(values, typeNo, decision, why)) return false;
      if (decision == RowDecision::Insert && !loader.insert(values, typeNo)) return false;
      if (decision == RowDecision::Insert) ++inserted;
      if (decision == RowDecision::Skip) ++skipped;
      if (decision == RowDecision::Refuse) {
        refused << file.rawLines[i];
        reasons << LineReason(i + 2, why);  // line 1 is the header
      }
      if (run.step) run.step();
    }
    // Written before the rows are committed, so that the error file and the database agree.
    if (WriteErrorFile(errPath, refused, &fileError)) return true;
    SetErr(kFileErrorNumber, fileError);
    return false;
  });
  if (ok) {
    result.merged = true;
    result.inserted = inserted;
    result.skipped = skipped;
    result.refused = int(refused.size());
    result.reasons = reasons;
    return result;
  }
  // Nothing of the file stays: every line of it is refused.
  run.conflicts = conflictsBefore;
  const QString error = Err().Description;
  LogError(table.routine);
  const QList<QByteArray> all = DataLines(file);
  result.refused = int(all.size());
  result.failure = name + QStringLiteral(" 合併失敗,此檔案的資料均未合併: ") + error;
  QString again;
  if (!WriteErrorFile(errPath, all, &again)) result.failure += QStringLiteral("; ") + again;
  return result;
}

}  // namespace

QString MenuErrorFilePath(const QString& path) {
  return GetFileNameNoExt(path) + QStringLiteral("_Err.txt");
}

MenuFileMerge AddMenuTypeFile(const QString& path, MenuMergeRun& run) {
  return LoadMenuFile(path, run, MenuTable::Type);
}

MenuFileMerge AddMenuItemFile(const QString& path, MenuMergeRun& run) {
  return LoadMenuFile(path, run, MenuTable::Item);
}

MenuFileMerge AddMenuNoteFile(const QString& path, MenuMergeRun& run) {
  return LoadMenuFile(path, run, MenuTable::Note);
}

bool MenuMergeResult::complete() const {
  if (missingFiles || errorFiles) return false;
  for (const MenuFileMerge& f : files)
    if (!f.merged || f.refused > 0) return false;
  return true;
}

QString MenuMergeResult::report() const {
  // The first reasons of each file; the error file holds every refused line.
  constexpr int kShownReasons = 5;
  QString text = message;
  for (const MenuFileMerge& f : files) {
    if (f.refused == 0) continue;
    text += QStringLiteral("\r\n\r\n") + GetFileName(f.path) +
            QStringLiteral(": %1 筆錯誤資料已寫入 ").arg(f.refused) +
            QDir::toNativeSeparators(MenuErrorFilePath(f.path));
    for (int i = 0; i < f.reasons.size() && i < kShownReasons; ++i)
      text += QStringLiteral("\r\n  ") + f.reasons[i];
    if (f.reasons.size() > kShownReasons)
      text += QStringLiteral("\r\n  ... (另有 %1 筆)").arg(f.reasons.size() - kShownReasons);
  }
  return text;
}

QString FindMenuFile(const QString& folder, const QString& name, QStringList* ambiguous) {
  QStringList found;
  for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::Hidden))
    if (entry.compare(name, Qt::CaseInsensitive) == 0) found << entry;
  std::sort(found.begin(), found.end());
  if (ambiguous) *ambiguous = found.size() > 1 ? found : QStringList();
  return found.size() == 1 ? QDir(folder).filePath(found.front()) : QString();
}

namespace {

// Removes the error files of an earlier merge, whatever the case of their names.
void RemoveErrorFiles(const QString& folder, const QString& input) {
  const QString errName = GetFileName(MenuErrorFilePath(input));
  for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::Hidden))
    if (entry.compare(errName, Qt::CaseInsensitive) == 0) QFile::remove(QDir(folder).filePath(entry));
}

}  // namespace

MenuMergeResult MergeMenuFolder(const QString& folder, const std::function<void()>& step) {
  MenuMergeResult result;
  QStringList twice;
  QStringList ambiguous;
  const QString typeFile = FindMenuFile(folder, QStringLiteral("MenuType.txt"), &ambiguous);
  twice << ambiguous;
  const QString itemFile = FindMenuFile(folder, QStringLiteral("MenuItem.txt"), &ambiguous);
  twice << ambiguous;
  const QString noteFile = FindMenuFile(folder, QStringLiteral("MenuNote.txt"), &ambiguous);
  twice << ambiguous;
  if (!twice.isEmpty()) {
    // Which of them is meant cannot be told: nothing is merged.
    result.missingFiles = true;
    result.message = QStringLiteral("所指定的目錄中,同一個檔案有大小寫不同的多個名稱,請只留一個: ") +
                     twice.join(QStringLiteral(", "));
    return result;
  }
  if (typeFile.isEmpty() || itemFile.isEmpty()) {
    result.missingFiles = true;
    result.message = QStringLiteral("所指定的目錄中,要有MenuType.txt及MenuItem.txt二個檔案");
    return result;
  }
  // An error file of an earlier merge would be taken for one of this merge.
  for (const QString& input : {QStringLiteral("MenuType.txt"), QStringLiteral("MenuItem.txt"),
                               QStringLiteral("MenuNote.txt")})
    RemoveErrorFiles(folder, input);

  MenuMergeRun run;
  run.step = step;
  result.files << AddMenuTypeFile(typeFile, run);
  run.typesRefused = !result.files.front().merged;
  result.files << AddMenuItemFile(itemFile, run);
  if (!noteFile.isEmpty()) result.files << AddMenuNoteFile(noteFile, run);

  for (const MenuFileMerge& f : result.files)
    if (FileExists(MenuErrorFilePath(f.path))) result.errorFiles = true;
  QStringList failures;
  for (const MenuFileMerge& f : result.files)
    if (!f.merged) failures << f.failure;
  if (!result.errorFiles && failures.isEmpty()) {
    result.message = QStringLiteral("合併MENU完成");
  } else {
    result.message = QStringLiteral("合併MENU時,有錯誤資料,請檢查");
    for (const QString& f : failures) result.message += QStringLiteral("\r\n") + f;
  }
  return result;
}
