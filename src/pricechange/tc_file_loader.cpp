/*
 * Loads a TC file in two passes. ReadSections reads the whole file into TCSection records: a
 * TABLECSV line opens a section, the next line names its columns, and the lines after it are value
 * rows. The first problem refuses the whole file before any write. Only then does TCLoad apply the
 * rows in file order inside one RunHQTransaction, stopping at the first failed statement.
 * LoadTCFile joins the two passes, logs each step and refusal through LoadLog and reports in a
 * PriceFileLoad, which fdMENUITEM_ProcTCfile turns into a bool and a message.
 */
#include "pricechange/tc_file_loader.h"

#include <QList>
#include <QStringList>

#include "common/err.h"
#include "common/errlog.h"
#include "common/text_file.h"
#include "db/adodb.h"
#include "db/column_fit.h"
#include "db/file_literal.h"
#include "db/hq_transaction.h"
#include "db/row_lock.h"
#include "db/table_columns.h"
#include "pricechange/load_log.h"

namespace {

// The tables a TC file may carry.
const QStringList& TCTables() {
  // Upper-case names, compared with the upper-cased name on the TABLECSV line.
  static const QStringList tables{QStringLiteral("MENUTYPE"), QStringLiteral("MENUITEM"),
                                  QStringLiteral("MENUNOTE")};
  return tables;
}

// line is the 1-based file line used in messages; values holds one parsed value per column of the
// section.
struct TCRow {
  int line = 0;
  QList<FileLiteral> values;
};

// The column indexes stay -1 when the column line lacks that name. columns holds an empty entry at
// the CTRLFLAG position, so columns, decls and each row's values share one index.
struct TCSection {
  QString table;         // upper-cased
  QStringList columns;   // the table's own spelling of the column line's names
  int typeNo = -1, typeName = -1, ctrlFlag = -1;  // MENUTYPE
  int itemName = -1, itemType = -1;               // MENUITEM
  QList<ColumnDecl> decls;  // per column of the column line
  QList<TCRow> rows;
};

QString LineText(int line) { return QStringLiteral(", Line:") + QString::number(line); }

// Reads and checks the whole file. False with *why set when it is refused.
bool ReadSections(Connection* db, const QStringList& lines, QList<TCSection>& sections,
                  QString& why) {
  for (int i = 0; i < lines.size(); ++i) {
    const QString& text = lines[i];
    // 1-based line number for messages.
    const int n = i + 1;
    if (text.trimmed().isEmpty()) continue;
    // The table name is read from position 9, after the one separator character, so
    // "TABLECSV_MENUTYPE", as the writer emits it, gives "MENUTYPE".
    if (text.left(8) == QLatin1String("TABLECSV")) {
      TCSection s;
      s.table = text.mid(9).trimmed().toUpper();
      if (!TCTables().contains(s.table)) {
        why = QStringLiteral("類別更新檔資料表錯誤: ") + text.mid(9).trimmed() + LineText(n);
        return false;
      }
      // A TABLECSV line on the last line has no column line after it.
      if (i + 1 >= lines.size()) {
        why = QStringLiteral("類別更新檔欄位名稱錯誤") + LineText(n + 1);
        return false;
      }
      QStringList real;
      QList<ColumnDecl> decls;
      // Column names and declarations are read from the database once per section.
      if (!TableColumns(db, s.table, real) || !TableColumnDecls(db, s.table, decls)) {
        why = QStringLiteral("類別更新檔資料表無法讀取: ") + s.table + QStringLiteral(": ") +
              Err().Description;
        return false;
      }
      // The pre-increment uses up the column line, so the loop goes on with the first value row.
      const QStringList names = lines[++i].split(QLatin1Char(','));
      for (int c = 0; c < names.size(); ++c) {
        const QString name = names[c].trimmed().toUpper();
        s.decls << FindColumnDecl(decls, name);
        s.decls.last().name = name;  // messages name the column as the file does
        // The writer's MENUTYPE query adds an empty CtrlFlag column. It is accepted here without a
        // table lookup, and TCLoad::apply never inserts it.
        if (s.table == QLatin1String("MENUTYPE") && name == QLatin1String("CTRLFLAG")) {
          s.ctrlFlag = c;
          s.columns << QString();
          continue;
        }
        const QString column = TableColumnSpelling(real, name);
        // A duplicate column is refused whatever its case.
        if (column.isEmpty() || s.columns.contains(column, Qt::CaseInsensitive)) {
          why = QStringLiteral("類別更新檔欄位名稱錯誤: ") + names[c].trimmed() + LineText(i + 1);
          return false;
        }
        s.columns << column;
        if (name == QLatin1String("TYPENO")) s.typeNo = c;
        if (name == QLatin1String("TYPENAME")) s.typeName = c;
        if (name == QLatin1String("ITEMNAME")) s.itemName = c;
        if (name == QLatin1String("ITEMTYPE")) s.itemType = c;
      }
      // Every row belongs to a category: a section without the category number is refused.
      if (s.typeNo < 0) {
        why = QStringLiteral("類別更新檔欄位名稱錯誤: 缺少 TYPENO") + LineText(i + 1);
        return false;
      }
      sections << s;
      continue;
    }
    // A value line before any TABLECSV line belongs to no table.
    if (sections.isEmpty()) {
      why = QStringLiteral("類別更新檔資料格式錯誤") + LineText(n);
      return false;
    }
    TCSection& s = sections.last();
    TCRow row;
    row.line = n;
    QString bad;
    // The value count has to match the column line, including the CTRLFLAG placeholder.
    if (!ParseValueLine(text, row.values, &bad) || row.values.size() != s.columns.size()) {
      why = QStringLiteral("類別更新檔資料格式錯誤") + LineText(n) +
            (bad.isEmpty() ? QString() : QStringLiteral(": ") + bad);
      return false;
    }
    // The values must fit their columns (the databases would differ otherwise), and the
    // category number must be there: a row without it would replace no category and add one
    // that no category number reaches.
    for (int c = 0; c < row.values.size(); ++c) {
      // CTRLFLAG values are never inserted, so they are not checked.
      if (c == s.ctrlFlag) continue;
      QString misfit = ColumnMisfit(row.values[c], s.decls[c]);
      // A blank TYPENO is reported only when the value otherwise fits its column.
      if (misfit.isEmpty() && c == s.typeNo && row.values[c].plain().trimmed().isEmpty())
        misfit = QStringLiteral("TYPENO 空白");
      if (!misfit.isEmpty()) {
        why = QStringLiteral("類別更新檔資料格式錯誤") + LineText(n) + QStringLiteral(": ") + misfit;
        return false;
      }
    }
    s.rows << row;
  }
  return true;
}

// Applies parsed rows through one connection; count is the number of MENUTYPE rows applied,
// including deletions.
class TCLoad {
 public:
  explicit TCLoad(Connection* db) : db_(db) {}

