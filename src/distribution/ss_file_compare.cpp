/*
 * Compares two SS files table by table. Each file is cut into sections of byte views. For each
 * table, SectionCompare first cancels lines that are identical in both files when their column
 * lines match. It then pairs the remaining rows by a key that the table's rule defines. Paired
 * rows are compared column by column by name; unpaired new rows count as added and unpaired sent
 * rows as removed. Counts accumulate in one SSChangeCounts, and SSChangeLines are produced only
 * when the caller passes a vector.
 */
#include "distribution/ss_file_compare.h"

#include <QByteArrayView>
#include <QHash>
#include <QStringList>

#include "common/big5.h"
#include "db/file_literal.h"
#include "distribution/tablecsv.h"
#include "store/override_rules.h"

namespace {

// One section of a file: its table, column line and value lines, as bytes of the file.
struct Section {
  // "TABLECSV_MENUITEM" has its underscore at index 8, so sliced(9) gives "MENUITEM". A section
  // line of nine characters or fewer gets an empty table.
  QByteArray table;  // upper case, from the tenth character of the section line on
  QByteArrayView columns;
  std::vector<QByteArrayView> rows;
};

// The sections in file order; lines before the first section line form a section without a
// table. Lines end in CR LF (a LF alone is taken as well).
std::vector<Section> Sections(const QByteArray& bytes) {
  // The views point into bytes, so the sections are usable only while the caller's array lives.
  std::vector<Section> sections;
  bool expectColumns = false;
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) end = bytes.size();
    QByteArrayView line(bytes.constData() + start, end - start);
    if (line.endsWith('\r')) line.chop(1);
    start = end + 1;
    // A section line opens a new section, and the next line, whatever it holds, becomes that
    // section's column line.
    if (line.startsWith("TABLECSV")) {
      sections.push_back({line.size() > 9 ? line.sliced(9).toByteArray().toUpper() : QByteArray(), {}, {}});
      expectColumns = true;
      continue;
    }
    // Lines before any section line go into a section with an empty table and no column line, so
    // they are all rows.
    if (sections.empty()) sections.push_back({});
    if (expectColumns) {
      sections.back().columns = line;
      expectColumns = false;
    } else {
      sections.back().rows.push_back(line);
    }
  }
  return sections;
}

// How the rows of a section are told apart and shown: column names (upper case).
struct SectionRule {
  SSChangePart part;
  QStringList keys;
  QString typeNo;
  QStringList number;
  QStringList name;
  QStringList prices;
};

SectionRule RuleOf(const QByteArray& table) {
  using P = SSChangePart;
  // Tables not listed fall to the default below: part Other, no key columns, so KeyOf keys them on
  // their first column.
  static const QHash<QByteArray, SectionRule> rules = {
      {"MENUTYPE", {P::Category, {"TYPENO"}, "TYPENO", {}, {"TYPENAME"}, {}}},
      {"MENUITEM",
       {P::Item, {"TYPENO", "ITEMNAME"}, "TYPENO", {"ITEMNO"}, {"ITEMNAME"},
        {"PRICE1", "PRICE2", "PRICE3"}}},
      {"MENUNOTE", {P::Note, {"TYPENO", "LISTNO"}, "TYPENO", {"LISTNO"}, {"ITEMNOTE"}, {}}},
      {"MATLIST", {P::Material, {"MATNAME"}, {}, {"MATNO"}, {"MATNAME"}, {"MATPRICE"}}},
      {"MATUSAGE", {P::Material, {"MATNAME", "ITEMNAME"}, {}, {}, {"ITEMNAME", "MATNAME"}, {}}},
      {"SHIFT", {P::Other, {"SHIFTID"}, {}, {"SHIFTID"}, {"SHIFTNAME"}, {}}},
      {"RPTTIMESET", {P::Other, {"LISTNO"}, {}, {"LISTNO"}, {"RPTTIMENAME"}, {}}},
      {"XXCODE", {P::Other, {"CODETYPE", "CODE"}, {}, {"CODETYPE", "CODE"}, {"DSCP"}, {}}},
      {"TBLAREA", {P::Other, {"AREANO"}, {}, {"AREANO"}, {"AREANAME"}, {}}},
      {"TBLINFO", {P::Other, {"AREANO", "TBLNO"}, {}, {"AREANO", "TBLNO"}, {"TBLNAME"}, {}}},
  };
  return rules.value(table, SectionRule{P::Other, {}, {}, {}, {}, {}});
}

