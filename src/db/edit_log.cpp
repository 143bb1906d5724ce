/*
 * Writes one edit entry to both the application log and the run log. The position is taken from
 * the current row of the category grid or the item grid. The two public functions only build the
 * position text and share writeEditLog. A null grid raises error 91 and logs it under kRoutine,
 * and nothing is written.
 */
#include "db/edit_log.h"

#include "common/app_settings.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/logs.h"
#include "db/adodb.h"

namespace {

const QString kRoutine = QStringLiteral("fmZRX0103_EditItemLog");

// Text of a column of the grid's current row; "" when no data row is current.
QString currentCell(FlexGrid* fg, int col) {
  const int r = fg->row();
  // The fixed header rows and rows past the end give an empty cell, so the position then reads
  // "類別:" with nothing after it.
  if (r < fg->fixedRows() || r >= fg->rows()) return {};
  return fg->textMatrix(r, col);
}

void writeEditLog(const QString& position, const QString& action, const QString& detail) {
  // The application log files the entry under the action and puts the position before the detail;
  // the run log line adds the user in front.
  WriteAPLog(App().ProgName, action, position + QStringLiteral(". ") + detail);
  WriteLog(QStringLiteral("人員:") + App().UserID + QStringLiteral(". ") + action +
           QStringLiteral(". ") + position + QStringLiteral(". ") + detail);
}

bool gridGiven(FlexGrid* fg) {
  if (fg) return true;
  SetErr(91, QStringLiteral("Object variable or With block variable not set"));
  LogError(kRoutine);
  return false;
}

}  // namespace

void EditItemLog(FlexGrid* fg0, const QString& action, const QString& detail) {
  if (!gridGiven(fg0)) return;
  writeEditLog(QStringLiteral("類別:") + currentCell(fg0, 1), action, detail);
}

void EditItemLogItem(FlexGrid* fg1, const QString& action, const QString& detail) {
  if (!gridGiven(fg1)) return;
  writeEditLog(QStringLiteral("類別:") + currentCell(fg1, 1) + QStringLiteral(" 項次:") +
                   currentCell(fg1, 2),
               action, detail);
}
