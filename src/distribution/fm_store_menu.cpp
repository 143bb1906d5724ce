/*
 * Shows one store's menu for an effective date as its SS file would carry it, with materials and
 * available quantities, one grid tab per section. The constructor reads the store's name for the
 * heading and sets up the six grids. Recompute reads the menu for useDate_ and fills the grids
 * through the shared store-menu grid helpers. Changing the date in txtUseDate, by typing or by the
 * date picker on double-click, goes through txtUseDate_Validate. That method updates useDate_ and
 * recomputes only when the date really changed.
 */
#include "distribution/fm_store_menu.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/busy_guard.h"
#include "common/csv_file.h"
#include "common/dates.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/page_kit.h"
#include "common/prompts.h"
#include "common/quote.h"
#include "common/status_line.h"
#include "common/window_helpers.h"
#include "db/adodb.h"
#include "distribution/export_checks.h"
#include "distribution/ss_export.h"

namespace {

// The file the window shows: the whole menu, with notes, materials and available quantities.
SSExportOptions StoreMenuOptions() {
  // Materials and available quantities are switched on. The constructor and Recompute both take
  // their options from here, so the grid layout and its contents agree.
  SSExportOptions options;
  options.exportMat = true;
  options.exportAvailQty = true;
  return options;
}

// The store's name for the heading; a failed reading is recorded (the heading then shows the ID
// alone, and the menu's own reading reports the failure).
QString StoreName(const QString& storeID) {
  Connection* hq = HQConnection();
  // Without a head-office connection, or when the store is not found, the heading shows the store
  // ID alone.
  if (!hq) return {};
  RecordSet rs =
      hq->query(QStringLiteral("SELECT StoreName FROM Store WHERE StoreID = ") + QuoteStr(storeID));
  if (rs.failed()) {
    LogErrorQuiet(QStringLiteral("fmStoreMenu_Form_Load"));
    return {};
  }
  return rs.eof() ? QString() : rs.text(0);
}

FlexGrid* SectionGrid(QTabWidget* tabs, const char* name, const QString& caption) {
  FlexGrid* fg = PageGrid(tabs, QString::fromLatin1(name));
  tabs->addTab(fg, caption);
  return fg;
}

}  // namespace

QDate StoreMenuDefaultDate(const QString& useDateText) {
  const QDate date = UseDateFromText(useDateText);
  return date.isValid() ? date : QDate::currentDate().addDays(1);
}