  // Returns false at the first failing statement, which ends the transaction body in LoadTCFile.
  bool apply(const TCSection& s, const TCRow& row) {
    if (s.table == QLatin1String("MENUTYPE")) {
      // Counted before any statement, so a "*DELETE*" row counts as a replaced category.
      ++count;
      const QVariant typeNo = row.values[s.typeNo].bindValue();
      // The category's rows stay locked until the load ends: a colleague's change of the
      // category, or an item inserted into it, waits for the load (or the load for it).
      if (LockRows(db_, QStringLiteral("menutype"), QStringLiteral("typeno = ?"), {typeNo}) < 0)
        return false;
      // The category is replaced: its set items' side items, its row, notes and items go first.
      if (db_->exec(QStringLiteral("Delete from menuitem ") + QStringLiteral(" where typeno > 10000 ") +
                        QStringLiteral(" and remark in ( select ItemName from menuitem ") +
                        QStringLiteral(" where typeno = ? and ( itemtype = 'S1' or itemtype = 'SN' ) )"),
                    {typeNo}) < 0)
        return false;
      // The side-item delete above has to run first: it finds the side items through this
      // category's set items, which this loop removes.
      for (const char* table : {"menutype", "menunote", "menuitem"})
        if (db_->exec(QStringLiteral("Delete from ") + QString::fromLatin1(table) +
                          QStringLiteral(" where typeno = ?"),
                      {typeNo}) < 0)
          return false;
      // A "*DELETE*" name ends the row after the deletes, with no insert; TCCategory::deleted in
      // the writer uses the same test.
      if (s.typeName >= 0 &&
          row.values[s.typeName].plain().trimmed().toUpper() == QLatin1String("*DELETE*"))
        return true;
    }
    // An S1 set item first removes the side items whose remark is its name. The writer puts side
    // items after every item, so they are inserted again after this delete.
    if (s.table == QLatin1String("MENUITEM") && s.itemType >= 0 && s.itemName >= 0 &&
        row.values[s.itemType].plain().trimmed() == QLatin1String("S1")) {
      if (db_->exec(QStringLiteral("Delete from menuitem where typeno > 10000 ") +
                        QStringLiteral(" and remark = ?"),
                    {row.values[s.itemName].bindValue()}) < 0)
        return false;
    }
    // Every column except CTRLFLAG is inserted, in file order, with values bound as parameters.
    QStringList names, marks;
    QVariantList values;
    for (int c = 0; c < s.columns.size(); ++c) {
      if (c == s.ctrlFlag) continue;
      names << s.columns[c];
      marks << QStringLiteral("?");
      values << row.values[c].bindValue();
    }
    return db_->exec(QStringLiteral("INSERT INTO ") + s.table + QStringLiteral(" ( ") +
                         names.join(QLatin1Char(',')) + QStringLiteral(" ) ") +
                         QStringLiteral(" Values ( ") + marks.join(QLatin1Char(',')) +
                         QStringLiteral(" ) "),
                     values) >= 0;
  }