// A section's column names: as written (blanks trimmed) and upper-cased for matching.
struct Columns {
  QStringList names;
  QStringList keys;

  // An empty column line gives no names, so every lookup misses and rows are keyed on their whole
  // line.
  explicit Columns(QByteArrayView line) {
    if (line.isEmpty()) return;
    for (const QString& part : FromBig5(line.toByteArray()).split(QLatin1Char(','))) {
      names << part.trimmed();
      keys << part.trimmed().toUpper();
    }
  }
  int indexOf(const QString& key) const { return int(keys.indexOf(key)); }
};

// A value line taken apart, with the section's columns.
struct Row {
  QString line;
  QStringList values;  // as written (quotes kept)

  // Each row is decoded from Big5 once and split once; the lookups below reuse the result.
  Row(QByteArrayView bytes) : line(FromBig5(bytes.toByteArray())), values(SplitValueLine(line)) {}
  QString literal(const Columns& columns, const QString& key) const {
    const int i = columns.indexOf(key);
    // Both a column the section lacks and a value past the end of the row give an empty string.
    return i < 0 ? QString() : values.value(i).trimmed();
  }
  QString text(const Columns& columns, const QString& key) const {
    return CsvLiteralText(literal(columns, key)).trimmed();
  }
  QString texts(const Columns& columns, const QStringList& keys) const {
    QStringList parts;
    for (const QString& key : keys) parts << text(columns, key);
    // With keys CODETYPE and CODE, a row with values A and 01 gives "A/01".
    return parts.join(QLatin1Char('/'));
  }
};

// The key of a row; the whole line when the section lacks a key column.
QString KeyOf(const Row& row, const Columns& columns, const SectionRule& rule, bool sideItem) {
  // A side item's key also includes REMARK. For example, TYPENO 5, ITEMNAME Rice and REMARK Set
  // give "5", "Rice" and "Set" joined by 0x1f.
  QStringList keys = rule.keys;
  if (keys.isEmpty() && !columns.keys.isEmpty()) keys << columns.keys.first();
  if (sideItem) keys << QStringLiteral("REMARK");
  QStringList parts;
  for (const QString& key : keys) {
    // If a key column is missing, the key is 0x1e followed by the whole decoded line, so the row
    // pairs only with an identical line.
    if (columns.indexOf(key) < 0) return QStringLiteral("\x1e") + row.line;
    parts << row.text(columns, key);
  }
  return parts.join(QChar(0x1f));
}

bool IsSideItemRow(const QByteArray& table, const Row& row, const Columns& columns) {
  return table == "MENUITEM" && IsSideItemTypeNo(row.text(columns, QStringLiteral("TYPENO")));
}

