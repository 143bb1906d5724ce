#pragma once
// The sections of an SS file that the export composes row by row from one store's menu (the
// store's overrides already applied): section line, exact column line and value lines.
#include <QStringList>
#include <vector>

#include "db/recordset.h"
#include "store/material_override_rules.h"
#include "store/override_rules.h"

// "TABLECSV_MENUTYPE", its column line and one line per category.
void AppendMenuTypeSection(const std::vector<HQCategory>& categories, QStringList& out);
// "TABLECSV_MENUITEM", its column line (with ", AvailQty " when withAvailQty) and one line per
// item; written also without items.
void AppendMenuItemSection(const std::vector<HQItem>& items, bool withAvailQty, QStringList& out);
// "TABLECSV_MENUNOTE" through SaveDDTable with the columns the database reported; nothing when
// there are no notes.
void AppendMenuNoteSection(const std::vector<HQNote>& notes, const QStringList& columns,
                           const std::vector<FieldKind>& kinds, QStringList& out);
// "TABLECSV_MATLIST", its column line and one line per material sent.
void AppendMatListSection(const std::vector<HQMaterial>& materials, QStringList& out);
// "TABLECSV_MATUSAGE", its column line and one line per usage row.
void AppendMatUsageSection(const std::vector<HQUsage>& usage, QStringList& out);
