/*
 * Turns head-office menu rows into SS file lines. ComposeSSLines encodes every row once per export
 * run and totals the lines and bytes. Each Append function writes a section line and a column
 * line, then one store's rows. An unchanged row reuses the run's encoded line by index, and a row
 * the store changed is composed fresh. AppendStoreMenuSections writes the sections in file order
 * and skips notes, materials and usage when they are not wanted or have no lines.
 */
#include "distribution/ss_file_sections.h"

#include "distribution/tablecsv.h"

#include <iterator>

namespace {

QString Join(const QStringList& values) { return values.join(QLatin1Char(',')); }

template <class Row, class Compose>
std::vector<SSLine> ComposeAll(const std::vector<Row>& rows, Compose compose) {
  std::vector<SSLine> lines;
  lines.reserve(rows.size());
  // Each line is encoded here once and then shared by every store's file.
  for (const Row& row : rows) lines.push_back(ComposedLine(compose(row)));
  return lines;
}

// The store's rows: the run's line of a row unchanged, a fresh line of a changed one.
template <class Row, class Compose>
void AppendRows(const std::vector<StoreRow<Row>>& rows, const std::vector<SSLine>& composed,
                Compose compose, SSFileBuilder& out) {
  for (const StoreRow<Row>& row : rows) {
    // changed holds the store's version of the row. Otherwise index points into composed, which
    // must be built from the same source list.
    if (row.changed) {
      out.add(compose(*row.changed));
    } else {
      out.add(composed[row.index]);
    }
  }
}

}  // namespace

QStringList MenuTypeValues(const HQCategory& c) {
  return {CsvNumber(c.TypeNo), CsvText(c.TypeName), CsvText(c.Price1Cap),
          CsvText(c.Price2Cap), CsvText(c.Price3Cap), CsvNumber(c.Discount),
          CsvText(c.Remark)};
}

QStringList MenuItemValues(const HQItem& it, bool withAvailQty) {
  QStringList values{CsvNumber(it.TypeNo),  CsvNumber(it.ItemNo),  CsvText(it.ItemName),
                     CsvText(it.ItemCode),  CsvText(it.ItemType),  CsvNumber(it.Price1),
                     CsvNumber(it.Price2),  CsvNumber(it.Price3),  CsvText(it.KPtype),
                     CsvText(it.OpenCode),  CsvText(it.ImgFile),   CsvText(it.Remark),
                     CsvText(it.AvailTime), CsvText(it.CtrlFlag)};
  // AvailQty is trimmed, and a blank value is written as "0".
  if (withAvailQty) {
    const QString qty = it.AvailQty.trimmed();
    values << CsvText(qty.isEmpty() ? QStringLiteral("0") : qty);
  }
  return values;
}

QStringList MenuNoteValues(const HQNote& n, const std::vector<FieldKind>& kinds) {
  const QString fields[] = {n.TypeNo, n.ListNo, n.ItemNote, n.Remark};
  QStringList values;
  for (std::size_t i = 0; i < std::size(fields); ++i)
    values << CsvValue(QVariant(fields[i]), i < kinds.size() ? kinds[i] : FieldKind::Text);
  return values;
}

QStringList MatListValues(const HQMaterial& m) {
  return {CsvText(m.MatNo), CsvText(m.MatType), CsvText(m.MatName), CsvText(m.MatUnit),
          CsvNumber(m.MatPrice), CsvText(m.Remark)};
}

QStringList MatUsageValues(const HQUsage& u) {
  return {CsvText(u.MatName), CsvText(u.ItemName), CsvNumber(u.UQty1), CsvNumber(u.UQty2),
          CsvNumber(u.UQty3), CsvText(u.Remark)};
}

QString MenuTypeLine(const HQCategory& c) { return Join(MenuTypeValues(c)); }

QString MenuItemLine(const HQItem& it, bool withAvailQty) {
  return Join(MenuItemValues(it, withAvailQty));
}

QString MatListLine(const HQMaterial& m) { return Join(MatListValues(m)); }

QString MatUsageLine(const HQUsage& u) { return Join(MatUsageValues(u)); }

