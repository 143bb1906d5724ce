/*
 * Gives the fmSpecialItem dialog its object name and a plain QDialog rejection; OpenSpecialItem
 * builds one on the stack and hands it the store list text along with the category, item and
 * s1TypeNo arguments.
 */
#include "store/fm_special_item.h"

#include "store/store_list.h"

fmSpecialItem::fmSpecialItem(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmSpecialItem"));
}

bool fmSpecialItem::ShowForm(const QString&, const QString&, const QString&, const QString&,
                             const QString&) {
  return false;
}

void fmSpecialItem::reject() { QDialog::reject(); }

bool OpenSpecialItem(const QString& typeNo, const QString& typeName, const QString& itemName,
                     const QString& s1TypeNo) {
  fmSpecialItem form;
  return form.ShowForm(StoreListText(), typeNo, typeName, itemName, s1TypeNo);
}
