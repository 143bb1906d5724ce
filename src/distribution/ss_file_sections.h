#pragma once
// The sections of an SS file that the export composes from the head-office menu and one
// store's overrides: section line, exact column line and value lines. Each head-office row's
// value line is composed once per export run (SSComposedLines); a store's file copies those
// lines and composes afresh only the rows its overrides change.
#include <QString>
#include <QStringList>
#include <vector>

#include "distribution/ss_file_builder.h"
#include "distribution/ss_menu_source.h"
#include "distribution/ss_store_menu.h"
#include "store/material_override_rules.h"
#include "store/override_rules.h"

// The values of one row of each section, each an SQL literal as the file has it.
QStringList MenuTypeValues(const HQCategory& category);
// With withAvailQty the available quantity is the last value; an empty one is written '0'
// (the stores' AvailQty column is numeric).
QStringList MenuItemValues(const HQItem& item, bool withAvailQty);
// A flavour note by the kinds of the note columns the database reported.
QStringList MenuNoteValues(const HQNote& note, const std::vector<FieldKind>& kinds);
QStringList MatListValues(const HQMaterial& material);
QStringList MatUsageValues(const HQUsage& usage);

// The value line of one row of each section: its values joined by ",".
QString MenuTypeLine(const HQCategory& category);
QString MenuItemLine(const HQItem& item, bool withAvailQty);
QString MatListLine(const HQMaterial& material);
QString MatUsageLine(const HQUsage& usage);

// The value lines of every head-office row read for an export run, in the source's order.
struct SSComposedLines {
  bool withAvailQty = false;
  std::vector<SSLine> categories;
  std::vector<SSLine> items;
  std::vector<SSLine> notes;
  QString noteColumnLine;  // the note columns as the database reported them
  std::vector<SSLine> materials;
  std::vector<SSLine> usage;
  qsizetype lineCount = 0;  // of all the lines above
  qsizetype byteCount = 0;
};
SSComposedLines ComposeSSLines(const SSMenuSource& source, bool withAvailQty);

// "TABLECSV_MENUTYPE", its column line and one line per category the store sells.
void AppendMenuTypeSection(const SSComposedLines& lines, const StoreMenuSelection& menu,
                           SSFileBuilder& out);
// "TABLECSV_MENUITEM", its column line (with ", AvailQty " when the lines were composed with
// available quantities) and one line per item; written also without items.
void AppendMenuItemSection(const SSComposedLines& lines, const StoreMenuSelection& menu,
                           SSFileBuilder& out);
// "TABLECSV_MENUNOTE", the note column line and the store's notes; nothing when the store has
// no notes.
void AppendMenuNoteSection(const SSComposedLines& lines, const StoreMenuSelection& menu,
                           SSFileBuilder& out);
// "TABLECSV_MATLIST", its column line and one line per material sent.
void AppendMatListSection(const SSComposedLines& lines,
                          const std::vector<StoreRow<HQMaterial>>& materials, SSFileBuilder& out);
// "TABLECSV_MATUSAGE", its column line and one line per usage row.
void AppendMatUsageSection(const SSComposedLines& lines,
                           const std::vector<StoreRow<HQUsage>>& usage, SSFileBuilder& out);

// The composed sections of a store's file in file order: MENUTYPE, MENUITEM, MENUNOTE (when
// withNotes and the store has notes), and when the store's materials were selected and the
// head office has materials, MATLIST and (when there are usage rows) MATUSAGE.
void AppendStoreMenuSections(const SSComposedLines& lines, const SSStoreMenu& store,
                             bool withNotes, SSFileBuilder& out);
