/*
 * Keeps a grid as one vector of rows: the first fixedRows_ are fixed rows shown only in the
 * header, and the rest are Qt rows, so view row v is model row v + fixedRows_. Each mutator emits
 * fine-grained insert, remove and change signals, or a reset. While bulk_ is set all of these are
 * skipped, and turning bulk off sends one reset. displayText adds outline marks and indentation in
 * the first visible column. cellAlignment right-aligns numeric text when the column sets no
 * horizontal alignment.
 */
#include "common/flexgrid_model.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

#include "common/flexgrid.h"

namespace {

const QString kExpandedMark = QStringLiteral("▼ ");
const QString kCollapsedMark = QStringLiteral("▶ ");

// Surrounding spaces are ignored, so " 12.5 " is numeric and "12a" is not.
bool LooksNumeric(const QString& text) {
  if (text.isEmpty()) return false;
  bool ok = false;
  text.trimmed().toDouble(&ok);
  return ok;
}

}  // namespace

FlexGridModel::FlexGridModel(QObject* parent) : QAbstractTableModel(parent) {
  // The model starts with as many empty rows as there are fixed rows.
  rows_.resize(size_t(fixedRows_));
}

void FlexGridModel::resetIfNotBulk() {
  if (bulk_) return;
  beginResetModel();
  endResetModel();
}

void FlexGridModel::setBulk(bool on) {
  if (bulk_ == on) return;
  bulk_ = on;
  // Signals were skipped during bulk mode, so ending it sends one reset to bring the views up to
  // date.
  if (!on) {
    beginResetModel();
    endResetModel();
  }
}

void FlexGridModel::setRows(int n) {
  n = std::max(0, n);
  if (n == rows()) return;
  // Shrinking below the fixed rows also lowers fixedRows_: with 3 fixed rows, setRows(1) leaves 1
  // row, and it is fixed.
  if (n < fixedRows_) {
    rows_.resize(size_t(n));
    fixedRows_ = n;
    resetIfNotBulk();
    return;
  }
  // Counts are in view rows: with 1 fixed row and 5 rows oldView is 4, and setRows(7) inserts view
  // rows 4 and 5.
  const int oldView = rows() - fixedRows_;
  const int newView = n - fixedRows_;
  if (bulk_) {
    rows_.resize(size_t(n));
    for (int r = oldView + fixedRows_; r < n; ++r) rows_[size_t(r)].cells.resize(size_t(cols()));
    return;
  }
  if (newView > oldView) {
    beginInsertRows(QModelIndex(), oldView, newView - 1);
    rows_.resize(size_t(n));
    for (int r = oldView + fixedRows_; r < n; ++r) rows_[size_t(r)].cells.resize(size_t(cols()));
    endInsertRows();
  } else {
    beginRemoveRows(QModelIndex(), newView, oldView - 1);
    rows_.resize(size_t(n));
    endRemoveRows();
  }
}

void FlexGridModel::setCols(int n) {
  n = std::max(0, n);
  if (n == cols()) return;
  const int old = cols();
  const bool signal = !bulk_;
  if (signal) {
    if (n > old)
      beginInsertColumns(QModelIndex(), old, n - 1);
    else
      beginRemoveColumns(QModelIndex(), n, old - 1);
  }
  cols_.resize(size_t(n));
  for (auto& r : rows_) {
    r.cells.resize(size_t(n));
    // Colour and tooltip entries of removed columns are dropped; otherwise they would reappear if
    // columns were added again.
    if (n < old) {
      for (auto it = r.colours.begin(); it != r.colours.end();)
        it = it.key() >= n ? r.colours.erase(it) : std::next(it);
      for (auto it = r.toolTips.begin(); it != r.toolTips.end();)
        it = it.key() >= n ? r.toolTips.erase(it) : std::next(it);
    }
  }
  fixedCols_ = std::min(fixedCols_, n);
  if (signal) {
    if (n > old)
      endInsertColumns();
    else
      endRemoveColumns();
  }
}

void FlexGridModel::setFixedRows(int n) {
  n = std::max(0, n);
  if (n == fixedRows_) return;
  // Rows are added only when needed. Otherwise existing data rows become fixed rows and move into
  // the header.
  if (n > rows()) {
    const int old = rows();
    rows_.resize(size_t(n));
    for (int r = old; r < n; ++r) rows_[size_t(r)].cells.resize(size_t(cols()));
  }
  fixedRows_ = n;
  resetIfNotBulk();
}

