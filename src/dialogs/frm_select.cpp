/*
 * Lists a record set in a centred grid and reports whether the user confirmed. PickRST loads the
 * set through FGLoadRST, applies the optional header and title, hides 確定 when asked and runs the
 * window modally. The result is the confirmed_ flag that the handlers set. 確定 copies columns 0 and
 * 1 of the current row, while Enter or Space confirm without filling those fields, which leaves
 * the marked rows for the caller to read.
 */
#include "dialogs/frm_select.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/window_helpers.h"
#include "db/grid_loaders.h"
#include "db/recordset.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_modal.h"

namespace {
const QString kCaption = QStringLiteral("輔助輸入視窗");
constexpr int kWidthTwips = 6000;
constexpr int kHeightTwips = 5400;
}  // namespace

frmSelect::frmSelect(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSelect"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setWindowTitle(kCaption);

  auto* box = new QVBoxLayout(this);
  fgCode = new FlexGrid(this);
  fgCode->setObjectName(QStringLiteral("fgCode"));
  fgCode->setEditable(false);
  fgCode->setSelectionMode(FlexGrid::SelectionMode::ByRow);
  box->addWidget(fgCode, 1);

  auto* bar = new QHBoxLayout;
  cmdOK = new QPushButton(QStringLiteral("確定"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel = new QPushButton(QStringLiteral("取消"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  for (QPushButton* b : {cmdOK, cmdCancel}) b->setAutoDefault(false);
  bar->addStretch(1);
  bar->addWidget(cmdOK);
  bar->addWidget(cmdCancel);
  box->addLayout(bar);

  connect(cmdOK, &QPushButton::clicked, this, &frmSelect::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmSelect::cmdCancel_Click);
  connect(fgCode, &FlexGrid::keyDown, this,
          [this](int key, Qt::KeyboardModifiers mods) {
            // Ctrl+Space is left to the list: it toggles a mark in multi-row selection.
            if (mods == Qt::NoModifier || mods == Qt::KeypadModifier) fgCode_KeyDown(key);
          });
  resize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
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
    // With pbSingleButton set, only 取消, Enter, Space and Esc can close the window, and only Enter
    // or Space return true.
    cmdOK->setVisible(!pbSingleButton);
    fgCode->setFocus();
    RunPickerModal(this);
    // Esc and the close box leave confirmed_ false, as PickRST set it.
    return confirmed_;
  });
}

void frmSelect::cmdOK_Click() {
  const int r = fgCode->row();
  // Without a current data row, the window shows the message and stays open.
  if (r < fgCode->fixedRows() || r >= fgCode->rows()) {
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
  if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return;
  fgCode->cancelDefault();
  // Confirms even without a current data row; PickCode stays empty because PickRST cleared it.
  confirmed_ = true;
  accept();
}
