#pragma once
// What a tab remembers of the rows it shows, to see when it is shown again whether they were
// changed meanwhile by another user (or another window): the rows' content, read when the tab
// is left, is compared when it is shown again, and the user may then reload them.
#include <QByteArray>
#include <QString>
#include <functional>

class FlexGrid;

class RowsWatch {
 public:
  // The rows of table that match where (SQL text; empty: all rows).
  void watch(const QString& table, const QString& where = QString());
  // No rows watched: changed() is false until watch() and take() again.
  void forget();
  // Reads the rows now and remembers them (when the tab is left or has loaded its rows).
  void take();
  // Whether the rows differ from those taken; false when nothing was taken, and after a read
  // that failed (logged quietly under "RowsWatch").
  bool changed() const;

 private:
  bool read(QByteArray& digest) const;

  QString sql_;
  QByteArray taken_;
  bool hasTaken_ = false;
};

// When watch.changed(): asks "此頁的資料已被其他使用者修改，是否重新載入？" and on yes runs
// reload, then makes current again the row whose column keyCol holds the same text as the
// current one did (else the same row number, within the grid) and the same column. The rows
// are taken again in both cases. True when the rows were reloaded.
bool OfferReload(RowsWatch& watch, FlexGrid* fg, int keyCol, const std::function<void()>& reload);
