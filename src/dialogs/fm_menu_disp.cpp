/*
 * Runs the menu-item picker on TreePickWindow. The constructor adds the button bar, the status
 * line and the list header. SelectItem passes ItemDisp to pickFromTree to build the tree. ItemDisp
 * adds one node per MENUTYPE row, each followed by leaves for its MENUITEM rows. A click on a row
 * accepted by ClickTreeRow stores TypeNo and ItemName, toggles that row's mark and sets chosen_.
 * 確定 on a leaf row stores the same two fields and closes with accept.
 */
#include "dialogs/fm_menu_disp.h"

#include "common/err.h"
#include "common/flexgrid.h"
#include "common/status_line.h"
#include "common/window_helpers.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_query.h"
#include "dialogs/picker_tree_marks.h"

namespace {
constexpr int kWidthTwips = 6600;
constexpr int kHeightTwips = 7200;
}  // namespace

fmMenuDisp::fmMenuDisp(QWidget* parent)
    : TreePickWindow(parent, QStringLiteral("fmMenuDisp"), QStringLiteral("Menu"), -1) {
  addButtonBar();
  elaMsg = new StatusLine(this);
  elaMsg->setObjectName(QStringLiteral("elaMsg"));
  box_->addWidget(elaMsg);

  RunLoggedVoid(QStringLiteral("fmMenuDisp_Form_Load"), [&] {
    fgList->setFormatString(QStringLiteral("No|Menu類別|品項名稱|"));
    resize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
  });
}

bool fmMenuDisp::SelectItem() {
  return RunLogged(QStringLiteral("SelectItem"), false, [&] {
    return pickFromTree(QStringLiteral("SelectItem"), [this] { return ItemDisp(); });
  });
}

bool fmMenuDisp::ItemDisp() {
  beginTree();
  RecordSet types =
      PickerQuery(QStringLiteral("SELECT TypeNo, TypeName, Remark  From MENUTYPE    ORDER BY TypeNo"));
  // ok carries the open state of the latest query. A failed MENUTYPE query skips the loop, and a
  // failed MENUITEM query ends both loops. The tree is still closed with endTree(0) and false is
  // returned; with no categories ok stays true.
  bool ok = types.isOpen();
  for (; ok && !types.eof(); types.moveNext()) {
    const QString typeNo = types.text(QStringLiteral("TypeNo"));
    AddTreeNode(fgList, QStringList{typeNo, types.text(QStringLiteral("TypeName")),
                                    types.text(QStringLiteral("Remark"))}
                            .join(QLatin1Char('\t')));

    // TypeNo goes through Val and NumText, so it is placed in the query as an unquoted number.
    RecordSet items = PickerQuery(
        QStringLiteral("SELECT ItemNo, ItemName,     ItemCode, KPtype , ImgFile, Remark  From "
                       "MENUITEM  WHERE TypeNo = ") +
        NumText(Val(typeNo)) + QStringLiteral("    ORDER BY ItemNo"));
    ok = items.isOpen();
    for (; ok && !items.eof(); items.moveNext()) {
      // Only the first four cells have a column in the list.
      AddTreeLeaf(fgList, QStringList{typeNo, items.text(QStringLiteral("ItemNo")),
                                      items.text(QStringLiteral("ItemName")),
                                      items.text(QStringLiteral("KPtype")),
                                      items.text(QStringLiteral("Remark")),
                                      items.text(QStringLiteral("ItemCode")),
                                      items.text(QStringLiteral("ImgFile"))}
                              .join(QLatin1Char('\t')));
    }
  }
  endTree(0);
  return ok;
}

void fmMenuDisp::fgList_Click(int row) {
  RunLoggedVoid(QStringLiteral("fmMenuDisp_fgList_Click"), [&] {
    if (!ClickTreeRow(fgList, row)) return;
    TypeNo = fgList->textMatrix(row, 0);
    ItemName = fgList->textMatrix(row, 2);
    marks_->toggle(row);
    chosen_ = true;
  });
}

void fmMenuDisp::cmdOK_Click() {
  const int r = fgList->row();
  // 確定 on a category row or the header row does nothing and the window stays open.
  if (!IsTreeLeafRow(fgList, r)) return;
  TypeNo = fgList->textMatrix(r, 0);
  ItemName = fgList->textMatrix(r, 2);
  accept();
}