void FlexGridModel::setFixedCols(int n) {
  n = std::clamp(n, 0, cols());
  if (n == fixedCols_) return;
  fixedCols_ = n;
  if (!bulk_) allChanged();
}

QString FlexGridModel::text(int r, int c) const {
  if (!validCell(r, c)) return {};
  const auto& cells = rows_[size_t(r)].cells;
  // Cells may be shorter than the column count, and missing cells read as empty.
  return size_t(c) < cells.size() ? cells[size_t(c)] : QString();
}

void FlexGridModel::setText(int r, int c, const QString& text) {
  if (!validCell(r, c)) return;
  auto& cells = rows_[size_t(r)].cells;
  if (cells.size() < size_t(cols())) cells.resize(size_t(cols()));
  // Setting the same text sends no signal.
  if (cells[size_t(c)] == text) return;
  cells[size_t(c)] = text;
  if (bulk_) return;
  // Fixed rows are shown in the header, so their change is reported as a header change.
  if (r < fixedRows_) {
    emit headerDataChanged(Qt::Horizontal, c, c);
  } else {
    const QModelIndex i = index(r - fixedRows_, c);
    emit dataChanged(i, i);
  }
}

void FlexGridModel::insertGridRow(int at, std::vector<QString> cells) {
  at = std::clamp(at, 0, rows());
  FlexGridRow row;
  row.cells = std::move(cells);
  row.cells.resize(size_t(cols()));
  // Inserting at exactly fixedRows_ adds the first data row rather than a fixed row.
  if (at < fixedRows_) {
    // A row inserted among the fixed rows becomes a fixed row.
    rows_.insert(rows_.begin() + at, std::move(row));
    ++fixedRows_;
    resetIfNotBulk();
    return;
  }
  const int v = at - fixedRows_;
  if (!bulk_) beginInsertRows(QModelIndex(), v, v);
  rows_.insert(rows_.begin() + at, std::move(row));
  if (!bulk_) endInsertRows();
}

void FlexGridModel::removeGridRow(int r) {
  if (!validRow(r)) return;
  // Removing a fixed row changes the header bands, so views get a reset.
  if (r < fixedRows_) {
    rows_.erase(rows_.begin() + r);
    --fixedRows_;
    resetIfNotBulk();
    return;
  }
  const int v = r - fixedRows_;
  if (!bulk_) beginRemoveRows(QModelIndex(), v, v);
  rows_.erase(rows_.begin() + r);
  if (!bulk_) endRemoveRows();
}

// The fixed rows are kept and only the data rows go.
void FlexGridModel::clearData() { setRows(fixedRows_); }

// Each data row is rebuilt and passed to fill with the row filled before it, or null for the
// first. Reused rows keep their cell storage but lose their other state, such as flags, colours
// and tooltips.
void FlexGridModel::refillRows(int count, const RowFill& fill) {
  const size_t n = size_t(fixedRows_) + size_t(std::max(0, count));
  if (rows_.size() > n) rows_.resize(n);
  rows_.reserve(n);
  const std::vector<QString>* above = nullptr;
  for (size_t r = size_t(fixedRows_); r < n; ++r) {
    if (r == rows_.size()) {
      rows_.emplace_back();
    } else {  // a fresh row that keeps its cells' storage
      std::vector<QString> cells = std::move(rows_[r].cells);
      rows_[r] = FlexGridRow();
      rows_[r].cells = std::move(cells);
    }
    std::vector<QString>& cells = rows_[r].cells;
    cells.resize(size_t(cols()));
    fill(cells, above);
    above = &cells;  // the rows were reserved: no row moves while the next ones are filled
  }
  resetIfNotBulk();
}

void FlexGridModel::rowChanged(int r) {
  // A fixed row refreshes the whole header.
  if (bulk_ || !validRow(r) || cols() == 0) return;
  if (r < fixedRows_) {
    emit headerDataChanged(Qt::Horizontal, 0, cols() - 1);
    return;
  }
  emit dataChanged(index(r - fixedRows_, 0), index(r - fixedRows_, cols() - 1));
}

void FlexGridModel::headerChanged() {
  if (bulk_ || cols() == 0) return;
  emit headerDataChanged(Qt::Horizontal, 0, cols() - 1);
}

void FlexGridModel::allChanged() {
  if (bulk_ || cols() == 0) return;
  headerChanged();
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, cols() - 1));
}

