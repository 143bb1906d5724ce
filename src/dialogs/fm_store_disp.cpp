#include "dialogs/fm_store_disp.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/app_settings.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/quote.h"
#include "common/window_helpers.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_modal.h"
#include "dialogs/picker_query.h"
#include "dialogs/picker_tree_marks.h"

namespace {
constexpr int kWidthTwips = 3600;
constexpr int kHeightTwips = 6000;
}  // namespace

fmStoreDisp::fmStoreDisp(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmStoreDisp"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setWindowTitle(QString());

  auto* box = new QVBoxLayout(this);
  fgList = new FlexGrid(this);
  fgList->setObjectName(QStringLiteral("fgList"));
  fgList->setEditable(false);
  fgList->setFormatString(QStringLiteral("區域別|店代號"));
  marks_ = new PickerTreeMarks(fgList, kMarkColour);
  box->addWidget(fgList, 1);

  chkAll = new QCheckBox(QStringLiteral("選擇所有的分店"), this);
  chkAll->setObjectName(QStringLiteral("chkAll"));
  box->addWidget(chkAll);

  auto* bar = new QHBoxLayout;
  cmdOK = new QPushButton(QStringLiteral("確定"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel = new QPushButton(QStringLiteral("&X取消"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  for (QPushButton* b : {cmdOK, cmdCancel}) b->setAutoDefault(false);
  bar->addWidget(cmdOK);
  bar->addWidget(cmdCancel);
  box->addLayout(bar);

  connect(fgList, &FlexGrid::cellClicked, this, [this](int r, int) { fgList_Click(r); });
  connect(chkAll, &QCheckBox::clicked, this, &fmStoreDisp::chkAll_Click);
  connect(cmdOK, &QPushButton::clicked, this, &fmStoreDisp::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &fmStoreDisp::cmdCancel_Click);

  RunLoggedVoid(QStringLiteral("fmMenuDisp_Form_Load"), [&] {
    resize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
    PlaceFormBottomRight(this);
    // Without the table StoreRight no store is hidden.
    hasStoreRight_ = PickerQuery(QStringLiteral("Select count(*) from StoreRight  Where 1 <> 1 ")).isOpen();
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
  chosen_ = false;
  cancelled_ = false;
  // "All stores" belongs to the multi-store mode; each call starts with it unticked.
  chkAll->setChecked(false);
  chkAll->setVisible(mode == Mode::SelectStore);
  if (!StoreDisp()) {
    LogError(mode == Mode::SelectStore ? QStringLiteral("SelectStore")
                                       : QStringLiteral("SelectOneStore"));
    return false;
  }
  fgList->setFocus();
  RunPickerModal(this);
  return chosen_ && !cancelled_;
}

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
  fgList->setRedraw(false);
  fgList->clearData();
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
      ok = hiddenForGroup(storeId, hidden);
      if (!ok || hidden) continue;
      AddTreeLeaf(fgList, zone + QLatin1Char('\t') + storeId);
    }
  }
  fgList->outline(1);
  fgList->setRedraw(true);
  fgList->autoSizeAll();
  marks_->clear();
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
    if (fgList->rows() <= fgList->fixedRows()) {
      chosen_ = true;
      return;
    }
    const bool all = chkAll->isChecked();
    for (int r = fgList->fixedRows(); r < fgList->rows(); ++r)
      if (IsTreeLeafRow(fgList, r)) marks_->setMarked(r, all);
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
  if (r < fgList->fixedRows() && mode_ == Mode::SelectStore && chkAll->isChecked()) accept();
}

void fmStoreDisp::cmdCancel_Click() { reject(); }

void fmStoreDisp::reject() {
  cancelled_ = true;
  QDialog::reject();
}

void fmStoreDisp::keyPressEvent(QKeyEvent* event) {
  // Esc does not close the store picker.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
