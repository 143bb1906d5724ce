#pragma once
// Carrying a new item name to the rows that refer to the item by its name.
#include <QString>

struct ItemRenameLinks {
  bool autoNotes = false;  // remark or control code "AN": automatic notes (MenuNote 1001)
  bool setItem = false;    // class S1, SN, MM or SP: side-item rows above 10000
};

// The store overrides of the category, the automatic notes, the side items (in MenuItem and
// MenuSS) and, when the name changed, the material usage take the new name. A statement that
// fails is skipped; the others still run.
void CarryItemRename(const QString& typeNo, const QString& oldName, const QString& newName,
                     const ItemRenameLinks& links);
