/*
 * A modal dialog for keeping promotions. The constructor builds a heading, three tabs (detail
 * fields, a browse grid, and a check grid with the PP export folder), a button bar and a status
 * line. One eventFilter, installed on every detail field, on txtPPout and on fgList, handles
 * function keys through Form_KeyDown, moves between fields on Enter and the arrow keys after
 * LeaveField checks them, and opens pickers on double-click. mode_ holds the editing state:
 * leaving while adding or updating goes through LeaveEdit, which asks whether to save or discard.
 */
#include "promo/fm_promo.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/app_settings.h"
#include "common/dates.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/prompts.h"
#include "common/status_line.h"
#include "common/window_helpers.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_modal.h"
#include "db/adodb.h"
#include "promo/pp_file.h"
#include "promo/promo_table.h"

namespace {

// Auto-default is off, so Enter never clicks a focused button; keyPressEvent swallows Enter for
// the same reason.
QPushButton* BarButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

QLineEdit* Field(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

fmPromo::fmPromo(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmPromo"));
  setWindowTitle(QStringLiteral("促銷資料維護作業"));
  setModal(true);

  auto* head = new QFrame(this);
  head->setObjectName(QStringLiteral("elaHead"));
  auto* headRow = new QHBoxLayout(head);
  headRow->addWidget(new QLabel(App().ProgName, head), 1);
  auto* title = new QLabel(QStringLiteral("促銷資料維護作業"), head);
  title->setAlignment(Qt::AlignCenter);
  headRow->addWidget(title, 2);
  auto* day = new QLabel(DBDateDisp(QDate::currentDate()), head);
  day->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  headRow->addWidget(day, 1);

  tabMain = new QTabWidget(this);
  tabMain->setObjectName(QStringLiteral("tabMain"));
  // The pages are created without a parent; addTab reparents them to tabMain.
  auto* detail = new QWidget;
  auto* list = new QWidget;
  auto* check = new QWidget;
  BuildDetailPage(detail);
  BuildListPage(list);
  BuildCheckPage(check);
  tabMain->addTab(detail, QStringLiteral("資料視窗"));
  tabMain->addTab(list, QStringLiteral("瀏覽視窗"));
  tabMain->addTab(check, QStringLiteral("其它作業"));

  lblMode = new QLabel(this);
  lblMode->setObjectName(QStringLiteral("lblMode"));
  elaMsg = new StatusLine(this);
  elaMsg->setObjectName(QStringLiteral("elaMsg"));
  auto* status = new QHBoxLayout;
  status->addWidget(lblMode);
  status->addWidget(elaMsg, 1);

  auto* body = new QHBoxLayout;
  body->addWidget(tabMain, 1);
  body->addWidget(BuildButtonBar());

  auto* all = new QVBoxLayout(this);
  all->addWidget(head);
  all->addLayout(body, 1);
  all->addLayout(status);
  resize(900, 600);

  // The filters are installed after every Build call, because fields() reads the members those
  // calls set.
  for (QLineEdit* box : fields()) box->installEventFilter(this);
  txtPPout->installEventFilter(this);
  fgList->installEventFilter(this);

  connect(fgList, &FlexGrid::keyDown, this, [this](int key, Qt::KeyboardModifiers) { fgList_KeyDown(key); });
  connect(fgList, &FlexGrid::cellDoubleClicked, this, [this](int, int) { fgList_DblClick(); });
  connect(fgList, &FlexGrid::rowColChange, this, [this](int, int) { fgList_RowColChange(); });
  // Clicking the status line clears its message.
  connect(elaMsg, &StatusLine::clicked, elaMsg, &QLabel::clear);
}

void fmPromo::BuildDetailPage(QWidget* page) {
  txtPromoName = Field(page, QStringLiteral("txtPromoName"));
  txtMatchItem = Field(page, QStringLiteral("txtMatchItem"));
  txtMatchGroup = Field(page, QStringLiteral("txtMatchGroup"));
  txtPDateB = Field(page, QStringLiteral("txtPDateB"));
  txtPDateE = Field(page, QStringLiteral("txtPDateE"));
  txtCheckItem = Field(page, QStringLiteral("txtCheckItem"));
  txtCheckGroup = Field(page, QStringLiteral("txtCheckGroup"));
  txtPromoType = Field(page, QStringLiteral("txtPromoType"));
  txtPriceCode = Field(page, QStringLiteral("txtPriceCode"));
  txtMatchQty = Field(page, QStringLiteral("txtMatchQty"));
  txtStoreID = Field(page, QStringLiteral("txtStoreID"));
  txtRemark = Field(page, QStringLiteral("txtRemark"));
  txtUserID = Field(page, QStringLiteral("txtUserID"));
  txtRNo = Field(page, QStringLiteral("txtRNo"));
  // txtRNo is hidden and is not in fields(), so it gets no event filter; it sits below the last
  // visible field.
  txtRNo->setVisible(false);

  // Display order of the detail fields; the loop puts each caption in column 0 and its box in
  // column 1.
  const QList<QPair<QString, QLineEdit*>> rows = {
      {QStringLiteral("促銷名稱"), txtPromoName}, {QStringLiteral("促銷商品"), txtMatchItem},
      {QStringLiteral("促銷群組"), txtMatchGroup}, {QStringLiteral("有效起日"), txtPDateB},
      {QStringLiteral("有效迄日"), txtPDateE},     {QStringLiteral("折扣商品"), txtCheckItem},
      {QStringLiteral("折扣群組"), txtCheckGroup}, {QStringLiteral("促銷類型"), txtPromoType},
      {QStringLiteral("折扣代碼"), txtPriceCode},  {QStringLiteral("核對數量"), txtMatchQty},
      {QStringLiteral("適用分店"), txtStoreID},    {QStringLiteral("備註"), txtRemark},
      {QStringLiteral("人員代碼"), txtUserID}};
  auto* grid = new QGridLayout(page);
  int r = 0;
  for (const auto& [caption, box] : rows) {
    auto* label = new QLabel(caption, page);
    if (box == txtStoreID) label->setStyleSheet(QStringLiteral("color: blue;"));
    grid->addWidget(label, r, 0);
    grid->addWidget(box, r, 1);
    ++r;
  }
  grid->addWidget(txtRNo, r, 1);
  // The stretch row below the fields keeps them at the top of the page.
  grid->setRowStretch(r + 1, 1);
}

void fmPromo::BuildListPage(QWidget* page) {
  fgList = PageGrid(page, QStringLiteral("fgList"));
  cmdCopy = BarButton(page, QStringLiteral("cmdCopy"), QStringLiteral("&C複製"));
  auto* v = new QVBoxLayout(page);
  v->addWidget(fgList, 1);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(cmdCopy);
  v->addLayout(row);
  connect(cmdCopy, &QPushButton::clicked, this, &fmPromo::cmdCopy_Click);
}

void fmPromo::BuildCheckPage(QWidget* page) {
  // Lists the promotions valid on the business date, one line per discounted item.
  Command1 = BarButton(page, QStringLiteral("Command1"), QStringLiteral("&L促銷核對清單"));
  // The check grid fills the space between the list button and the export row.
  fgCheck = PageGrid(page, QStringLiteral("fgCheck"));
  txtPPout = Field(page, QStringLiteral("txtPPout"));
  cmdExportData = BarButton(page, QStringLiteral("cmdExportData"), QStringLiteral("資料轉出"));
  auto* v = new QVBoxLayout(page);
  auto* top = new QHBoxLayout;
  top->addWidget(Command1);
  top->addStretch(1);
  v->addLayout(top);
  v->addWidget(fgCheck, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(QStringLiteral("PP促銷檔轉出目錄"), page));
  bottom->addWidget(txtPPout, 1);
  bottom->addWidget(cmdExportData);
  v->addLayout(bottom);
  connect(Command1, &QPushButton::clicked, this, &fmPromo::Command1_Click);
  connect(cmdExportData, &QPushButton::clicked, this, &fmPromo::cmdExportData_Click);
}

// The buttons are laid out top to bottom: editing buttons, the navigation row, confirm and cancel,
// then exit after the stretch.
QWidget* fmPromo::BuildButtonBar() {
  auto* bar = new QWidget(this);
  auto* v = new QVBoxLayout(bar);
  cmdAddnew = BarButton(bar, QStringLiteral("cmdAddnew"), QStringLiteral("&A新增"));
  cmdQuery = BarButton(bar, QStringLiteral("cmdQuery"), QStringLiteral("&Q查詢"));
  cmdUpdate = BarButton(bar, QStringLiteral("cmdUpdate"), QStringLiteral("&U修正"));
  cmdDelete = BarButton(bar, QStringLiteral("cmdDelete"), QStringLiteral("&D刪除"));
  cmdQueryALL = BarButton(bar, QStringLiteral("cmdQueryALL"), QStringLiteral("本店查詢"));
  cmdBrowse = BarButton(bar, QStringLiteral("cmdBrowse"), QStringLiteral("&B瀏覽"));
  cmdFirst = BarButton(bar, QStringLiteral("cmdFirst"), QStringLiteral("|<"));
  cmdPrevious = BarButton(bar, QStringLiteral("cmdPrevious"), QStringLiteral("<"));
  cmdNext = BarButton(bar, QStringLiteral("cmdNext"), QStringLiteral(">"));
  cmdLast = BarButton(bar, QStringLiteral("cmdLast"), QStringLiteral(">|"));
  cmdExec = BarButton(bar, QStringLiteral("cmdExec"), QStringLiteral("&Y確認"));
  cmdCancel = BarButton(bar, QStringLiteral("cmdCancel"), QStringLiteral("&X取消"));
  cmdExit = BarButton(bar, QStringLiteral("cmdExit"), QStringLiteral("&Z結束"));
  for (QPushButton* b : {cmdAddnew, cmdQuery, cmdUpdate, cmdDelete, cmdQueryALL, cmdBrowse})
    v->addWidget(b);
  auto* nav = new QHBoxLayout;
  for (QPushButton* b : {cmdFirst, cmdPrevious, cmdNext, cmdLast}) nav->addWidget(b);
  v->addLayout(nav);
  for (QPushButton* b : {cmdExec, cmdCancel}) v->addWidget(b);
  v->addStretch(1);
  v->addWidget(cmdExit);

  connect(cmdAddnew, &QPushButton::clicked, this, &fmPromo::cmdAddnew_Click);
  connect(cmdQuery, &QPushButton::clicked, this, &fmPromo::cmdQuery_Click);
  connect(cmdUpdate, &QPushButton::clicked, this, &fmPromo::cmdUpdate_Click);
  connect(cmdDelete, &QPushButton::clicked, this, &fmPromo::cmdDelete_Click);
  connect(cmdQueryALL, &QPushButton::clicked, this, &fmPromo::cmdQueryALL_Click);
  connect(cmdBrowse, &QPushButton::clicked, this, &fmPromo::cmdBrowse_Click);
  connect(cmdFirst, &QPushButton::clicked, this, &fmPromo::cmdFirst_Click);
  connect(cmdPrevious, &QPushButton::clicked, this, &fmPromo::cmdPrevious_Click);
  connect(cmdNext, &QPushButton::clicked, this, &fmPromo::cmdNext_Click);
  connect(cmdLast, &QPushButton::clicked, this, &fmPromo::cmdLast_Click);
  connect(cmdExec, &QPushButton::clicked, this, &fmPromo::cmdExec_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &fmPromo::cmdCancel_Click);
  connect(cmdExit, &QPushButton::clicked, this, &fmPromo::cmdExit_Click);
  return bar;
}

// The thirteen visible detail fields in layout order; txtRNo and txtPPout are not among them.
QList<QLineEdit*> fmPromo::fields() const {
  return {txtPromoName, txtMatchItem, txtMatchGroup, txtPDateB,  txtPDateE,
          txtCheckItem, txtCheckGroup, txtPromoType, txtPriceCode, txtMatchQty,
          txtStoreID,   txtRemark,    txtUserID};
}

// Form_Load runs before the dialog is centred and the modal loop starts.
bool fmPromo::ShowForm() {
  return RunLogged(QStringLiteral("Form_Load"), false, [&] {
    Form_Load();
    CenterForm(this);
    RunPickerModal(this);
    return true;
  });
}

// CheckTable_PromoL2 runs before both grids are set up; the detail tab is selected last.
void fmPromo::Form_Load() {
  RunLoggedVoid(QStringLiteral("InitForm"), [&] {
    CheckTable_PromoL2(HQConnection());
    SetupList();
    SetupCheck();
    SetInitMode();
    txtPPout->setText(PPOutSetting());
    tabMain->setCurrentIndex(pageDetail);
  });
}

void fmPromo::Tell(const QString& text) { DispElaMsg(elaMsg, text); }

// press calls a handler only when its button is enabled, so a shortcut key obeys the same enabled
// state as the button. True means the key was handled. PageUp and PageDown act only on the detail
// tab, while Home and End act on any tab.
bool fmPromo::Form_KeyDown(int key) {
  return RunLogged(QStringLiteral("Form_KeyDown"), false, [&] {
    const auto press = [](QPushButton* b, void (fmPromo::*handler)(), fmPromo* w) {
      if (!b->isEnabled()) return false;
      (w->*handler)();
      return true;
    };
    const bool detailShown = tabMain->currentIndex() == pageDetail;
    switch (key) {
      case Qt::Key_F2: return press(cmdExec, &fmPromo::cmdExec_Click, this);
      case Qt::Key_F4: return press(cmdCancel, &fmPromo::cmdCancel_Click, this);
      case Qt::Key_Home: return press(cmdFirst, &fmPromo::cmdFirst_Click, this);
      case Qt::Key_End: return press(cmdLast, &fmPromo::cmdLast_Click, this);
      case Qt::Key_PageUp:
        return detailShown && press(cmdPrevious, &fmPromo::cmdPrevious_Click, this);
      case Qt::Key_PageDown:
        return detailShown && press(cmdNext, &fmPromo::cmdNext_Click, this);
      default: break;
    }
    return false;
  });
}

bool fmPromo::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Function keys are tried first, so F2 and F4 work from inside any field.
      if (Form_KeyDown(key)) return true;
      // Enter and the arrow keys move on from the detail fields; txtPPout is left out of this.
      if (box && box != txtPPout &&
          (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down || key == Qt::Key_Up)) {
        // A refused field keeps the focus.
        if (!LeaveField(box)) return true;
        return EnterAsTab(box, key);
      }
      break;
    }
    case QEvent::FocusIn:
      if (box) SelectAllText(box);
      break;
    case QEvent::FocusOut:
      // Losing focus to a popup or to another window does not validate, so opening a picker or
      // switching windows runs no field check.
      if (box && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
          static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        LeaveField(box);
      break;
    case QEvent::MouseButtonDblClick:
      // Only the five boxes with a picker consume the double-click; any other box falls through to
      // QDialog.
      if (box == txtPDateB) txtPDateB_DblClick();
      else if (box == txtPDateE) txtPDateE_DblClick();
      else if (box == txtPromoType) txtPromoType_DblClick();
      else if (box == txtStoreID) txtStoreID_DblClick();
      else if (box == txtPPout) txtPPout_DblClick();
      else break;
      return true;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

// Only the two date fields and the promotion type are validated; true lets the focus go.
bool fmPromo::LeaveField(QLineEdit* box) {
  if (box == txtPDateB) return txtPDateB_Validate();
  if (box == txtPDateE) return txtPDateE_Validate();
  if (box == txtPromoType) return txtPromoType_Validate();
  return true;
}

// Catches keys pressed while the focus is on a widget that has no filter, such as a button.
void fmPromo::keyPressEvent(QKeyEvent* e) {
  if (Form_KeyDown(e->key())) return;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;  // no default button
  QDialog::keyPressEvent(e);
}

// Clears the status line before QDialog handles the close.
void fmPromo::closeEvent(QCloseEvent* e) {
  elaMsg->clear();
  QDialog::closeEvent(e);  // through reject()
}

// Esc also arrives here; when LeaveEdit answers false the dialog stays open with the edit.
void fmPromo::reject() {
  if (!LeaveEdit()) return;
  QDialog::reject();
}

// Outside add and update there is nothing to save. Answering No to saving asks a second question,
// and No to that keeps the edit open.
bool fmPromo::LeaveEdit() {
  if (mode_ != Mode::AddNew && mode_ != Mode::Update) return true;
  if (AskYesNo(QStringLiteral("資料尚未存檔, 是否存檔?"))) {
    cmdExec_Click();
    // A refused or failed save keeps the window open with the edit.
    return mode_ != Mode::AddNew && mode_ != Mode::Update;
  }
  if (!AskYesNo(QStringLiteral("確定放棄輸入的資料並結束?"))) return false;
  cmdCancel_Click();
  return true;
}

// close() goes through closeEvent and reject(), so an unsaved edit still reaches LeaveEdit.
void fmPromo::cmdExit_Click() {
  elaMsg->clear();
  close();
}
