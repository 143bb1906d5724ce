/*
 * Carries an item rename to each table that refers to the item by its name text, one statement
 * each through ItemSql::Exec. The results are not checked, so a failing statement does not stop
 * the later ones.
 */
#include "menu/item/item_rename.h"

#include "common/quote.h"
#include "db/menu_vocabulary.h"
#include "db/recordset.h"
#include "menu/item/item_sql.h"

void CarryItemRename(const QString& typeNo, const QString& oldName, const QString& newName,
                     const ItemRenameLinks& links) {
  // Both names are quoted once and reused as SQL literals in every statement.
  const QString from = QuoteStr(oldName);
  const QString to = QuoteStr(newName);
  ItemSql::Exec(QStringLiteral("UPDATE MenuSS Set ItemName = ") + to +
                QStringLiteral(" WHERE TypeNo = ") + NumText(Val(typeNo)) +
                QStringLiteral("   and itemname = ") + from);
  if (links.autoNotes)
    ItemSql::Exec(QStringLiteral("Update  MENUNOTE Set Remark = ") + to +
                  QStringLiteral(" Where TypeNo =  ") + QString::number(MenuVocab::kAutoNoteTypeNo) +
                  QStringLiteral("   and Remark = ") + from);
  if (links.setItem) {
    ItemSql::Exec(QStringLiteral("Update  MENUITEM Set Remark = ") + to +
                  QStringLiteral(" Where TypeNo >= 10000 ") + QStringLiteral("   and Remark = ") + from);
    ItemSql::Exec(QStringLiteral("UPDATE MenuSS Set Remark = ") + to +
                  QStringLiteral(" Where TypeNo >= 10000 ") + QStringLiteral("   And Remark = ") + from);
  }
  // The names are compared after trimming blanks, so a rename that only adds or removes blanks
  // leaves MATUSAGE untouched.
  if (TrimBlanks(newName) != TrimBlanks(oldName))
    ItemSql::Exec(QStringLiteral("Update  MATUSAGE Set ItemName = ") + to +
                  QStringLiteral(" Where ItemName =  ") + from);
}
