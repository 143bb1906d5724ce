/*
 * Keeps a SHA-1 digest of the watched rows so that a tab can tell later whether they changed.
 * watch() builds the query and drops any earlier digest, take() stores a digest read now, and
 * changed() reads again and compares. OfferReload asks the user, reloads and puts the cursor back.
 * A digest is compared only after a take() whose read succeeded, so a failed read never reports a
 * change.
 */
#include "db/rows_watch.h"

#include <QCryptographicHash>

#include "common/errlog.h"
#include "common/flexgrid.h"
#include "common/prompts.h"
#include "db/hq_sql.h"

void RowsWatch::watch(const QString& table, const QString& where) {
  // ORDER BY RNo fixes the order of the rows, so the same rows in the same state give the same
  // digest on every read.
  sql_ = QStringLiteral("SELECT * FROM ") + table +
         (where.trimmed().isEmpty() ? QString() : QStringLiteral(" WHERE ") + where) +
         QStringLiteral(" ORDER BY RNo");
  forget();
}

void RowsWatch::forget() {
  taken_.clear();
  hasTaken_ = false;
}

void RowsWatch::take() {
  hasTaken_ = !sql_.isEmpty() && read(taken_);
}

bool RowsWatch::changed() const {
  if (!hasTaken_) return false;
  QByteArray now;
  return read(now) && now != taken_;
}

bool RowsWatch::read(QByteArray& digest) const {
  RecordSet rs = QueryHQ(sql_);
  if (!rs.isOpen()) {
    LogErrorQuiet(QStringLiteral("RowsWatch"));
    return false;
  }
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (; !rs.eof(); rs.moveNext()) {
    for (int i = 0; i < rs.fieldCount(); ++i) {
      // A zero byte follows each field and \x02 ends each row, so "ab"+"c" and "a"+"bc" hash
      // differently; NULL is written as \x01 so that it differs from an empty text.
      hash.addData(rs.isNull(i) ? QByteArray("\x01") : rs.text(i).toUtf8());
      hash.addData(QByteArray("\x00", 1));
    }
    hash.addData(QByteArray("\x02"));
  }
  digest = hash.result();
  return true;
}

bool OfferReload(RowsWatch& watch, FlexGrid* fg, int keyCol, const std::function<void()>& reload) {
  if (!watch.changed()) return false;
  if (!AskYesNo(QStringLiteral("此頁的資料已被其他使用者修改，是否重新載入？"))) {
    watch.take();  // asked once for these changes
    return false;
  }
  const int row = fg->row();
  const int col = fg->col();
  const bool onData = row >= fg->fixedRows() && row < fg->rows();
  const QString key = onData ? fg->textMatrix(row, keyCol) : QString();
  reload();
  // The key is looked for again after the reload; when it is gone, the old row number is kept but
  // cut to the last row: row 12 in a grid now of 10 rows becomes 9.
  int again = onData ? fg->findRow(key, fg->fixedRows(), keyCol) : -1;
  if (again < 0 && onData) again = std::min(row, fg->rows() - 1);
  if (again >= fg->fixedRows() && again < fg->rows()) {
    fg->setCurrent(again, std::max(col, fg->fixedCols()));
    fg->showCell(again, std::max(col, fg->fixedCols()));
  }
  watch.take();
  return true;
}
