#include "db/grid_loaders.h"

#include <algorithm>

#include "common/dates.h"
#include "common/err.h"
#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/flexgrid_model.h"
#include "db/adodb.h"
#include "db/recordset.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Writes the cells of the current record in field order into `cells` (one per field). With
// displayDates, date columns other than FILEDATE and UPDDATE are shown in the display date
// format. Each value stays in its own cell, also when it holds a tab. A number or date that
// repeats the value of the row before (whose cells are `above`) takes its text: a column of
// repeated values holds one text.
void FillCells(const RecordSet& rs, bool displayDates, std::vector<QString>& cells,
               const std::vector<QString>* above) {
  cells.resize(std::max(cells.size(), size_t(rs.fieldCount())));
  for (int i = 0; i < rs.fieldCount(); ++i) {
    QString& cell = cells[size_t(i)];
    if (above && size_t(i) < above->size() && rs.repeatsRowBefore(i)) {
      cell = (*above)[size_t(i)];
      continue;
    }
    if (displayDates && rs.fieldKind(i) == FieldKind::DateTime) {
      const QString name = rs.fieldName(i).toUpper();
      if (name != QLatin1String("FILEDATE") && name != QLatin1String("UPDDATE")) {
        cell = rs.isNull(i) ? QString() : DBDateDisp(rs.value(i));
        continue;
      }
    }
    cell = rs.text(i);
  }
}

std::vector<QString> RecordCells(const RecordSet& rs, bool displayDates,
                                 const std::vector<QString>* above = nullptr) {
  std::vector<QString> cells;
  FillCells(rs, displayDates, cells, above);
  return cells;
}

// Runs the query on the head-office connection; a closed set (with Err() set) on failure.
RecordSet RunQuery(const QString& sql) {
  Connection* conn = HQConnection();
  if (!conn) {
    SetErr(kDbErrorNumber, QStringLiteral("總部資料庫未連線"));
    return {};
  }
  return conn->query(sql);
}

// The error path of the loaders: repainting resumes before the error is shown.
bool Fail(FlexGrid* fg, RecordSet& rs, const QString& routine) {
  rs.close();
  if (fg) fg->setRedraw(true);
  LogError(routine);
  return false;
}

bool LoadQuery(FlexGrid* fg, const QString& sql, bool displayDates, bool append,
               const QString& routine) {
  RecordSet rs;
  if (!fg) {
    SetErr(kDbErrorNumber, QStringLiteral("沒有表格"));
    return Fail(fg, rs, routine);
  }
  rs = RunQuery(sql);
  if (!rs.isOpen()) return Fail(fg, rs, routine);
  fg->setRedraw(false);
  if (rs.eof()) {
    if (!append) fg->clearData();
    rs.close();
    fg->setRedraw(true);
    return false;
  }
  fg->setCols(rs.fieldCount());
  if (append) {
    fg->reserveRows(rs.rowCount());
    const std::vector<QString>* above = nullptr;
    for (; !rs.eof(); rs.moveNext()) {
      fg->addCells(RecordCells(rs, displayDates, above));
      above = &fg->gridModel()->row(fg->rows() - 1).cells;
    }
  } else {
    // The rows of the previous load are written over: freeing them all first and allocating
    // anew took longer than the reading of the rows.
    fg->refillRows(rs.rowCount(), [&](std::vector<QString>& cells, const std::vector<QString>* above) {
      FillCells(rs, displayDates, cells, above);
      rs.moveNext();
    });
  }
  rs.close();
  fg->setRedraw(true);
  if (fg->rows() > fg->fixedRows()) fg->setRow(fg->fixedRows());
  return true;
}

}  // namespace

bool FGLoad(FlexGrid* fg, const QString& sql) {
  return LoadQuery(fg, sql, false, false, QStringLiteral("FGLoad") + kCrLf + QStringLiteral("pvSQL:") + sql);
}

bool LoadFG(FlexGrid* fg, const QString& sql, bool append) {
  return LoadQuery(fg, sql, true, append, QStringLiteral("LoadFG") + kCrLf + QStringLiteral("pvSQL:") + sql);
}

bool FGLoadRow(FlexGrid* fg, const QString& sql) {
  const QString routine = QStringLiteral("basADOFG_FGLoadRow");
  if (!fg || fg->row() < fg->fixedRows() || fg->row() >= fg->rows()) return false;
  RecordSet rs = RunQuery(sql);
  if (!rs.isOpen()) return Fail(fg, rs, routine);
  fg->setRedraw(false);
  if (rs.eof()) {
    rs.close();
    fg->setRedraw(true);
    return false;
  }
  int pos = fg->row();
  fg->removeItem(pos);
  for (; !rs.eof(); rs.moveNext()) fg->addCells(RecordCells(rs, false), pos++);
  fg->setRow(pos - 1);
  rs.close();
  fg->setRedraw(true);
  return true;
}

bool FGLoadRST(FlexGrid* fg, RecordSet& rs) {
  if (!rs.isOpen() || rs.eof()) return false;
  if (!fg) {
    SetErr(kDbErrorNumber, QStringLiteral("沒有表格"));
    return Fail(fg, rs, QStringLiteral("FGLoadRST"));
  }
  fg->setRedraw(false);
  fg->setRows(1);
  fg->setCols(rs.fieldCount());
  for (int c = 0; c < rs.fieldCount(); ++c) fg->setTextMatrix(0, c, rs.fieldName(c));
  fg->reserveRows(rs.rowCount());
  for (; !rs.eof(); rs.moveNext()) fg->addCells(RecordCells(rs, false));
  fg->setRedraw(true);
  return true;
}

void SplitItemRemark(FlexGrid* fg1, int row) {
  constexpr int kRemarkCol = 10;
  constexpr int kR1 = 16;
  if (!fg1 || row < 0 || row >= fg1->rows() || fg1->cols() <= kR1 + 2) {
    SetErr(381, QStringLiteral("Invalid Row value"));
    LogError(QStringLiteral("fmQJ0103_SplitItemRemark"));
    return;
  }
  const QString remark = fg1->textMatrix(row, kRemarkCol);
  if (remark.isEmpty()) return;
  const QStringList parts = remark.split(QLatin1Char('/'));
  fg1->setTextMatrix(row, kRemarkCol, parts[0]);
  for (int i = 1; i < parts.size() && i <= 3; ++i) fg1->setTextMatrix(row, kR1 + i - 1, parts[i]);
}
