#pragma once
// The table behind a FlexGrid: every cell as text, with per-row tag, outline and selection
// flags and per-cell colours. Grid rows count from 0 with the fixed (header) rows first; the
// views see only the rows below them, the fixed rows reach the views as header data.
#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

struct FlexGridRow {
  std::vector<QString> cells;
  QVariant tag;
  QHash<int, std::pair<long, long>> colours;  // column -> (back, fore) as &H00BBGGRR, -1 default
  QHash<int, QString> toolTips;               // column -> tool tip of the cell
  int level = 0;           // outline level
  bool node = false;       // outline node (can be collapsed)
  bool collapsed = false;  // node rows only
  bool hidden = false;     // hidden by the caller
  bool selected = false;   // list-box selection mark
};

struct FlexGridColumn {
  int widthTwips = -1;  // -1: the default width
  bool hidden = false;
  Qt::Alignment align;        // empty: general (numbers right, text left)
  Qt::Alignment headerAlign;  // empty: as the column
  std::vector<QStringList> comboItems;
  int comboValueColumn = 0;
};

class FlexGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Role { SelectedRole = Qt::UserRole + 1, FixedRowTextsRole };

  explicit FlexGridModel(QObject* parent = nullptr);

  int rows() const { return int(rows_.size()); }
  int cols() const { return int(cols_.size()); }
  int fixedRows() const { return fixedRows_; }
  int fixedCols() const { return fixedCols_; }
  void setRows(int n);
  void setCols(int n);
  void setFixedRows(int n);
  void setFixedCols(int n);

  bool validRow(int r) const { return r >= 0 && r < rows(); }
  bool validCell(int r, int c) const { return validRow(r) && c >= 0 && c < cols(); }
  QString text(int r, int c) const;
  void setText(int r, int c, const QString& text);
  // Inserts a row at grid position `at` (rows() appends) with the given cells (cut or padded
  // to the columns).
  void insertGridRow(int at, std::vector<QString> cells);
  // Room for `more` rows beyond the present ones, so that adding them moves no row.
  void reserveRows(int more) { rows_.reserve(rows_.size() + size_t(std::max(0, more))); }
  void removeGridRow(int r);
  void clearData();  // keeps the fixed rows
  // Replaces the data rows by `count` rows whose cells `fill` writes, each given the cells of
  // its row (sized to the columns, holding old texts to overwrite) and those of the row above
  // it (none for the first). The rows' storage is used again, so that reloading thousands of
  // rows frees and allocates little.
  using RowFill = std::function<void(std::vector<QString>& cells, const std::vector<QString>* above)>;
  void refillRows(int count, const RowFill& fill);

  FlexGridRow& row(int r) { return rows_[size_t(r)]; }
  const FlexGridRow& row(int r) const { return rows_[size_t(r)]; }
  FlexGridColumn& column(int c) { return cols_[size_t(c)]; }
  const FlexGridColumn& column(int c) const { return cols_[size_t(c)]; }

  // Tells the views that a row's flags or colours changed (repaint only).
  void rowChanged(int r);
  // Tells the views that header texts or alignments changed.
  void headerChanged();
  // Tells the views that the display of every cell may have changed.
  void allChanged();

  // While bulk is on, changes emit nothing; switching it off resets the views once.
  void setBulk(bool on);
  bool bulk() const { return bulk_; }

  // The column that shows the outline marks: the first visible column.
  int outlineColumn() const;
  QString displayText(int r, int c) const;
  Qt::Alignment cellAlignment(int r, int c) const;
  Qt::Alignment headerAlignment(int c) const;
  bool anyRowFlagged() const;  // some row is hidden or an outline node

  // Views.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  void resetIfNotBulk();

  std::vector<FlexGridRow> rows_;
  std::vector<FlexGridColumn> cols_;
  int fixedRows_ = 1;
  int fixedCols_ = 0;
  bool bulk_ = false;
};