fmStoreMenu::fmStoreMenu(const QString& storeID, const QDate& useDate, QWidget* parent)
    : QDialog(parent), storeID_(storeID), useDate_(useDate) {
  setObjectName(QStringLiteral("fmStoreMenu"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setWindowTitle(QStringLiteral("分店實際菜單 - ") + storeID);
  resize(TwipsToPixels(15000), TwipsToPixels(9000));

  lblStore = PageLabel(this, QString(), QStringLiteral("lblStore"));
  const QString name = StoreName(storeID);
  lblStore->setText(QStringLiteral("分店: ") + storeID +
                    (name.isEmpty() ? QString() : QStringLiteral(" ") + name));
  txtUseDate = PageTextBox(this, QStringLiteral("txtUseDate"));
  txtUseDate->setFixedWidth(130);
  txtUseDate->setText(DBDateDisp(useDate));
  lblFile = PageLabel(this, QString(), QStringLiteral("lblFile"));
  auto* legend = PageLabel(
      this, QStringLiteral("黃底: 分店特殊設定的值 (游標停留可見設定的資料列); 灰字: 分店不販售"));

  tabSection = new QTabWidget(this);
  tabSection->setObjectName(QStringLiteral("tabSection"));
  fgType = SectionGrid(tabSection, "fgType", QStringLiteral("類別"));
  fgItem = SectionGrid(tabSection, "fgItem", QStringLiteral("單品"));
  fgSideItem = SectionGrid(tabSection, "fgSideItem", QStringLiteral("套餐配菜"));
  fgNote = SectionGrid(tabSection, "fgNote", QStringLiteral("口味"));
  fgMat = SectionGrid(tabSection, "fgMat", QStringLiteral("物料"));
  fgUsage = SectionGrid(tabSection, "fgUsage", QStringLiteral("物料用量"));
  // The columns depend on whether available quantities are shown. Recompute passes the same flag,
  // so the filled rows match these columns.
  SetupStoreMenuGrids(grids(), SSWithAvailQty(StoreMenuOptions()));

  cmdExit = new QPushButton(QStringLiteral("&Z結束"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  cmdExit->setAutoDefault(false);
  elaMsg = new StatusLine(this);
  elaMsg->setObjectName(QStringLiteral("elaMsg"));

  auto* head = new QHBoxLayout;
  head->addWidget(lblStore);
  head->addSpacing(20);
  head->addWidget(PageLabel(this, QStringLiteral("生效日期:")));
  head->addWidget(txtUseDate);
  head->addSpacing(20);
  head->addWidget(lblFile);
  head->addStretch(1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(elaMsg, 1);
  bottom->addWidget(cmdExit);
  auto* box = new QVBoxLayout(this);
  box->addLayout(head);
  box->addWidget(legend);
  box->addWidget(tabSection, 1);
  box->addLayout(bottom);

  connect(cmdExit, &QPushButton::clicked, this, &fmStoreMenu::cmdExit_Click);
  connect(txtUseDate, &QLineEdit::editingFinished, this, &fmStoreMenu::txtUseDate_Validate);
  // QLineEdit has no double-click signal, so double-clicks on the date box are caught by
  // eventFilter.
  txtUseDate->installEventFilter(this);
}

StoreMenuGrids fmStoreMenu::grids() const {
  return {fgType, fgItem, fgSideItem, fgNote, fgMat, fgUsage};
}

bool fmStoreMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtUseDate && event->type() == QEvent::MouseButtonDblClick) {
    txtUseDate_DblClick();
    // The event is consumed, so the double-click opens the picker instead of selecting a word.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool fmStoreMenu::Recompute() {
  elaMsg->clear();
  const SSExportOptions options = StoreMenuOptions();
  const bool withAvailQty = SSWithAvailQty(options);
  // The file name is set before reading, so it is shown even when the reading fails.
  lblFile->setText(QStringLiteral("檔名: ") + SSFileName(useDate_, storeID_));
  BusyGuard busy(this);
  SSMenuSource source;
  SSStoreMenu menu;
  if (!ReadSSStoreMenu(storeID_, options, source, menu)) {
    LogError(QStringLiteral("fmStoreMenu_Recompute"));
    // After a failure the grids are filled from empty data, so no rows of an earlier date remain
    // on screen.
    FillStoreMenuGrids(grids(), SSMenuSource(), SSStoreMenu(), withAvailQty);
    return false;
  }
  FillStoreMenuGrids(grids(), source, menu, withAvailQty);
  return true;
}

bool fmStoreMenu::SaveCsv(const QString& path, QString* error) const {
  CsvFileWriter csv(path);
  if (!csv.open(error)) return false;
  for (int t = 0; t < tabSection->count(); ++t) {
    // Tabs that are not grids are passed over. Each grid is written from row 0, so its header row
    // comes out first.
    const auto* fg = qobject_cast<const FlexGrid*>(tabSection->widget(t));
    if (!fg) continue;
    const QString caption = tabSection->tabText(t);
    for (int r = 0; r < fg->rows(); ++r) {
      QStringList cells{caption};
      for (int c = 0; c < fg->cols(); ++c) cells << fg->textMatrix(r, c);
      csv.add(cells);
    }
  }
  return csv.commit(error);
}

void fmStoreMenu::txtUseDate_DblClick() {
  PromptRequest r;
  r.kind = PromptKind::PickDate;
  r.defaultText = txtUseDate->text();
  const PromptAnswer a = prompts().ask(r);
  // A cancelled picker or an empty answer leaves the box and the date unchanged.
  if (!a.ok || a.text.isEmpty()) return;
  txtUseDate->setText(a.text);
  // setText does not emit editingFinished, so the new date is checked here explicitly.
  txtUseDate_Validate();
}

void fmStoreMenu::txtUseDate_Validate() {
  const QDate date = UseDateFromText(txtUseDate->text());
  // An unreadable date puts the last good date back in the box, so the box always shows useDate_.
  if (!date.isValid()) {
    DispElaMsg(elaMsg, QStringLiteral("請輸入生效日期"));
    txtUseDate->setText(DBDateDisp(useDate_));
    return;
  }
  txtUseDate->setText(DBDateDisp(date));
  // editingFinished also fires when focus leaves the box, so an unchanged date does not read the
  // menu again.
  if (date == useDate_) return;
  useDate_ = date;
  Recompute();
}

void fmStoreMenu::cmdExit_Click() { close(); }

fmStoreMenu* ShowStoreMenu(QWidget* parent, const QString& storeID, const QDate& useDate) {
  auto* window = new fmStoreMenu(storeID, useDate, parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setModal(false);
  // Shown without blocking the main window, and shown before Recompute so the window is already up
  // while the menu is read.
  window->show();
  window->Recompute();
  CenterForm(window);
  return window;
}