class SectionCompare {
 public:
  SectionCompare(const QByteArray& table, const Section* sent, const Section* now,
                 SSChangeCounts& counts, std::vector<SSChangeLine>* lines)
      : table_(table),
        rule_(RuleOf(table)),
        sentColumns_(sent ? sent->columns : QByteArrayView()),
        nowColumns_(now ? now->columns : QByteArrayView()),
        counts_(counts),
        lines_(lines) {
    static const std::vector<QByteArrayView> none;
    const auto& sentRows = sent ? sent->rows : none;
    const auto& nowRows = now ? now->rows : none;
    // Lines found unchanged in both (on their bytes, when the columns are the same) need no
    // further look.
    std::vector<QByteArrayView> sentLeft, nowLeft;
    // Comparing lines as bytes is meaningful only when both column lines are byte-identical.
    if (sent && now && sent->columns == now->columns) {
      QHash<QByteArrayView, int> unmatched;
      unmatched.reserve(qsizetype(sentRows.size()));
      // Occurrences are counted, so duplicates cancel one for one: two identical sent lines
      // against one new line leave one sent line.
      for (QByteArrayView line : sentRows) ++unmatched[line];
      for (QByteArrayView line : nowRows) {
        auto it = unmatched.find(line);
        if (it != unmatched.end() && it.value() > 0)
          --it.value();
        else
          nowLeft.push_back(line);
      }
      // Each sent line was counted above, so find always succeeds. Lines still counted are taken
      // in file order, and each decrement keeps exactly the surplus copies.
      for (QByteArrayView line : sentRows) {
        auto it = unmatched.find(line);
        if (it.value() > 0) {
          --it.value();
          sentLeft.push_back(line);
        }
      }
    } else {
      sentLeft = sentRows;
      nowLeft = nowRows;
    }
    Compare(sentLeft, nowLeft);
  }

 private:
  void Compare(const std::vector<QByteArrayView>& sentLeft,
               const std::vector<QByteArrayView>& nowLeft) {
    std::vector<Row> sentRows(sentLeft.begin(), sentLeft.end());
    std::vector<bool> matched(sentRows.size(), false);
    // Each key lists sent indices in file order, and takeFirst pairs rows with duplicate keys in
    // order.
    QHash<QString, QList<std::size_t>> byKey;
    for (std::size_t i = 0; i < sentRows.size(); ++i) {
      const Row& row = sentRows[i];
      byKey[KeyOf(row, sentColumns_, rule_, IsSideItemRow(table_, row, sentColumns_))] << i;
    }
    for (QByteArrayView bytes : nowLeft) {
      const Row row(bytes);
      QList<std::size_t>& candidates =
          byKey[KeyOf(row, nowColumns_, rule_, IsSideItemRow(table_, row, nowColumns_))];
      if (candidates.isEmpty()) {
        AddRow(SSChangeKind::Added, row, nowColumns_);
        continue;
      }
      const std::size_t i = candidates.takeFirst();
      matched[i] = true;
      ChangeRow(sentRows[i], row);
    }
    // Sent rows never taken are reported as removed, after all the new file's rows.
    for (std::size_t i = 0; i < sentRows.size(); ++i)
      if (!matched[i]) AddRow(SSChangeKind::Removed, sentRows[i], sentColumns_);
  }

  SSChangePart PartOf(const Row& row, const Columns& columns) const {
    // MENUITEM rows with a side-item TYPENO count as SideItem rather than the table's part.
    return IsSideItemRow(table_, row, columns) ? SSChangePart::SideItem : rule_.part;
  }

  SSChangeLine LineOf(SSChangeKind kind, const Row& row, const Columns& columns) const {
    SSChangeLine line;
    line.section = QString::fromLatin1(table_);
    line.part = PartOf(row, columns);
    line.kind = kind;
    if (!rule_.typeNo.isEmpty()) line.typeNo = row.text(columns, rule_.typeNo);
    line.number = row.texts(columns, rule_.number);
    line.name = row.texts(columns, rule_.name);
    // For tables without number or name columns in their rule, the first column's text becomes the
    // number.
    if (rule_.number.isEmpty() && rule_.name.isEmpty() && !columns.keys.isEmpty())
      line.number = row.text(columns, columns.keys.first());
    return line;
  }

  void AddRow(SSChangeKind kind, const Row& row, const Columns& columns) {
    SSChangeCount& count = counts_[PartOf(row, columns)];
    // Counts are updated even when no lines are collected.
    ++(kind == SSChangeKind::Added ? count.added : count.removed);
    if (!lines_) return;
    SSChangeLine line = LineOf(kind, row, columns);
    (kind == SSChangeKind::Added ? line.newValue : line.oldValue) = row.line;
    lines_->push_back(std::move(line));
  }

