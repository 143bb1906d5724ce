/*
 * A modal window that lists the KDS pages from xxCode and, for the chosen page, its twenty
 * positions page+01 to page+20 with the menu items whose codes fall on them. Moving in the page
 * list reloads the item list through GetMenuItem. cmdOK lets the user take a free position and
 * pick a colour, keeping both in code_ and colour_ with chosen_ set, and ShowForm hands them to
 * its caller once the window closes. loading_ stops the row changes fired while the page list
 * fills from loading the items a second time.
 */
#include "dialogs/fm_kds_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/app_settings.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/quote.h"
#include "common/status_line.h"
#include "db/adodb.h"
#include "db/grid_loaders.h"
#include "dialogs/dialog_errors.h"
#include "dialogs/picker_modal.h"
#include "dialogs/pickers.h"

namespace {

// Positions per page: codes 01 to 20 after the page digit.
constexpr int kPositions = 20;
constexpr long kRed = 0xFF;
constexpr long kWhite = 0xFFFFFF;

QPushButton* WindowButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

// A page code is one digit.
bool IsPageCode(const QString& p) {
  const QString t = p.trimmed();
  // Only a single digit 0-9 counts after trimming: " 3 " does, "12" does not.
  return t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9');
}

// The first character of the item code. SQLite reads "left(" as the start of a join, so the
// embedded database takes substr().
QString FirstCharOfItemCode() {
  return App().DBKind == QLatin1String("SQLITE") ? QStringLiteral("substr(i.ItemCode ,1 ,1)")
                                                 : QStringLiteral("Left(i.ItemCode ,1)");
}

}  // namespace

fmKDSPage::fmKDSPage(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmKDSPage"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setWindowTitle(QStringLiteral("KDS代碼設定查詢"));

  fgKDSPage = new FlexGrid(this);
  fgKDSPage->setObjectName(QStringLiteral("fgKDSPage"));
  fgKDSPage->setFormatString(QStringLiteral("頁|名稱"));
  fgKDSPage->setSelectionMode(FlexGrid::SelectionMode::ByRow);

  fgMenu = new FlexGrid(this);
  fgMenu->setObjectName(QStringLiteral("fgMenu"));
  fgMenu->setFormatString(QStringLiteral("代碼|菜式名|類別|RNO|備註欄"));
  // RNo stays hidden; a filled RNo cell marks a position that holds an item.
  fgMenu->setColHidden(colRNo, true);
  fgMenu->setColWidth(colCode, 1000);
  fgMenu->setColWidth(colItemName, 2500);
  fgMenu->setColWidth(colTypeName, 1600);
  fgMenu->setColWidth(colRemark, 1000);
  fgMenu->setSelectionMode(FlexGrid::SelectionMode::ByRow);

  lblNote = new QLabel(this);
  lblNote->setObjectName(QStringLiteral("lblNote"));
  lblNote->setText(QStringList{QStringLiteral("顏色設定說明(備註欄)"), QString(),
                               QStringLiteral("    1: 紅色"), QStringLiteral("    2: 藍色"),
                               QStringLiteral("    3: 黑色"), QStringLiteral("    4: 白色"),
                               QStringLiteral(" 空白: 綠色")}
                       .join(QLatin1Char('\n')));

  cmdOK = WindowButton(this, QStringLiteral("cmdOK"), QStringLiteral("自動帶入代碼"));
  cmdCancel = WindowButton(this, QStringLiteral("cmdCancel"), QStringLiteral("離開"));
  elaMsg = new StatusLine(this);
  elaMsg->setObjectName(QStringLiteral("elaMsg"));

  auto* left = new QVBoxLayout;
  left->addWidget(fgKDSPage, 1);
  left->addWidget(lblNote);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  buttons->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addWidget(fgMenu, 1);
  top->addLayout(buttons);
  auto* box = new QVBoxLayout(this);
  box->addLayout(top, 1);
  box->addWidget(elaMsg);

  // Moving in the page list reloads the item list for that page.
  connect(fgKDSPage, &FlexGrid::rowColChange, this, &fmKDSPage::fgKDSPage_AfterRowColChange);
  connect(cmdOK, &QPushButton::clicked, this, &fmKDSPage::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &fmKDSPage::cmdCancel_Click);
}

// Maps the remark digit to the background of the name cell, following the key in lblNote; any
// other remark, blank included, gives the green of the last line.
long fmKDSPage::ColourBack(const QString& colour) {
  if (colour == QLatin1String("1")) return 0xFF;
  if (colour == QLatin1String("2")) return 0xFF8080;
  if (colour == QLatin1String("3")) return 0x2;
  if (colour == QLatin1String("4")) return 0xFFFFFF;
  return 0xFF00;
}

void fmKDSPage::PaintName(int row, const QString& colour) {
  fgMenu->setCellBackColor(row, colItemName, ColourBack(colour));
  // The black background (3) gets white text so that the name stays readable.
  fgMenu->setCellForeColor(row, colItemName, colour == QLatin1String("3") ? kWhite : -1);
}

bool fmKDSPage::ShowForm(QString& code, QString& colour) {
  // Outputs and the last choice are cleared first, so a window closed without a pick returns empty
  // texts.
  code.clear();
  colour.clear();
  chosen_ = false;
  code_.clear();
  colour_.clear();
  const bool shown = RunLogged(QStringLiteral("fmKDSPage_ShowForm"), false, [&] {
    // loading_ blocks fgKDSPage_AfterRowColChange while LoadFG and setRow fill the page list; the
    // first page's items are then loaded once, here.
    loading_ = true;
    const bool listed = LoadFG(fgKDSPage, QStringLiteral("Select Code , Dscp from xxCode ") +
                                              QStringLiteral(" Where codeType = 'KDSPage' ") +
                                              QStringLiteral(" Order by code "));
    fgMenu->clearData();
    elaMsg->clear();
    if (listed) {
      fgKDSPage->setRow(1);
      GetMenuItem(fgKDSPage->textMatrix(1, 0));
    }
    loading_ = false;
    setWindowState(windowState() | Qt::WindowMaximized);
    // RunPickerModal returns when the window closes; by then chosen_ says whether cmdOK made a
    // pick.
    RunPickerModal(this);
    return true;
  });
  // Reset again in case the body failed before it cleared the flag.
  loading_ = false;
  // A failure of the body or a close without a pick gives false, with the outputs left empty.
  if (!shown || !chosen_) return false;
  code = code_;
  colour = colour_;
  return true;
}

