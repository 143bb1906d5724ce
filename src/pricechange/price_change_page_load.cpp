// PriceChangePage: the batch period and loading the batch into fg3, the batch pick list and
// the folder of the price-change files.
#include <QEvent>
#include <QLineEdit>

#include "common/app_settings.h"
#include "common/choosers.h"
#include "common/dates.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "common/settings_store.h"
#include "common/status_line.h"
#include "dialogs/pickers.h"
#include "db/hq_sql.h"
#include "pricechange/price_change_grid.h"
#include "pricechange/price_change_page.h"

namespace {

// Back colours of fg3 (&H00BBGGRR): old prices light cyan, new prices yellow.
constexpr long kOldPriceColour = 0xFFFF80;
constexpr long kNewPriceColour = 0x00FFFF;

// A date read from the database or the pick list in the display format; "" for none.
QString DisplayDate(const QString& text) { return DBDateDisp(text.trimmed()); }

}  // namespace

// Double-clicks on the two date boxes open the date picker and are consumed by returning true, so
// the box never handles that double-click itself. Every other event goes on to
// QWidget::eventFilter unchanged.
bool PriceChangePage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == txtDateB) {
      txtDateB_DblClick();
      return true;
    }
    if (watched == txtDateE) {
      txtDateE_DblClick();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Tests only that the begin box is not blank, not that it holds a valid date; cmdStopSale_Click
// calls it before writing and shows the message in elaMsg when it fails.
bool PriceChangePage::CheckDateB() {
  if (!txtDateB->text().trimmed().isEmpty()) return true;
  DispElaMsg(elaMsg, QStringLiteral("請先指定變價日期"));
  return false;
}

// The box text as a QDate via UseDateFromText; NewBatchRow treats an invalid result as no date.
QDate PriceChangePage::BoxDate(const QLineEdit* box) { return UseDateFromText(box->text()); }

QString PriceChangePage::QuotedDateB() const { return QuotDate(BoxDate(txtDateB)); }

QString PriceChangePage::QuotedDateE() const { return QuotDate(BoxDate(txtDateE)); }

// A row for a menu item in the batch shown, with both dates as "yyyy/MM/dd" text; a box that gives
// no valid date yields empty text, so a blank end box makes an open-ended row.
PriceChangeRow PriceChangePage::NewBatchRow(const RecordSet& item) const {
  const auto stored = [](const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : QString();
  };
  return PriceChangeFromMenuItem(item, stored(BoxDate(txtDateB)), stored(BoxDate(txtDateE)));
}

// The empty-grid test skips the search; findRow looks in column Fg3Key from the first data row,
// and a result above zero counts as found.
bool PriceChangePage::IsShown(const QString& key) const {
  return fg3->rows() > fg3->fixedRows() && fg3->findRow(key, fg3->fixedRows(), Fg3Key) > 0;
}

// Adds the cells only; widths and colours come from FinishRows, which callers adding several rows
// run once after the last one.
void PriceChangePage::AppendRow(const PriceChangeRow& row) { fg3->addRow(PriceChangeCells(row)); }

// Back colours are set per cell, so they have to be painted again after rows are added.
void PriceChangePage::FinishRows() {
  fg3->autoSizeAll();
  SetFG3Color();
}

// With a blank begin box nothing is loaded and the grid keeps what it shows. A blank end box
// selects the open-ended batch (DateE is NULL) rather than every end date.
void PriceChangePage::GetPCData() {
  if (txtDateB->text().trimmed().isEmpty()) return;
  // The same condition text selects the rows and is handed to rowsWatch, so what is shown and what
  // is watched stay the same batch.
  QString batch = QStringLiteral(" DateB = ") + QuotedDateB();
  if (txtDateE->text().trimmed().isEmpty())
    batch += QStringLiteral("    and DateE is NULL");
  else
    batch += QStringLiteral("    and DateE = ") + QuotedDateE();
  const QString sql = QStringLiteral("Select * from PriceChange ") + QStringLiteral(" Where") + batch +
                      QStringLiteral(" Order by typeno , itemno ");
  RecordSet rs = QueryHQ(sql);
  // On a failed query the grid and stoppedItemNo_ are left untouched.
  if (!rs.isOpen()) {
    LogError(QStringLiteral("fmZRX0103_GetPCData"));
    return;
  }
  fg3->clearData();
  // stoppedItemNo_ is keyed by the rno of shown rows, so it is emptied along with the grid; rows
  // stopped earlier are then restored through the menu lookup in ItemNoToRestore.
  stoppedItemNo_.clear();
  rowsWatch.watch(QStringLiteral("PriceChange"), batch);  // the rows are taken when the tab is left
  // An empty batch leaves the grid cleared, and FinishRows is not run.
  if (rs.eof()) return;
  // Redraw stays off while rows are added, so the grid is not repainted once per row.
  fg3->setRedraw(false);
  for (; !rs.eof(); rs.moveNext()) AppendRow(PriceChangeFromRecord(rs));
  fg3->setRedraw(true);
  FinishRows();
}

// Relies on Fg3Price1..Fg3Price3 and Fg3NewPrice1..Fg3NewPrice3 being consecutive column numbers.
void PriceChangePage::SetFG3Color() {
  for (int r = fg3->fixedRows(); r < fg3->rows(); ++r) {
    for (int c = Fg3Price1; c <= Fg3Price3; ++c) fg3->setCellBackColor(r, c, kOldPriceColour);
    for (int c = Fg3NewPrice1; c <= Fg3NewPrice3; ++c) fg3->setCellBackColor(r, c, kNewPriceColour);
  }
}

// A cancelled or empty answer leaves the begin box as it was, but the batch is loaded again in
// every case.
void PriceChangePage::txtDateB_DblClick() {
  PromptRequest r;
  r.kind = PromptKind::PickDate;
  r.defaultText = txtDateB->text();
  const PromptAnswer a = prompts().ask(r);
  if (a.ok && !a.text.isEmpty()) txtDateB->setText(a.text);
  GetPCData();
}

void PriceChangePage::txtDateE_DblClick() {
  PromptRequest r;
  r.kind = PromptKind::PickDate;
  r.defaultText = txtDateE->text();
  const PromptAnswer a = prompts().ask(r);
  // Without a picked end date the batch is open-ended.
  txtDateE->setText(a.ok ? a.text : QString());
  GetPCData();
}

// Lists each distinct batch, newest begin date first; ShowPickInto fills both boxes from the
// chosen row and returns false when nothing is chosen, which changes nothing. The raw database
// dates are then turned into the display form before the batch is loaded.
void PriceChangePage::cmdeEditPCfile_Click() {
  if (!ShowPickInto(QStringLiteral(" Select Distinct DateB, DateE") +
                        QStringLiteral(" From PriceChange") + QStringLiteral(" Order By DateB desc"),
                    txtDateB, txtDateE))
    return;
  txtDateB->setText(DisplayDate(txtDateB->text()));
  txtDateE->setText(DisplayDate(txtDateE->text()));
  GetPCData();
}

// The chosen folder is saved only when it is not blank; a failed save is logged, and the box keeps
// the choice anyway.
void PriceChangePage::cmdSelectDir_Click() {
  if (!SelectDir(this, txtDir)) return;
  const QString dir = txtDir->text().trimmed();
  if (!dir.isEmpty() &&
      !WriteSetting(QStringLiteral("QJVA"), App().ProgName, QStringLiteral("SaveDir"), dir))
    LogError(QStringLiteral("fmZRX0103_cmdSelectDir_Click"));
}
