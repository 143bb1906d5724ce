#include "distribution/menu_merge.h"

#include <QDir>
#include <QFile>

#include "common/err.h"
#include "common/errlog.h"
#include "common/files.h"
#include "common/text_file.h"
#include "db/adodb.h"
#include "db/connection.h"
#include "db/hq_transaction.h"
#include "db/recordset.h"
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
  RowLoader(Connection* db, const MenuMergeFile& file, const MergeTable& table, MenuMergeRun& run)
      : db_(db), file_(file), table_(table), run_(run),
        typeNo_(file.indexOf(QStringLiteral("TYPENO"))),
        name_(file.indexOf(table.nameColumn)),
        itemNo_(file.indexOf(QStringLiteral("ITEMNO"))) {}

  // Decides a row of category typeNo; false after a database error.
  bool decide(const QList<FileLiteral>& values, qlonglong typeNo, RowDecision& decision) {
    const QVariantList key{typeNo, values[name_].bindValue()};
    bool found = false;
    switch (table_.kind) {
      case MenuTable::Type:
        if (!Finds(QStringLiteral("select * from menutype ") + QStringLiteral(" where typeno = ?") +
                       QStringLiteral("   and typename = ?"),
                   key, found))
          return false;
        if (found) {
          decision = RowDecision::Skip;
          return true;
        }
        if (!Finds(QStringLiteral("select * from menutype ") + QStringLiteral(" where typeno = ?") +
                       QStringLiteral("   and typename <> ?"),
                   key, found))
          return false;
        if (found) run_.conflicts.insert(typeNo);
        break;
      case MenuTable::Item:
        if (!run_.conflicts.contains(typeNo) &&
            !Finds(QStringLiteral("select * from MenuItem ") + QStringLiteral(" where typeno = ?") +
                       QStringLiteral("   and itemName = ?"),
                   key, found))
          return false;
        found = found || run_.conflicts.contains(typeNo);
        break;
      case MenuTable::Note:
        if (!run_.conflicts.contains(typeNo) &&
            !Finds(QStringLiteral("select * from MenuNote ") + QStringLiteral(" where typeno = ?") +
                       QStringLiteral("   and itemnote = ?"),
                   key, found))
          return false;
        found = found || run_.conflicts.contains(typeNo);
        break;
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

  int typeNoColumn() const { return typeNo_; }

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
};

// Writes the refused lines to the error file, or removes it when there are none.
bool WriteErrorFile(const QString& path, const QStringList& lines, QString* error) {
  if (lines.isEmpty()) {
    if (!QFile::exists(path) || QFile::remove(path)) return true;
    if (error) *error = QStringLiteral("無法刪除檔案 ") + path;
    return false;
  }
  return WriteStoreFile(path, lines, error);
}

QStringList DataLines(const MenuMergeFile& file) {
  QStringList lines;
  for (const QString& line : file.lines)
    if (!line.trimmed().isEmpty()) lines << line;
  return lines;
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

  RowLoader loader(db, file, table, run);
  QStringList refused;
  int inserted = 0, skipped = 0;
  QString fileError;
  const bool ok = RunHQTransaction([&] {
    for (const QString& line : file.lines) {
      if (line.trimmed().isEmpty()) continue;
      QList<FileLiteral> values;
      qlonglong typeNo = 0;
      RowDecision decision = RowDecision::Refuse;
      if (ParseMenuMergeLine(file, line, values) &&
          MenuMergeWholeNumber(values[loader.typeNoColumn()], typeNo) &&
          !loader.decide(values, typeNo, decision))
        return false;
      if (decision == RowDecision::Insert && !loader.insert(values, typeNo)) return false;
      if (decision == RowDecision::Insert) ++inserted;
      if (decision == RowDecision::Skip) ++skipped;
      if (decision == RowDecision::Refuse) refused << line;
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
    return result;
  }
  // Nothing of the file stays: every line of it is refused.
  const QString error = Err().Description;
  LogError(table.routine);
  const QStringList all = DataLines(file);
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

MenuMergeResult MergeMenuFolder(const QString& folder, const std::function<void()>& step) {
  MenuMergeResult result;
  const QDir dir(folder);
  const QString typeFile = dir.filePath(QStringLiteral("MenuType.txt"));
  const QString itemFile = dir.filePath(QStringLiteral("MenuItem.txt"));
  const QString noteFile = dir.filePath(QStringLiteral("MenuNote.txt"));
  if (!FileExists(typeFile) || !FileExists(itemFile)) {
    result.missingFiles = true;
    result.message = QStringLiteral("所指定的目錄中,要有MenuType.txt及MenuItem.txt二個檔案");
    return result;
  }
  // An error file of an earlier merge would be taken for one of this merge.
  for (const QString& input : {typeFile, itemFile, noteFile}) QFile::remove(MenuErrorFilePath(input));

  MenuMergeRun run;
  run.step = step;
  result.files << AddMenuTypeFile(typeFile, run) << AddMenuItemFile(itemFile, run);
  if (FileExists(noteFile)) result.files << AddMenuNoteFile(noteFile, run);

  for (const QString& input : {typeFile, itemFile, noteFile})
    if (FileExists(MenuErrorFilePath(input))) result.errorFiles = true;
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
