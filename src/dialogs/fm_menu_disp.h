#pragma once
// fmMenuDisp: the item picker "Menu". A tree of the menu categories (node rows, tag "X":
// TypeNo, TypeName, Remark) and their items (leaf rows, tag "I": TypeNo, ItemNo, ItemName,
// KPtype) under the header "No|Menu類別|品項名稱|". Clicking a category row collapses or
// expands it; clicking an item row toggles its mark. The window stays alive between calls;
// callers read TypeNo, ItemName and the marked rows.
#include <QString>

#include "dialogs/tree_pick_window.h"

class StatusLine;

class fmMenuDisp : public TreePickWindow {
  Q_OBJECT
 public:
  explicit fmMenuDisp(QWidget* parent = nullptr);

  // True when an item row was clicked and the window was not left with "&X取消"; the chosen
  // items are the marked rows of fgList. TypeNo and ItemName are those of the last clicked or
  // confirmed item.
  bool SelectItem();

  // Builds the tree, categories collapsed; false when a query failed (the error is in Err()).
  bool ItemDisp();

  QString TypeNo;
  QString ItemName;

  // Handlers ("&X取消" and the close box are the tree picker's own).
  void fgList_Click(int row) override;
  void cmdOK_Click() override;

 private:
  StatusLine* elaMsg;
};