int FlexGridModel::outlineColumn() const {
  // The outline column is the first column that is not hidden, or 0 if every column is hidden.
  for (int c = 0; c < cols(); ++c)
    if (!cols_[size_t(c)].hidden) return c;
  return 0;
}

// Fixed rows are checked too.
bool FlexGridModel::anyRowFlagged() const {
  return std::any_of(rows_.begin(), rows_.end(),
                     [](const FlexGridRow& r) { return r.hidden || r.node; });
}

QString FlexGridModel::displayText(int r, int c) const {
  QString t = text(r, c);
  if (r >= fixedRows_ && validRow(r) && c == outlineColumn()) {
    // Node rows carry their expand mark; deeper rows are indented under their node.
    const FlexGridRow& row = rows_[size_t(r)];
    // Three spaces per level, and negative levels count as 0: a collapsed node at level 2 shows
    // six spaces, then the collapsed mark, then its text.
    const QString indent(std::max(0, row.level) * 3, QLatin1Char(' '));
    if (row.node)
      t = indent + (row.collapsed ? kCollapsedMark : kExpandedMark) + t;
    else if (row.level > 0)
      t = indent + t;
  }
  return t;
}

Qt::Alignment FlexGridModel::cellAlignment(int r, int c) const {
  // A column that is out of range or has no horizontal alignment falls back to automatic
  // alignment.
  Qt::Alignment h = c >= 0 && c < cols() ? cols_[size_t(c)].align : Qt::Alignment();
  if (!(h & Qt::AlignHorizontal_Mask))
    h = LooksNumeric(text(r, c)) ? Qt::AlignRight : Qt::AlignLeft;
  return (h & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
}

Qt::Alignment FlexGridModel::headerAlignment(int c) const {
  if (c < 0 || c >= cols()) return Qt::AlignLeft | Qt::AlignVCenter;
  Qt::Alignment h = cols_[size_t(c)].headerAlign;
  // Header alignment falls back to the column's cell alignment, then to left.
  if (!(h & Qt::AlignHorizontal_Mask)) h = cols_[size_t(c)].align;
  if (!(h & Qt::AlignHorizontal_Mask)) h = Qt::AlignLeft;
  return (h & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
}

int FlexGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(0, rows() - fixedRows_);
}

int FlexGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cols();
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // View row to model row.
  const int r = index.row() + fixedRows_;
  const int c = index.column();
  if (!validCell(r, c)) return {};
  const FlexGridRow& row = rows_[size_t(r)];
  switch (role) {
    case Qt::DisplayRole:
      return displayText(r, c);
    case Qt::EditRole:
      return text(r, c);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(cellAlignment(r, c));
    case Qt::BackgroundRole: {
      const auto it = row.colours.constFind(c);
      // A value of -1 in either half of the pair means that colour is not set.
      if (it != row.colours.constEnd() && it->first != -1)
        return QBrush(FlexGrid::colorFromBGR(it->first));
      // Fixed columns without their own background use the palette's button colour.
      if (c < fixedCols_) return QBrush(QGuiApplication::palette().color(QPalette::Button));
      return {};
    }
    case Qt::ForegroundRole: {
      const auto it = row.colours.constFind(c);
      if (it != row.colours.constEnd() && it->second != -1)
        return QBrush(FlexGrid::colorFromBGR(it->second));
      return {};
    }
    case Qt::ToolTipRole: {
      const auto it = row.toolTips.constFind(c);
      if (it != row.toolTips.constEnd()) return *it;
      return {};
    }
    case SelectedRole:
      return row.selected;
    default:
      return {};
  }
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    // Row numbers are shown in model terms: with 1 fixed row, view section 0 shows 1.
    if (role == Qt::DisplayRole) return section + fixedRows_;
    return {};
  }
  if (section < 0 || section >= cols()) return {};
  switch (role) {
    case Qt::DisplayRole: {
      QStringList lines;
      for (int r = 0; r < fixedRows_; ++r) lines << text(r, section);
      // Display text joins the fixed-row texts with line breaks, and FixedRowTextsRole returns
      // them as a list.
      return lines.join(QLatin1Char('\n'));
    }
    case FixedRowTextsRole: {
      QStringList lines;
      for (int r = 0; r < fixedRows_; ++r) lines << text(r, section);
      return lines;
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(headerAlignment(section));
    default:
      return {};
  }
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Cells in fixed columns are never editable.
  if (index.column() >= fixedCols_) f |= Qt::ItemIsEditable;
  return f;
}
