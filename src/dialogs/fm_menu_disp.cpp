#include "dialogs/fm_menu_disp.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/err.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/status_line.h"
#include "common/window_helpers.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_modal.h"
#include "dialogs/picker_query.h"
#include "dialogs/picker_tree_marks.h"

namespace {
constexpr int kWidthTwips = 6600;
constexpr int kHeightTwips = 7200;
}  // namespace

fmMenuDisp::fmMenuDisp(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmMenuDisp"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setWindowTitle(QStringLiteral("Menu"));

  auto* box = new QVBoxLayout(this);
  fgList = new FlexGrid(this);
  fgList->setObjectName(QStringLiteral("fgList"));
  fgList->setEditable(false);
  marks_ = new PickerTreeMarks(fgList, -1);
  box->addWidget(fgList, 1);

  auto* bar = new QHBoxLayout;
  cmdOK = new QPushButton(QStringLiteral("確定"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel = new QPushButton(QStringLiteral("&X取消"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  for (QPushButton* b : {cmdOK, cmdCancel}) b->setAutoDefault(false);
  bar->addWidget(cmdOK);
  bar->addWidget(cmdCancel);
  box->addLayout(bar);

  elaMsg = new StatusLine(this);
  elaMsg->setObjectName(QStringLiteral("elaMsg"));
  box->addWidget(elaMsg);

  connect(fgList, &FlexGrid::cellClicked, this, [this](int r, int) { fgList_Click(r); });
  connect(cmdOK, &QPushButton::clicked, this, &fmMenuDisp::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &fmMenuDisp::cmdCancel_Click);

  RunLoggedVoid(QStringLiteral("fmMenuDisp_Form_Load"), [&] {
    fgList->setFormatString(QStringLiteral("No|Menu類別|品項名稱|"));
    resize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
  });
}

bool fmMenuDisp::SelectItem() {
  return RunLogged(QStringLiteral("SelectItem"), false, [&] {
    chosen_ = false;
    cancelled_ = false;
    if (!ItemDisp()) {
      LogError(QStringLiteral("SelectItem"));
      return false;
    }
    fgList->setFocus();
    RunPickerModal(this);
    return chosen_ && !cancelled_;
  });
}

bool fmMenuDisp::ItemDisp() {
  fgList->setRedraw(false);
  fgList->clearData();
  RecordSet types =
      PickerQuery(QStringLiteral("SELECT TypeNo, TypeName, Remark  From MENUTYPE    ORDER BY TypeNo"));
  bool ok = types.isOpen();
  for (; ok && !types.eof(); types.moveNext()) {
    const QString typeNo = types.text(QStringLiteral("TypeNo"));
    AddTreeNode(fgList, QStringList{typeNo, types.text(QStringLiteral("TypeName")),
                                    types.text(QStringLiteral("Remark"))}
                            .join(QLatin1Char('\t')));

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
  fgList->outline(0);
  fgList->setRedraw(true);
  fgList->autoSizeAll();
  marks_->clear();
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
  if (!IsTreeLeafRow(fgList, r)) return;
  TypeNo = fgList->textMatrix(r, 0);
  ItemName = fgList->textMatrix(r, 2);
  accept();
}

void fmMenuDisp::cmdCancel_Click() { reject(); }

void fmMenuDisp::reject() {
  cancelled_ = true;
  QDialog::reject();
}

void fmMenuDisp::keyPressEvent(QKeyEvent* event) {
  // Esc does not close the item picker.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
