#include "dialogs/frm_select.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/window_helpers.h"
#include "db/grid_loaders.h"
#include "db/recordset.h"
#include "dialogs/code_list_parts.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_modal.h"
#include "dialogs/window_frame.h"

namespace {
const QString kCaption = QStringLiteral("輔助輸入視窗");
constexpr int kWidthTwips = 6000;
constexpr int kHeightTwips = 5400;
}  // namespace

frmSelect::frmSelect(QWidget* parent) : QDialog(parent) {
  const CodeListParts parts = SetUpCodeList(this, {.name = QStringLiteral("frmSelect"),
                                                   .caption = kCaption,
                                                   .header = {},  // no header line of its own
                                                   .widthTwips = kWidthTwips,
                                                   .heightTwips = kHeightTwips});
  fgCode = parts.fgCode;
  cmdOK = BarButton(this, QStringLiteral("確定"), QStringLiteral("cmdOK"));
  cmdCancel = BarButton(this, QStringLiteral("取消"), QStringLiteral("cmdCancel"));
  parts.bar->addStretch(1);
  parts.bar->addWidget(cmdOK);
  parts.bar->addWidget(cmdCancel);

  connect(cmdOK, &QPushButton::clicked, this, &frmSelect::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmSelect::cmdCancel_Click);
  connect(fgCode, &FlexGrid::keyDown, this,
          [this](int key, Qt::KeyboardModifiers mods) {
            // Ctrl+Space is left to the list: it toggles a mark in multi-row selection.
            if (mods == Qt::NoModifier || mods == Qt::KeypadModifier) fgCode_KeyDown(key);
          });
}

bool frmSelect::PickRST(const RecordSet& pRST, const QString& pvHead, const QString& pvTitle,
                        bool pbSingleButton) {
  return RunLogged(QStringLiteral("frmSelect_PickRST"), false, [&] {
    PickCode.clear();
    confirmed_ = false;
    CenterForm(this);
    RecordSet rs = pRST;
    if (!FGLoadRST(fgCode, rs)) {
      // The list of an earlier call must not pass for this one's (its marks neither).
      fgCode->clearData();
      return false;
    }
    if (!pvHead.isEmpty()) fgCode->setFormatString(pvHead);
    setWindowTitle(pvTitle.isEmpty() ? kCaption : pvTitle);
    fgCode->autoSizeAll();
    cmdOK->setVisible(!pbSingleButton);
    fgCode->setFocus();
    RunPickerModal(this);
    return confirmed_;
  });
}

void frmSelect::cmdOK_Click() {
  const int r = fgCode->row();
  if (!IsDataRow(fgCode, r)) {
    MsgBox(QStringLiteral("請選擇一筆資料"));
    return;
  }
  PickCode = fgCode->textMatrix(r, 0);
  PickDscp = fgCode->textMatrix(r, 1);
  confirmed_ = true;
  accept();
}

void frmSelect::cmdCancel_Click() {
  PickCode.clear();
  PickDscp.clear();
  confirmed_ = false;
  reject();
}

void frmSelect::fgCode_KeyDown(int key) {
  if (!IsPickKey(key)) return;
  fgCode->cancelDefault();
  confirmed_ = true;
  accept();
}
