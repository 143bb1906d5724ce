#pragma once
// Record sets filled by hand for the windows that show them.
#include <QVariant>
#include <vector>

#include "db/recordset.h"

// Text fields with these names and rows (an invalid QVariant is NULL).
inline RecordSet MakeRecordSet(const QStringList& names,
                               const std::vector<std::vector<QVariant>>& rows) {
  RecordSet rs;
  rs.setColumns(names, std::vector<FieldKind>(size_t(names.size()), FieldKind::Text));
  for (const auto& r : rows) rs.addRow(r);
  rs.setOpen(true);
  return rs;
}
