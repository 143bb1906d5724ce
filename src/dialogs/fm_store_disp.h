#pragma once
// fmStoreDisp: the store picker. A tree of zones (node rows, tag "X") and their stores (leaf
// rows, tag "I") under the header "區域別|店代號", without the stores of zone "XXX" and without
// the stores the user's group may not see (StoreRight.CFlag = "Y" for App().APID and
// App().GrpID). Clicking a zone row collapses or expands it; zone rows are never chosen.
// The window stays alive between calls; callers read ZoneNo, StoreID and the marked rows.
#include <QString>

#include "dialogs/tree_pick_window.h"

class QCheckBox;

class fmStoreDisp : public TreePickWindow {
  Q_OBJECT
 public:
  // Background of a marked store row (&H00FFFF80).
  static constexpr long kMarkColour = 0xFFFF80;

  explicit fmStoreDisp(QWidget* parent = nullptr);

  // One store: clicking a store row picks it (ZoneNo, StoreID) and closes the window. True
  // when a store was clicked and the window was not left with "&X取消".
  bool SelectOneStore();
  // Several stores: clicking a store row toggles its mark; "選擇所有的分店" marks or unmarks
  // them all. True when a store row was clicked or the box ticked (and not unticked again
  // without a store click afterwards) and the window was not left with "&X取消". The chosen
  // stores are the marked rows of fgList.
  bool SelectStore();

  // Builds the tree; false when a query failed (the error is in Err()).
  bool StoreDisp();
  // Whether the head-office database has the table StoreRight (tested when the window loads).
  bool hasStoreRight() const { return hasStoreRight_; }

  QString ZoneNo;
  QString StoreID;

  // Handlers ("&X取消" and the close box are the tree picker's own).
  void fgList_Click(int row) override;
  void chkAll_Click();
  void cmdOK_Click() override;

  QCheckBox* chkAll;

 private:
  enum class Mode { SelectOneStore, SelectStore };

  bool hiddenForGroup(const QString& storeId, bool& hidden) const;
  bool run(Mode mode);

  Mode mode_ = Mode::SelectStore;
  bool hasStoreRight_ = false;
};
