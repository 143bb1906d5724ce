#pragma once
// The department pick list of the item grids' department buttons.
#include <QString>

// Offers the KPTYPE codes the query sql finds (Code, Dscp) or, when it finds none, the kitchen
// departments K1 to K4. False when nothing was picked or the query failed (logged under
// routine).
bool PickDepartment(const QString& sql, QString& code, const QString& routine);