SSComposedLines ComposeSSLines(const SSMenuSource& source, bool withAvailQty) {
  SSComposedLines lines;
  lines.withAvailQty = withAvailQty;
  lines.categories = ComposeAll(source.categories, MenuTypeLine);
  lines.items = ComposeAll(source.items, [withAvailQty](const HQItem& item) {
    return MenuItemLine(item, withAvailQty);
  });
  lines.materials = ComposeAll(source.materials, MatListLine);
  lines.usage = ComposeAll(source.usage, MatUsageLine);
  // Without notes, noteColumnLine and notes stay empty.
  if (!source.notes.empty()) {
    // The notes are written by the kinds of the columns the database reported.
    lines.noteColumnLine = source.noteColumns.join(QLatin1Char(','));
    lines.notes = ComposeAll(source.notes, [&source](const HQNote& note) {
      return Join(MenuNoteValues(note, source.noteKinds));
    });
  }
  // The totals cover only the five row lists, not the section and column lines.
  for (const auto* list :
       {&lines.categories, &lines.items, &lines.notes, &lines.materials, &lines.usage}) {
    lines.lineCount += qsizetype(list->size());
    for (const SSLine& line : *list) lines.byteCount += line.bytes.size();
  }
  return lines;
}

void AppendMenuTypeSection(const SSComposedLines& lines, const StoreMenuSelection& menu,
                           SSFileBuilder& out) {
  out.add(QStringLiteral("TABLECSV_MENUTYPE"));
  out.add(QStringLiteral("TypeNo,TypeName,Price1Cap,Price2Cap,Price3Cap,Discount,Remark"));
  AppendRows(menu.categories, lines.categories, MenuTypeLine, out);
}

void AppendMenuItemSection(const SSComposedLines& lines, const StoreMenuSelection& menu,
                           SSFileBuilder& out) {
  out.add(QStringLiteral("TABLECSV_MENUITEM"));
  // The AvailQty column is named only when the lines were composed with it, so the header matches
  // the extra value.
  out.add(QStringLiteral(
              "TypeNo,ItemNo,ItemName,ItemCode,ItemType,Price1,Price2,Price3,KPtype,OpenCode,"
              "ImgFile,Remark,AvailTime,CtrlFlag") +
          (lines.withAvailQty ? QStringLiteral(", AvailQty ") : QString()));
  const bool withAvailQty = lines.withAvailQty;
  AppendRows(menu.items, lines.items,
             [withAvailQty](const HQItem& item) { return MenuItemLine(item, withAvailQty); }, out);
}

void AppendMenuNoteSection(const SSComposedLines& lines, const StoreMenuSelection& menu,
                           SSFileBuilder& out) {
  // A store without notes gets no MENUNOTE section at all.
  if (menu.notes.empty()) return;
  out.add(QStringLiteral("TABLECSV_MENUNOTE"));
  out.add(lines.noteColumnLine);
  // menu.notes holds indices into the run's notes. Notes are never composed per store.
  for (std::size_t i : menu.notes) out.add(lines.notes[i]);
}

void AppendMatListSection(const SSComposedLines& lines,
                          const std::vector<StoreRow<HQMaterial>>& materials, SSFileBuilder& out) {
  out.add(QStringLiteral("TABLECSV_MATLIST"));
  out.add(QStringLiteral("MatNo, MatType, MatName, MatUnit, MatPrice, Remark "));
  AppendRows(materials, lines.materials, MatListLine, out);
}

void AppendMatUsageSection(const SSComposedLines& lines,
                           const std::vector<StoreRow<HQUsage>>& usage, SSFileBuilder& out) {
  out.add(QStringLiteral("TABLECSV_MATUSAGE"));
  out.add(QStringLiteral("MatName,ItemName,UQty1,UQty2,UQty3,Remark"));
  AppendRows(usage, lines.usage, MatUsageLine, out);
}

void AppendStoreMenuSections(const SSComposedLines& lines, const SSStoreMenu& store,
                             bool withNotes, SSFileBuilder& out) {
  AppendMenuTypeSection(lines, store.menu, out);
  AppendMenuItemSection(lines, store.menu, out);
  if (withNotes) AppendMenuNoteSection(lines, store.menu, out);
  // Materials are written only when the store takes them and the run has some. Usage additionally
  // needs usage lines.
  if (!store.withMaterials || lines.materials.empty()) return;
  AppendMatListSection(lines, store.materials, out);
  if (!lines.usage.empty()) AppendMatUsageSection(lines, store.usage, out);
}