  void ChangeRow(const Row& sent, const Row& now) {
    // The new file's columns in order, then those only the sent file has.
    QStringList keys = nowColumns_.keys;
    for (const QString& key : sentColumns_.keys)
      if (!keys.contains(key)) keys << key;
    bool changed = false;
    bool price = false;
    for (const QString& key : keys) {
      const QString before = sent.literal(sentColumns_, key);
      const QString after = now.literal(nowColumns_, key);
      // Literals are compared as written (trimmed, quotes kept), so "1" quoted and 1 unquoted
      // differ.
      if (before == after) continue;
      changed = true;
      // A row adds at most one to prices, however many of its price columns changed.
      price = price || rule_.prices.contains(key);
      if (!lines_) continue;
      SSChangeLine line = LineOf(SSChangeKind::Changed, now, nowColumns_);
      const int i = nowColumns_.indexOf(key);
      // The field name comes from the new file's column line when it has the column, otherwise
      // from the sent file's.
      line.field = i >= 0 ? nowColumns_.names[i] : sentColumns_.names[sentColumns_.indexOf(key)];
      line.oldValue = CsvLiteralText(before);
      line.newValue = CsvLiteralText(after);
      lines_->push_back(std::move(line));
    }
    if (!changed) return;
    // A row counts once as changed, whatever the number of fields that differ.
    ++counts_[PartOf(now, nowColumns_)].changed;
    if (price) ++counts_.prices;
  }

  const QByteArray table_;
  const SectionRule rule_;
  const Columns sentColumns_;
  const Columns nowColumns_;
  SSChangeCounts& counts_;
  std::vector<SSChangeLine>* lines_;
};

// Only the first section of a table is found; later sections with the same table are never
// compared.
const Section* Find(const std::vector<Section>& sections, const QByteArray& table) {
  for (const Section& s : sections)
    if (s.table == table) return &s;
  return nullptr;
}

}  // namespace

QString SSChangePartName(SSChangePart part) {
  switch (part) {
    case SSChangePart::Category: return QStringLiteral("類別");
    case SSChangePart::Item: return QStringLiteral("單品");
    case SSChangePart::SideItem: return QStringLiteral("配菜");
    case SSChangePart::Note: return QStringLiteral("口味");
    case SSChangePart::Material: return QStringLiteral("物料");
    case SSChangePart::Other: break;
  }
  return QStringLiteral("其他");
}

QString SSChangeKindName(SSChangeKind kind) {
  switch (kind) {
    case SSChangeKind::Added: return QStringLiteral("新增");
    case SSChangeKind::Removed: return QStringLiteral("刪除");
    case SSChangeKind::Changed: break;
  }
  return QStringLiteral("修改");
}

// True when any part has a non-zero total or a price change was counted.
bool SSChangeCounts::any() const {
  for (const SSChangeCount& c : parts)
    if (c.total() > 0) return true;
  return prices > 0;
}

SSChangeCounts CompareSSFiles(const QByteArray& sent, const QByteArray& now,
                              std::vector<SSChangeLine>* lines) {
  SSChangeCounts counts;
  // Identical files return zero counts without being parsed.
  if (sent == now) return counts;
  const std::vector<Section> sentSections = Sections(sent);
  const std::vector<Section> nowSections = Sections(now);
  QList<QByteArray> done;
  for (const Section& section : nowSections) {
    // done keeps a table that occurs twice from being compared twice.
    if (done.contains(section.table)) continue;
    done << section.table;
    SectionCompare(section.table, Find(sentSections, section.table), &section, counts, lines);
  }
  for (const Section& section : sentSections) {
    if (done.contains(section.table)) continue;
    done << section.table;
    // Tables only in the sent file are compared against no new section, so all their rows count as
    // removed.
    SectionCompare(section.table, &section, nullptr, counts, lines);
  }
  return counts;
}
