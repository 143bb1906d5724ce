#pragma once
// What a store would receive that it did not have: two SS files compared section by section
// (the file it was sent last and the one the export would write now). Rows are matched by
// their key in each section (categories by number; items by category and name, side items
// also by their set item; notes by category and list number; materials by name; usage rows by
// material and item; the store-database sections by their key columns); a row found in both
// whose values differ is changed, field by field, values matched by column name. Identical
// lines are recognised on their bytes, so only the lines that differ are decoded.
#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

// What a changed row is, for the counts.
enum class SSChangePart { Category, Item, SideItem, Note, Material, Other };
inline constexpr int kSSChangePartCount = 6;
enum class SSChangeKind { Added, Removed, Changed };

// "類別", "單品", "配菜", "口味", "物料", "其他".
QString SSChangePartName(SSChangePart part);
// "新增", "刪除", "修改".
QString SSChangeKindName(SSChangeKind kind);

struct SSChangeCount {
  int added = 0;
  int removed = 0;
  int changed = 0;
  int total() const { return added + removed + changed; }
};

struct SSChangeCounts {
  std::array<SSChangeCount, kSSChangePartCount> parts{};
  int prices = 0;  // rows in both files whose price changed (items, side items, materials)
  SSChangeCount& operator[](SSChangePart p) { return parts[std::size_t(p)]; }
  const SSChangeCount& operator[](SSChangePart p) const { return parts[std::size_t(p)]; }
  bool any() const;
};

// One change: an added or removed row (field empty, the row's value line as old or new value),
// or one changed field of a row (the values as texts, without the file's quotes).
struct SSChangeLine {
  QString section;  // the table of the section: "MENUITEM"
  SSChangePart part = SSChangePart::Other;
  SSChangeKind kind = SSChangeKind::Changed;
  QString typeNo;  // the category of a category, item or note
  QString number;  // item number, list number, material number, key of another section
  QString name;    // category name, item name, note, material name, item / material of usage
  QString field;   // the column, as the column line names it
  QString oldValue;
  QString newValue;
};

// Compares the content of two SS files (code page 950, lines ending in CR LF). Every change
// is appended to *lines when given: the sections in the order of the new file (then those
// only the sent file has); in a section the new file's rows in order, then the rows removed.
SSChangeCounts CompareSSFiles(const QByteArray& sent, const QByteArray& now,
                              std::vector<SSChangeLine>* lines = nullptr);