  int count = 0;

 private:
  Connection* db_;
};

}  // namespace

QString TCLoadFailureText(const QString& path) {
  return QStringLiteral("類別更新檔處理錯誤") + QStringLiteral("\r\n") +
         QStringLiteral("請與系統服務人員聯絡.") + QStringLiteral("\r\n") +
         QStringLiteral("類別更新檔名: ") + path + QStringLiteral("\r\n") +
         QStringLiteral("檔案內容均未載入");
}

// refuse logs the reason, stores it in failure and returns result with loaded still false.
PriceFileLoad LoadTCFile(const QString& path) {
  LoadLog log;
  PriceFileLoad result;
  const auto refuse = [&](const QString& why) {
    log.add(why);
    result.failure = why;
    return result;
  };
  log.add(QStringLiteral("處理類別更新檔:") + path);
  QStringList lines;
  QString why;
  if (!ReadStoreFileChecked(path, lines, &why)) return refuse(why);
  Connection* db = HQConnection();
  if (!db) {
    SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    LogError(QStringLiteral("fdMENUITEM_ProcTCfile"));
    return refuse(QStringLiteral("類別更新檔載入失敗: ") + Err().Description);
  }
  QList<TCSection> sections;
  // The whole file is checked before any write, so a refused file changes nothing.
  if (!ReadSections(db, lines, sections, why)) return refuse(why);

  TCLoad load(db);
  // Stays 0 when the failure belongs to no row, and the message then names no line.
  int failedAt = 0;
  const bool ok = RunHQTransaction([&] {
    for (const TCSection& s : sections)
      for (const TCRow& row : s.rows)
        if (!load.apply(s, row)) {
          failedAt = row.line;
          return false;
        }
    return true;
  });
  if (!ok) {
    const QString error = Err().Description;
    LogError(QStringLiteral("fdMENUITEM_ProcTCfile"));
    return refuse(QStringLiteral("類別更新檔載入失敗") + (failedAt ? LineText(failedAt) : QString()) +
                  QStringLiteral(", 檔案內容均未載入: ") + error);
  }
  result.loaded = true;
  // Counts MENUTYPE rows, so 3 categories replaced and 1 deleted give "異動類別數: 4".
  result.summary = QStringLiteral("異動類別數: ") + QString::number(load.count);
  return result;
}

// A null outMsg only skips the message.
bool fdMENUITEM_ProcTCfile(const QString& path, QString* outMsg) {
  const PriceFileLoad load = LoadTCFile(path);
  if (outMsg) *outMsg = load.loaded ? load.summary : load.failure;
  return load.loaded;
}
