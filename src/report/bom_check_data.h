#pragma once
// What the material check list reads from the head-office menu (on HQConnection()).
#include <QString>
#include <QStringList>
#include <vector>

#include "report/bom_check.h"
#include "report/report_output.h"

// The usage rows of an item that name a material, each with the material's unit from the
// material list (empty when it is not there) and the quantities as plain numbers.
std::vector<BomCheckMaterial> ReadBomCheckMaterials(const QString& itemName);
// The items named, in that order, with their materials.
std::vector<BomCheckItem> ReadBomCheckItems(const QStringList& itemNames);

// Category typeNo (a number) with its name and price captions; false when there is none.
bool ReadBomCheckCategory(const QString& typeNo, BomCheckCategory& category);
// The names of the items of category typeNo, by item number.
QStringList ReadBomCheckItemNames(const QString& typeNo);

// The list of category typeNo written as a file of the given kind, without a window. False
// (reason in *error) when the category does not exist or has no items, or the file cannot be
// written; an existing file is then left as it was.
bool WriteBomCheckReport(const QString& typeNo, ReportFileKind kind, const QString& path,
                         QString* error);
