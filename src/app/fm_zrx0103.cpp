#include "app/fm_zrx0103.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/app_settings.h"
#include "app/program_font.h"
#include "app/tab_control.h"
#include "common/dates.h"
#include "common/flexgrid.h"
#include "common/logs.h"
#include "common/page_kit.h"
#include "common/prompts.h"
#include "common/settings_store.h"
#include "common/status_line.h"
#include "db/adodb.h"
#include "distribution/shared_export_page.h"
#include "distribution/ss_export_page.h"
#include "distribution/xx_export_page.h"
#include "menu/category/category_page.h"
#include "menu/item/item_page.h"
#include "menu/note/note_page.h"
#include "menu/set_item/set_item_page.h"
#include "menu/usage/usage_page.h"
#include "pricechange/price_change_page.h"
#include "store/store_check_page.h"

fmZRX0103::fmZRX0103(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fmZRX0103"));
  setWindowTitle(QStringLiteral("fmZRX0103"));
  // Opened maximised, without a minimise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(ProgramFont());
  resize(1280, 800);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  layout->addWidget(BuildHeading());
  elaMsg = new StatusLine(this);  // the pages report in the status bar's line
  // A run log that cannot be written is told in the status line (once), not lost silently.
  SetRunLogTrouble([line = QPointer<StatusLine>(elaMsg)](const QString& text) {
    if (line) DispElaMsg(line, text);
  });
  BuildTabs();
  layout->addWidget(tabPage, 1);
  layout->addWidget(BuildStatusBar());
}

fmZRX0103::~fmZRX0103() = default;

QStringList fmZRX0103::TabCaptions() {
  return QStringLiteral("類別|單品|用料|口味設定|變價檔|附餐設定/AN|分店設定檢查|轉出分店SS檔|"
                        "轉出共用資料|轉出分店XX檔")
      .split(QLatin1Char('|'));
}

