#pragma once
// What the material check list reads from the head-office menu (on HQConnection()). Every
// reader returns false when a query fails (the reason in Err()): a failure never reads as
// "no rows".
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "report/bom_check.h"
#include "report/report_output.h"

// The usage rows of an item that name a material, each with the material's unit from the
// material list (empty when it is not there) and the quantities as plain numbers.
bool ReadBomCheckMaterials(const QString& itemName, std::vector<BomCheckMaterial>& materials);
// The items named, in that order, with their materials.
bool ReadBomCheckItems(const QStringList& itemNames, std::vector<BomCheckItem>& items);

// Category typeNo (a number) with its name and price captions; category stays empty when there
// is none (or typeNo is no number).
bool ReadBomCheckCategory(const QString& typeNo, std::optional<BomCheckCategory>& category);
// The names of the items of category typeNo, by item number (none when typeNo is no number).
bool ReadBomCheckItemNames(const QString& typeNo, QStringList& names);

// The list of category typeNo written as a file of the given kind, without a window. False
// (reason in *error) when a query fails (logged quietly as "WriteBomCheckReport"), the category
// does not exist or has no items, or the file cannot be written; an existing file is then left
// as it was.
bool WriteBomCheckReport(const QString& typeNo, ReportFileKind kind, const QString& path,
                         QString* error);
