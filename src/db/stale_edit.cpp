/*
 * Builds and shows the messages told after a guarded write changed nothing. ShowStaleCell reads
 * the one stored value and writes it into the cell. TellStaleRows lets the caller refresh each row
 * and gathers the results into one message.
 */
#include "db/stale_edit.h"

#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "db/hq_sql.h"

QString StaleCellText(const QString& current) {
  return QStringLiteral("此欄位已被其他使用者修改為「") + current +
         QStringLiteral("」，您的修改未存入");
}

QString StaleCellsText(const QStringList& lines) {
  return QStringLiteral("下列資料已被其他使用者修改，您的修改未存入：") + QStringLiteral("\r\n") +
         lines.join(QStringLiteral("\r\n"));
}

QString StaleRowGoneText() { return QStringLiteral("此筆資料已被其他使用者刪除，您的修改未存入"); }

bool ShowStaleCell(FlexGrid* fg, int row, int col, const QString& currentSql,
                   const QString& routine) {
  RecordSet rs = QueryHQ(currentSql);
  if (!rs.isOpen()) {
    LogError(routine);
    return false;
  }
  // No row means the record was deleted; this still counts as handled, so true is returned and the
  // cell keeps its text.
  if (rs.eof()) {
    MsgBox(StaleRowGoneText(), MsgIcon::Warning);
    return true;
  }
  const QString current = rs.text(0);
  fg->setTextMatrix(row, col, current);
  MsgBox(StaleCellText(current), MsgIcon::Warning);
  return true;
}

void TellStaleRows(FlexGrid* fg, const std::vector<int>& rows, int nameCol, int col,
                   const std::function<bool(int row)>& refresh) {
  if (rows.empty()) return;
  if (rows.size() == 1) {
    const int r = rows.front();
    // refresh runs before textMatrix is read, so the message shows the value refresh has just put
    // into the row.
    MsgBox(refresh(r) ? StaleCellText(fg->textMatrix(r, col)) : StaleRowGoneText(),
           MsgIcon::Warning);
    return;
  }
  QStringList lines;
  for (int r : rows) {
    const QString name = fg->textMatrix(r, nameCol);
    // Each row becomes one line, name「value」 or name（已刪除）, and all lines go into one message box.
    lines << (refresh(r) ? name + QStringLiteral("「") + fg->textMatrix(r, col) + QStringLiteral("」")
                         : name + QStringLiteral("（已刪除）"));
  }
  MsgBox(StaleCellsText(lines), MsgIcon::Warning);
}