QFrame* fmZRX0103::BuildHeading() {
  elaHead = new QFrame(this);
  elaHead->setObjectName(QStringLiteral("elaHead"));
  elaHead->setAutoFillBackground(true);
  QPalette p = elaHead->palette();
  p.setColor(QPalette::Window, QColor(0x00, 0x33, 0x66));
  p.setColor(QPalette::WindowText, Qt::white);
  elaHead->setPalette(p);

  const QString texts[3] = {QStringLiteral("ZRX0103"), QStringLiteral("餐飲MENU設定"), QString()};
  for (int i = 0; i < 3; ++i) {
    lblHead[i] = new QLabel(texts[i], elaHead);
    lblHead[i]->setObjectName(QStringLiteral("lblHead%1").arg(i));
  }
  QFont title = lblHead[1]->font();
  title.setPointSizeF(title.pointSizeF() * 1.6);
  title.setBold(true);
  lblHead[1]->setFont(title);
  lblHead[1]->setAlignment(Qt::AlignCenter);
  lblHead[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  auto* row = new QHBoxLayout(elaHead);
  row->setContentsMargins(10, 4, 10, 4);
  row->addWidget(lblHead[0], 1);
  row->addWidget(lblHead[1], 2);
  row->addWidget(lblHead[2], 1);
  return elaHead;
}

QFrame* fmZRX0103::BuildStatusBar() {
  elaSBar = new QFrame(this);
  elaSBar->setObjectName(QStringLiteral("elaSBar"));
  elaSBar->setFrameShape(QFrame::StyledPanel);
  lblMode = new QLabel(elaSBar);
  lblMode->setObjectName(QStringLiteral("lblMode"));
  lblMode->setMinimumWidth(80);
  elaMsg->setParent(elaSBar);
  elaMsg->setObjectName(QStringLiteral("elaMsg"));
  elaMsg->setFrameShape(QFrame::Panel);
  elaMsg->setFrameShadow(QFrame::Sunken);
  elaMsg->setFlood(0);
  lblStatus = new QLabel(elaSBar);
  lblStatus->setObjectName(QStringLiteral("lblStatus"));
  lblStatus->setMinimumWidth(120);
  lblStatus->setAlignment(Qt::AlignCenter);
  cmdExit = new QPushButton(QStringLiteral("&Z結束"), elaSBar);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  cmdExit->setAutoDefault(false);
  // Clicking it leaves the focus where it is: a cell being typed is not saved by the click but
  // set aside by the exit question.
  cmdExit->setFocusPolicy(Qt::NoFocus);
  connect(cmdExit, &QPushButton::clicked, this, &fmZRX0103::cmdExit_Click);

  auto* row = new QHBoxLayout(elaSBar);
  row->setContentsMargins(4, 2, 4, 2);
  row->addWidget(lblMode);
  row->addWidget(elaMsg, 1);
  row->addWidget(lblStatus);
  row->addWidget(cmdExit);
  return elaSBar;
}

void fmZRX0103::BuildTabs() {
  tabPage = new TabControl(this);
  tabPage->setObjectName(QStringLiteral("tabPage"));
  categoryPage = new CategoryPage(elaMsg);
  itemPage = new ItemPage(elaMsg);
  usagePage = new UsagePage(elaMsg);
  notePage = new NotePage(elaMsg);
  priceChangePage = new PriceChangePage(elaMsg);
  setItemPage = new SetItemPage(elaMsg);
  storeCheckPage = new StoreCheckPage(elaMsg);
  ssExportPage = new SSExportPage(elaMsg);
  sharedExportPage = new SharedExportPage(elaMsg);
  xxExportPage = new XXExportPage(elaMsg);
  QWidget* const pages[] = {categoryPage,  itemPage,       usagePage,    notePage,
                            priceChangePage, setItemPage,  storeCheckPage, ssExportPage,
                            sharedExportPage, xxExportPage};
  const QStringList captions = TabCaptions();
  for (int i = 0; i < captions.size(); ++i) tabPage->addTab(pages[i], captions[i]);
  connect(tabPage, &TabControl::switching, this, &fmZRX0103::tabPage_Switch);
  connect(tabPage, &TabControl::switched, this, &fmZRX0103::tabPage_Click);
  // A double-clicked category opens its items; the notes belong to the current category.
  connect(categoryPage, &CategoryPage::categoryOpened, this,
          [this] { tabPage->setCurrentIndex(TabItem); });
  connect(categoryPage, &CategoryPage::categoryRenumbered, itemPage,
          &ItemPage::FollowCategoryRenumber);
  EnableButton(categoryPage->cmdCheckKPType, this, &fmZRX0103::cmdCheckKPType_Click);
  EnableButton(categoryPage->cmdPrintBOM, this, &fmZRX0103::cmdPrintBOM_Click);
  connect(sharedExportPage, &SharedExportPage::showTab, tabPage, &TabControl::setCurrentIndex);
  notePage->fg0 = categoryPage->fg0;
  storeCheckPage->fgStore = ssExportPage->fgStore;
  // A store column of the check opens that store's menu as its SS file gives it.
  connect(storeCheckPage, &StoreCheckPage::storeMenuRequested, ssExportPage,
          &SSExportPage::OpenStoreMenu);
}

void fmZRX0103::Form_Load() {
  const QFileInfo program(QCoreApplication::applicationFilePath());
  if (program.exists())
    lblHead[0]->setToolTip(QStringLiteral("檔案日期:") +
                           program.lastModified().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
  lblHead[1]->setToolTip(QStringLiteral("V%1.%2.%3")
                             .arg(ZRX_VERSION_MAJOR)
                             .arg(ZRX_VERSION_MINOR)
                             .arg(ZRX_VERSION_PATCH));
  lblHead[2]->setText(DBDateDisp(QDate::currentDate()));
  lblStatus->setText(App().UserID);
  lblStatus->setToolTip(HQConnection() ? HQConnection()->dataSource() : QString());
  lblMode->clear();
  InitForm();
  QApplication::processEvents();
  elaMsg->setText(lblHead[0]->toolTip());
}

namespace {

// A grid cell being typed when the exit question comes: the question's window takes the focus,
// and a cell losing the focus is saved. The cell is set aside (its editor closed, nothing saved)
// while the questions are open and is saved only when the user says so.
struct SetAsideCell {
  QPointer<FlexGrid> grid;
  int row = -1;
  int col = -1;
  QString text;

  static SetAsideCell Take(QWidget* window) {
    SetAsideCell cell;
    for (FlexGrid* fg : window->findChildren<FlexGrid*>()) {
      if (!fg->openEdit(cell.row, cell.col, cell.text)) continue;
      cell.grid = fg;
      fg->abandonEdit();
      break;
    }
    return cell;
  }
  // True when the typed text differs from what the cell holds.
  bool changed() const { return grid && grid->textMatrix(row, col) != text; }
  // The user goes on typing where they were.
  void resume() const {
    if (!grid) return;
    if (grid->resumeEdit(row, col, text) && grid->editorWidget()) grid->editorWidget()->setFocus();
  }
  // Saves the typed text as leaving the cell would; false when the page refused it.
  bool save() const { return !grid || grid->commitEdit(row, col, text); }
};

}  // namespace

bool fmZRX0103::ConfirmExit() {
  elaMsg->clear();
  const SetAsideCell typing = SetAsideCell::Take(this);
  if (!AskYesNo(QStringLiteral("確定要離開嗎?"), MsgIcon::Information)) {
    typing.resume();
    return false;
  }
  if (typing.changed() &&
      AskYesNo(QStringLiteral("正在輸入的資料「") + typing.text +
                   QStringLiteral("」尚未存入，是否要存入?"),
               MsgIcon::Question) &&
      !typing.save()) {
    typing.resume();  // refused with its message: the user corrects it
    return false;
  }
  const QString dir = priceChangePage->txtDir->text().trimmed();
  QString why;
  if (dir.isEmpty() ||
      WriteSetting(QStringLiteral("QJVA"), App().ProgName, QStringLiteral("SaveDir"), dir, &why))
    return true;
  // The folder would be lost without a word: the user decides.
  if (AskYesNo(QStringLiteral("變價檔存放目錄未儲存: ") + why + QStringLiteral("\r\n仍要離開嗎?"),
               MsgIcon::Warning))
    return true;
  typing.resume();
  return false;
}

void fmZRX0103::cmdExit_Click() {
  if (!ConfirmExit()) return;
  exitConfirmed_ = true;
  close();
}

void fmZRX0103::closeEvent(QCloseEvent* e) {
  // Closing by the window frame asks the same question as the exit button.
  if (!exitConfirmed_ && !ConfirmExit()) {
    e->ignore();
    return;
  }
  exitConfirmed_ = true;
  e->accept();
  emit exited();
}
