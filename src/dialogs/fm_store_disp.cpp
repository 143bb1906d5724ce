/*
 * Runs the store picker on TreePickWindow in two modes that share one window. run records the
 * mode, unticks chkAll and shows it only for several stores, then passes StoreDisp to pickFromTree
 * to build the tree. StoreDisp adds each distinct zone except 'XXX' as a node, followed by leaves
 * for its stores in listno and storeid order, skipping stores that hiddenForGroup flags.
 * hasStoreRight_ is tested once at construction and decides whether the StoreRight query runs at
 * all. Clicks on store rows set ZoneNo, StoreID and chosen_, then either accept at once or toggle
 * the row's mark.
 */
#include "dialogs/fm_store_disp.h"

#include <QCheckBox>

#include "common/app_settings.h"
#include "common/err.h"
#include "common/flexgrid.h"
#include "common/quote.h"
#include "common/window_helpers.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_query.h"
#include "dialogs/picker_tree_marks.h"

namespace {
constexpr int kWidthTwips = 3600;
constexpr int kHeightTwips = 6000;
}  // namespace

fmStoreDisp::fmStoreDisp(QWidget* parent)
    : TreePickWindow(parent, QStringLiteral("fmStoreDisp"), QString(), kMarkColour) {
  fgList->setFormatString(QStringLiteral("區域別|店代號"));
  chkAll = new QCheckBox(QStringLiteral("選擇所有的分店"), this);
  chkAll->setObjectName(QStringLiteral("chkAll"));
  box_->addWidget(chkAll);
  addButtonBar();
  connect(chkAll, &QCheckBox::clicked, this, &fmStoreDisp::chkAll_Click);

  RunLoggedVoid(QStringLiteral("fmMenuDisp_Form_Load"), [&] {
    resize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
    PlaceFormBottomRight(this);
    // Without the table StoreRight no store is hidden.
    hasStoreRight_ = PickerQuery(QStringLiteral("Select count(*) from StoreRight  Where 1 <> 1 ")).isOpen();
    // A missing StoreRight table is an expected outcome of the probe, so any error it left is
    // dropped here.
    ClearErr();
  });
}

bool fmStoreDisp::SelectOneStore() {
  return RunLogged(QStringLiteral("SelectOneStore"), false, [&] {
    PlaceFormBottomRight(this);
    return run(Mode::SelectOneStore);
  });
}

bool fmStoreDisp::SelectStore() {
  return RunLogged(QStringLiteral("SelectStore"), false, [&] { return run(Mode::SelectStore); });
}

bool fmStoreDisp::run(Mode mode) {
  mode_ = mode;
  // "All stores" belongs to the multi-store mode; each call starts with it unticked.
  chkAll->setChecked(false);
  chkAll->setVisible(mode == Mode::SelectStore);
  return pickFromTree(mode == Mode::SelectStore ? QStringLiteral("SelectStore")
                                                : QStringLiteral("SelectOneStore"),
                      [this] { return StoreDisp(); });
}

// Returns false only when the StoreRight query fails. Without the table it returns true with
// hidden false. Otherwise hidden turns true when any row for this store, APID and GrpID has a
// trimmed CFlag of "Y"; for example, rows "N" and " Y" hide the store.
bool fmStoreDisp::hiddenForGroup(const QString& storeId, bool& hidden) const {
  hidden = false;
  if (!hasStoreRight_) return true;
  RecordSet rs = PickerQuery(QStringLiteral("select * from StoreRight  where storeid = ") +
                         QuoteStr(storeId) + QStringLiteral("   and apid = ") +
                         QuoteStr(App().APID) + QStringLiteral("   and GrpID = ") +
                         QuoteStr(App().GrpID));
  if (!rs.isOpen()) return false;
  for (; !rs.eof(); rs.moveNext())
    if (rs.text(QStringLiteral("CFlag")).trimmed() == QLatin1String("Y")) hidden = true;
  return true;
}

bool fmStoreDisp::StoreDisp() {
  beginTree();
  bool ok = true;
  RecordSet zones = PickerQuery(
      QStringLiteral("SELECT distinct ZoneNo  From Store   where zoneno <> 'XXX'    ORDER BY ZoneNo"));
  ok = zones.isOpen();
  for (; ok && !zones.eof(); zones.moveNext()) {
    const QString zone = zones.text(0);
    AddTreeNode(fgList, zone + QLatin1Char('\t'));

    RecordSet stores = PickerQuery(QStringLiteral("SELECT StoreID  From store  WHERE ZoneNo = ") +
                               QuoteStr(zone) +
                               QStringLiteral("    ORDER BY ZoneNo, listno , storeid "));
    ok = stores.isOpen();
    for (; ok && !stores.eof(); stores.moveNext()) {
      const QString storeId = stores.text(0);
      bool hidden = false;
      // A failed StoreRight query makes ok false: the store is skipped and both loop conditions
      // then end the build, so StoreDisp returns false.
      ok = hiddenForGroup(storeId, hidden);
      if (!ok || hidden) continue;
      AddTreeLeaf(fgList, zone + QLatin1Char('\t') + storeId);
    }
  }
  endTree(1);
  return ok;
}

void fmStoreDisp::fgList_Click(int row) {
  RunLoggedVoid(QStringLiteral("fmMenuDisp_fgList_Click"), [&] {
    if (!ClickTreeRow(fgList, row)) return;
    ZoneNo = fgList->textMatrix(row, 0);
    StoreID = fgList->textMatrix(row, 1);
    chosen_ = true;
    if (mode_ == Mode::SelectOneStore) {
      accept();
      return;
    }
    marks_->toggle(row);
  });
}

void fmStoreDisp::chkAll_Click() {
  RunLoggedVoid(QStringLiteral("chkAll_Click"), [&] {
    // With only header rows there is nothing to mark; any click on the box still counts as a
    // choice.
    if (fgList->rows() <= fgList->fixedRows()) {
      chosen_ = true;
      return;
    }
    const bool all = chkAll->isChecked();
    for (int r = fgList->fixedRows(); r < fgList->rows(); ++r)
      if (IsTreeLeafRow(fgList, r)) marks_->setMarked(r, all);
    // chosen_ follows the tick, so unticking clears a choice made by earlier store clicks.
    chosen_ = all;
  });
}

void fmStoreDisp::cmdOK_Click() {
  const int r = fgList->row();
  if (IsTreeLeafRow(fgList, r)) {
    ZoneNo = fgList->textMatrix(r, 0);
    StoreID = fgList->textMatrix(r, 1);
    accept();
    return;
  }
  // With no data row current, 確定 still closes in the several-stores mode when the box is ticked;
  // on a zone row it does nothing.
  if (r < fgList->fixedRows() && mode_ == Mode::SelectStore && chkAll->isChecked()) accept();
}