bool fmKDSPage::GetMenuItem(const QString& p) {
  if (!IsPageCode(p)) return false;
  return RunLogged(QStringLiteral("fmKDSPage_GetMenuItem"), false, [&] {
    const QString page = p.trimmed();
    fgMenu->setRedraw(false);
    fgMenu->clearData();
    // Makes one row for each position: page 3 gives 301 to 320.
    for (int i = 1; i <= kPositions; ++i)
      fgMenu->addRow({page + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'))});
    Connection* hq = HQConnection();
    // Without a connection, the error is set here so that LogError below reports it.
    if (!hq) SetErr(kDbErrorNumber, QStringLiteral("Connection is not open"));
    RecordSet rs =
        hq ? hq->query(QStringLiteral("Select i.RNo , t.TypeName , i.ItemName , i.ItemCode , i.Remark From MenuItem i ") +
                       QStringLiteral(" inner join Menutype t on i.typeno = t.typeno ") +
                       QStringLiteral(" Where t.Typeno < 900 ") +
                       QStringLiteral("   And i.ItemNo < 900 ") +
                       QStringLiteral("   And i.ItemCode <> '' ") +
                       QStringLiteral("   And ") + FirstCharOfItemCode() + QStringLiteral(" = ") + QuoteStr(page) +
                       QStringLiteral(" Order by i.ItemCode "))
           : RecordSet();
    if (!rs.isOpen()) {
      fgMenu->setRedraw(true);
      LogError(QStringLiteral("fmKDSPage_GetMenuItem"));
      return false;
    }
    bool any = false;
    for (; !rs.eof(); rs.moveNext()) {
      any = true;
      const QString itemCode = rs.text(QStringLiteral("ItemCode"));
      // Items are matched to positions by code; a code starting with the page digit that is not
      // one of its positions has no row.
      int r = fgMenu->findRow(itemCode, fgMenu->fixedRows(), colCode);
      if (r < 0) continue;  // not a position of this page (e.g. 325)
      const QStringList cells{itemCode, rs.text(QStringLiteral("ItemName")),
                              rs.text(QStringLiteral("TypeName")), rs.text(QStringLiteral("RNo")),
                              rs.text(QStringLiteral("Remark"))};
      // An empty RNo cell marks a free position, which the item's cells after the code then fill.
      if (fgMenu->textMatrix(r, colRNo).isEmpty()) {
        for (int c = colItemName; c <= colRemark; ++c) fgMenu->setTextMatrix(r, c, cells[c]);
      } else {
        // A further item on an occupied position gets a row of its own, its code in red.
        fgMenu->addRow(cells, r);
        fgMenu->setCellForeColor(r, colCode, kRed);
      }
      // The remark holds the colour digit that paints the name.
      PaintName(r, cells[colRemark]);
    }
    fgMenu->setRedraw(true);
    fgMenu->setRow(0);
    // True when the page had any item, even one that was skipped.
    return any;
  });
}

void fmKDSPage::fgKDSPage_AfterRowColChange(int row, int) {
  if (loading_) return;
  RunLoggedVoid(QStringLiteral("fmKDSPage_fgKDSPage_AfterRowColChange"), [&] {
    // Header rows and rows outside the grid load nothing.
    if (row < fgKDSPage->fixedRows() || row >= fgKDSPage->rows()) return;
    GetMenuItem(fgKDSPage->textMatrix(row, 0));
  });
}

void fmKDSPage::cmdOK_Click() {
  RunLoggedVoid(QStringLiteral("fmKDSPage_cmdOK_Click"), [&] {
    const int r = fgMenu->row();
    if (r < fgMenu->fixedRows() || r >= fgMenu->rows()) return;
    // A position with an RNo or an item name is taken; only an empty one can be given out.
    if (!fgMenu->textMatrix(r, colRNo).isEmpty() || !fgMenu->textMatrix(r, colItemName).isEmpty()) {
      DispElaMsg(elaMsg, QStringLiteral("該代碼已被使用，請重新選擇"));
      return;
    }
    QString pick, dscp;
    // The colours follow lblNote; green has an empty code, so picking green returns an empty
    // colour.
    if (!PickCodeDscpFromList({QStringLiteral("1\t紅色"), QStringLiteral("2\t藍色"),
                               QStringLiteral("3\t黑色"), QStringLiteral("4\t白色"),
                               QStringLiteral("\t綠色")},
                              pick, dscp, QStringLiteral("KDS顏色")))
      return;
    // Code and colour are kept in members because ShowForm reads them after the window has closed.
    code_ = fgMenu->textMatrix(r, colCode);
    colour_ = pick;
    chosen_ = true;
    accept();
  });
}

void fmKDSPage::cmdCancel_Click() {
  RunLoggedVoid(QStringLiteral("fmKDSPage_cmdCancel_Click"), [&] { reject(); });
}

// Every close other than cmdOK clears the choice, so ShowForm returns false for it.
void fmKDSPage::reject() {
  chosen_ = false;
  code_.clear();
  colour_.clear();
  QDialog::reject();
}
