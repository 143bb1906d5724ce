// FlexGrid: the views (grid and frozen panel of fixed columns), the current cell, scrolling,
// the list-box marks and the mouse.
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "common/flexgrid.h"
#include "common/flexgrid_delegate.h"
#include "common/flexgrid_header.h"
#include "common/flexgrid_model.h"

namespace {

// VSFlexGrid's default column width, 960 twips at 96 dpi.
constexpr int kDefaultColWidthPx = 64;

// Both the grid and the frozen panel get the same row height (font height + 8) and default column
// width, so their rows line up side by side. The minimum column size of 0 allows very narrow
// columns. The vertical header is hidden but still sets the row sizes.
void SetupFixedSections(QTableView* v) {
  v->verticalHeader()->hide();
  v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 8);
  v->verticalHeader()->setMinimumSectionSize(1);
  v->horizontalHeader()->setDefaultSectionSize(kDefaultColWidthPx);
  v->horizontalHeader()->setMinimumSectionSize(0);
  v->setWordWrap(false);
}

}  // namespace

// The frozen panel is a second view on the same model, placed over the left edge of the viewport.
FlexGrid::FlexGrid(QWidget* parent)
    : QTableView(parent),
      model_(new FlexGridModel(this)),
      delegate_(new FlexGridDelegate(this)),
      frozen_(new QTableView(this)) {
  setHorizontalHeader(new FlexGridHeader(this));
  setModel(model_);
  setItemDelegate(delegate_);
  SetupFixedSections(this);
  setHorizontalScrollMode(ScrollPerPixel);
  setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);

  // Fixed columns: a panel over the left edge showing only them, sharing model and selection.
  frozen_->setHorizontalHeader(new FlexGridHeader(frozen_));
  frozen_->setModel(model_);
  frozen_->setItemDelegate(new FlexGridDelegate(this));
  // Sharing the selection model makes the current cell and selection paint in both views and keeps
  // them in step.
  frozen_->setSelectionModel(selectionModel());
  SetupFixedSections(frozen_);
  frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  frozen_->setFocusPolicy(Qt::NoFocus);
  frozen_->setEditTriggers(NoEditTriggers);
  frozen_->setFrameShape(QFrame::NoFrame);
  frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Mouse events on the panel's cells are routed through eventFilter to the grid's own press, move
  // and release handling.
  frozen_->viewport()->installEventFilter(this);
  // The panel is stacked above the grid's viewport, so it covers the fixed columns as they scroll
  // away.
  viewport()->stackUnder(frozen_);
  frozen_->hide();
  // Scrolling over the panel, for example with the wheel, moves the grid.
  connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
          &QAbstractSlider::setValue);
  // The panel's own range may lag behind the grid's after a bulk load: widen it before
  // following the grid, so the panel never clamps the value and drags the grid back.
  connect(verticalScrollBar(), &QAbstractSlider::rangeChanged, frozen_->verticalScrollBar(),
          &QAbstractSlider::setRange);
  connect(verticalScrollBar(), &QAbstractSlider::valueChanged, this, [this](int v) {
    QScrollBar* panel = frozen_->verticalScrollBar();
    // Example: after a load the grid's maximum is 500 and the panel's is still 20. Without
    // widening, v = 300 would clamp the panel to 20, and the first connection would then set the
    // grid back to 20.
    if (v > panel->maximum() || v < panel->minimum())
      panel->setRange(verticalScrollBar()->minimum(), verticalScrollBar()->maximum());
    panel->setValue(v);
  });

  // A user resize writes the new width back to the model in twips.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, &FlexGrid::onSectionResized);
  connect(model_, &QAbstractItemModel::modelReset, this, &FlexGrid::onModelReset);
  // New columns get their stored width and hidden state, and the panel's column set is refreshed.
  connect(model_, &QAbstractItemModel::columnsInserted, this,
          [this](const QModelIndex&, int first, int last) {
            for (int c = first; c <= last; ++c) applyColumn(c);
            updateFrozenView();
          });
  // Called last because it sets the selection behaviour of frozen_ as well, which must already
  // exist.
  setSelectionMode(SelectionMode::Free);
}

FlexGrid::~FlexGrid() = default;

// ---- Layout ----

QModelIndex FlexGrid::viewIndex(int r, int c) const {
  // Maps grid rows to view rows. With 1 fixed row, grid row 1 becomes view row 0, and grid row 0
  // gives row -1, an invalid index.
  return model_->index(r - model_->fixedRows(), c);
}

// Picks the first visible non-fixed column. If every non-fixed column is hidden, it picks the
// first visible column of any kind, and 0 when all columns are hidden.
int FlexGrid::firstDataCol() const {
  for (int c = model_->fixedCols(); c < cols(); ++c)
    if (!colHidden(c)) return c;
  for (int c = 0; c < cols(); ++c)
    if (!colHidden(c)) return c;
  return 0;
}

int FlexGrid::defaultColWidthPx() const { return horizontalHeader()->defaultSectionSize(); }

// The header count check skips columns the view does not know yet.
void FlexGrid::applyColumn(int c) {
  if (c < 0 || c >= cols() || c >= horizontalHeader()->count()) return;
  const FlexGridColumn& col = model_->column(c);
  const int px = col.widthTwips >= 0 ? TwipsToPixels(col.widthTwips) : defaultColWidthPx();
  // resizeSection emits sectionResized. Without this flag, onSectionResized would store the pixel
  // width back as twips, and a column on the default width (-1) would become fixed.
  applyingLayout_ = true;
  QTableView::setColumnHidden(c, col.hidden);
  // Hidden columns are not resized, so they keep their earlier pixel size.
  if (!col.hidden) horizontalHeader()->resizeSection(c, px);
  applyingLayout_ = false;
  // The panel mirrors only the fixed columns.
  if (c < model_->fixedCols() && c < frozen_->horizontalHeader()->count()) {
    frozen_->setColumnHidden(c, col.hidden);
    frozen_->setColumnWidth(c, px);
  }
}

void FlexGrid::applyColumnLayout() {
  for (int c = 0; c < cols(); ++c) applyColumn(c);
  updateFrozenView();
}

void FlexGrid::applyRowVisibility() {
  // While redraw is off, the reset from setRedraw(true) reaches onModelReset, which runs this pass
  // again.
  if (!redraw_) return;  // applied when repainting resumes
  const bool flagged = model_->anyRowFlagged();
  // Plain grids skip the walk. rowsHiddenInView_ records that an earlier pass hid rows, so
  // clearing every flag still shows those rows once more.
  if (!flagged && !rowsHiddenInView_) return;
  const int fr = model_->fixedRows();
  // A stack of the outline nodes that enclose the current row. collapsedOpen counts how many of
  // them are collapsed, so a row is hidden when that count is above 0.
  std::vector<std::pair<int, bool>> open;  // enclosing nodes: level, collapsed
  int collapsedOpen = 0;
  for (int r = fr; r < rows(); ++r) {
    const FlexGridRow& row = model_->row(r);
    if (row.node) {
      // A node first closes the open nodes at its own level or deeper, so only collapsed ancestors
      // hide it, not itself. Rows that are not nodes belong to the last open node.
      while (!open.empty() && open.back().first >= row.level) {
        if (open.back().second) --collapsedOpen;
        open.pop_back();
      }
    }
    const bool hidden = row.hidden || collapsedOpen > 0;
    const int v = r - fr;
    // States are compared before setting, to avoid needless header relayouts on large grids.
    if (QTableView::isRowHidden(v) != hidden) QTableView::setRowHidden(v, hidden);
    if (frozen_->isRowHidden(v) != hidden) frozen_->setRowHidden(v, hidden);
    // A node's own collapsed state applies only to the rows after it. Example: A (level 0,
    // collapsed), x, B (level 1), y, C (level 0). x, B and y are hidden; at C both A and B are
    // popped, the count drops to 0, and C shows.
    if (row.node) {
      open.emplace_back(row.level, row.collapsed);
      if (row.collapsed) ++collapsedOpen;
    }
  }
  rowsHiddenInView_ = flagged;
}

// Sums the widths, as the main grid shows them, of the visible fixed columns.
int FlexGrid::frozenWidth() const {
  int w = 0;
  for (int c = 0; c < model_->fixedCols(); ++c)
    if (!colHidden(c)) w += columnWidth(c);
  return w;
}

// The panel hides every non-fixed column and takes its widths from the grid. It is shown only if
// some fixed column is visible.
void FlexGrid::updateFrozenView() {
  const int n = model_->fixedCols();
  bool any = false;
  for (int c = 0; c < cols() && c < frozen_->horizontalHeader()->count(); ++c) {
    const bool hide = c >= n || colHidden(c);
    frozen_->setColumnHidden(c, hide);
    if (!hide) {
      frozen_->setColumnWidth(c, columnWidth(c));
      any = true;
    }
  }
  frozen_->setVisible(any);
  updateFrozenGeometry();
}

// The panel covers the header and the viewport height, and its width is capped at the viewport
// width. When the header is shown, the panel's header gets the same height so the rows line up.
void FlexGrid::updateFrozenGeometry() {
  if (frozen_->isHidden()) return;
  QHeaderView* head = horizontalHeader();
  const bool headVisible = !head->isHidden();
  frozen_->horizontalHeader()->setVisible(headVisible);
  if (headVisible) frozen_->horizontalHeader()->setFixedHeight(head->height());
  const int top = headVisible ? head->y() : viewport()->y();
  const int height = viewport()->height() + (headVisible ? head->height() : 0);
  frozen_->setGeometry(viewport()->x(), top, std::min(frozenWidth(), viewport()->width()), height);
}

void FlexGrid::onModelReset() {
  pending_ = {};
  // The row header keeps its hidden sections through a reset: rows hidden before are shown
  // again by the pass below (rowsHiddenInView_ stays as it was).
  horizontalHeader()->setVisible(model_->fixedRows() > 0);
  // The header is shown only when there are fixed rows, since they reach the views as header
  // texts.
  applyColumnLayout();
  applyRowVisibility();
}

void FlexGrid::onSectionResized(int c, int, int newSize) {
  // Sizes of 0 or less are not stored, so the width kept in twips survives a section that shrinks
  // to nothing.
  if (applyingLayout_ || c < 0 || c >= cols() || newSize <= 0) return;
  model_->column(c).widthTwips = PixelsToTwips(newSize);
  // A resized fixed column also resizes the panel column and the panel width.
  if (c < model_->fixedCols()) {
    frozen_->setColumnWidth(c, newSize);
    updateFrozenGeometry();
  }
}

// The panel is not in the grid's layout, so it is repositioned after every resize and geometry
// change.
void FlexGrid::resizeEvent(QResizeEvent* e) {
  QTableView::resizeEvent(e);
  updateFrozenGeometry();
}

void FlexGrid::updateGeometries() {
  QTableView::updateGeometries();
  updateFrozenGeometry();
}

void FlexGrid::setRedraw(bool on) {
  if (on == redraw_) return;
  // Turning redraw off saves the current cell, because the reset at the end drops the view's
  // current index. Any open editor is closed with its edit reverted.
  if (!on) {
    restoreRow_ = row();
    restoreCol_ = col();
    if (editor_) closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
    redraw_ = false;
    setUpdatesEnabled(false);
    model_->setBulk(true);
    return;
  }
  // redraw_ is set before setBulk(false), so the reset's onModelReset runs applyRowVisibility
  // instead of returning early.
  redraw_ = true;
  model_->setBulk(false);  // one reset of the views
  setUpdatesEnabled(true);
  const int r = restoreRow_;
  const int c = restoreCol_;
  restoreRow_ = restoreCol_ = -1;
  // The saved cell comes back only if its row is still a data row. Example: saved row 5 with 3
  // rows leaves no current cell. A saved column 7 with 4 columns falls back to firstDataCol().
  if (r >= model_->fixedRows() && r < rows()) setCurrent(r, c >= 0 && c < cols() ? c : firstDataCol());
  updateFrozenGeometry();
  viewport()->update();
}

// ---- Current cell and scrolling ----

int FlexGrid::row() const {
  // While redraw is off, returns the saved row, which setCurrent and setRow update.
  if (!redraw_) return restoreRow_;
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.row() + model_->fixedRows() : -1;
}

int FlexGrid::col() const {
  if (!redraw_) return restoreCol_;
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.column() : -1;
}

// Keeps the current column, or uses the first data column when there is none.
void FlexGrid::setRow(int r) { setCurrent(r, col() >= 0 ? col() : firstDataCol()); }

void FlexGrid::setCol(int c) {
  if (!redraw_) {
    restoreCol_ = c;
    return;
  }
  // Does nothing when there is no current row.
  if (row() >= 0) setCurrent(row(), c);
}

void FlexGrid::setCurrent(int r, int c) {
  if (!redraw_) {
    restoreRow_ = r;
    restoreCol_ = c;
    return;
  }
  // Fixed rows and out-of-range cells clear the current cell. In ListBox mode the marks stay,
  // because they are model row flags, not view selection.
  const QModelIndex idx = r >= model_->fixedRows() ? viewIndex(r, c) : QModelIndex();
  if (!idx.isValid()) {
    selectionModel()->clearCurrentIndex();
    if (selMode_ != SelectionMode::ListBox) selectionModel()->clearSelection();
    return;
  }
  // Free selects the single cell and ByRow the whole row. ListBox uses NoUpdate because its marks
  // are kept separately by listBoxPress.
  QItemSelectionModel::SelectionFlags f = QItemSelectionModel::NoUpdate;
  if (selMode_ == SelectionMode::Free) f = QItemSelectionModel::ClearAndSelect;
  if (selMode_ == SelectionMode::ByRow)
    f = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
  selectionModel()->setCurrentIndex(idx, f);
}

bool FlexGrid::moveToNextCell() {
  const int r = row();
  const int c = col();
  if (r < model_->fixedRows()) return false;
  // Looks right along the row first, never entering fixed columns, and then wraps to the first
  // data column of the next row that isRowHidden does not report.
  for (int c2 = std::max(c + 1, model_->fixedCols()); c2 < cols(); ++c2)
    if (!colHidden(c2)) {
      setCurrent(r, c2);
      return true;
    }
  for (int r2 = r + 1; r2 < rows(); ++r2)
    if (!isRowHidden(r2)) {
      setCurrent(r2, firstDataCol());
      return true;
    }
  // Returns false at the last cell or when the current row is fixed or missing.
  return false;
}

bool FlexGrid::moveToPreviousCell() {
  const int r = row();
  const int c = col();
  if (r < model_->fixedRows()) return false;
  for (int c2 = c - 1; c2 >= model_->fixedCols(); --c2)
    if (!colHidden(c2)) {
      setCurrent(r, c2);
      return true;
    }
  int last = -1;
  // When moving back past the first data column, this picks the last visible non-fixed column to
  // wrap to. With none, the move fails.
  for (int c2 = cols() - 1; c2 >= model_->fixedCols() && last < 0; --c2)
    if (!colHidden(c2)) last = c2;
  if (last < 0) return false;
  for (int r2 = r - 1; r2 >= model_->fixedRows(); --r2)
    if (!isRowHidden(r2)) {
      setCurrent(r2, last);
      return true;
    }
  return false;
}

int FlexGrid::topRow() const {
  // The view row at the top edge of the viewport, in grid rows; -1 when no row is there.
  const int v = QTableView::rowAt(0);
  return v < 0 ? -1 : v + model_->fixedRows();
}

void FlexGrid::setTopRow(int r) {
  const QModelIndex idx = viewIndex(r, std::max(0, col()));
  if (!idx.isValid()) return;
  // Geometry is refreshed first so that a scroll range computed before rows were added does not
  // clamp the position.
  updateGeometries();  // rows added just now: the scroll range must know them
  scrollTo(idx, PositionAtTop);
}

void FlexGrid::showCell(int r, int c) {
  const QModelIndex idx = viewIndex(r, c);
  if (!idx.isValid()) return;
  updateGeometries();
  scrollTo(idx, EnsureVisible);
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  if (frozen_->isHidden()) {
    QTableView::scrollTo(index, hint);
    return;
  }
  // fw pixels on the left are covered by the panel.
  const int fw = frozenWidth();
  if (index.column() < model_->fixedCols()) {
    // A fixed cell is always in view sideways: scroll only up or down.
    int c = columnAt(fw + 1);
    if (c < 0) c = index.column();
    QTableView::scrollTo(index.sibling(index.row(), c), hint);
    return;
  }
  QTableView::scrollTo(index, hint);
  const int x = columnViewportPosition(index.column());
  // If the cell's left edge is under the panel, the grid scrolls left by the overlap. Example: fw
  // 100 and x 40 lower the scroll value by 60, and the cell then starts at 100.
  if (x < fw) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + x - fw);
}

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // The panel has its own viewport, so it is repainted to move its current-cell highlight.
  if (!frozen_->isHidden()) frozen_->viewport()->update();
  // Emits in grid rows. The index is checked for validity, so clearing the current cell emits
  // nothing.
  if (current.isValid() && (current.row() != previous.row() ||
                            current.column() != previous.column() || !previous.isValid()))
    emit rowColChange(current.row() + model_->fixedRows(), current.column());
}

// ---- Selection ----

void FlexGrid::setSelectionMode(SelectionMode m) {
  selMode_ = m;
  for (QTableView* v : {static_cast<QTableView*>(this), frozen_}) {
    switch (m) {
      case SelectionMode::Free:
        // The same mode is set on both views, since they share one selection model.
        v->setSelectionMode(QAbstractItemView::ContiguousSelection);
        v->setSelectionBehavior(QAbstractItemView::SelectItems);
        break;
      case SelectionMode::ByRow:
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        break;
      case SelectionMode::ListBox:
        // In ListBox mode the view selects nothing, and the marks come only from the row flags.
        v->setSelectionMode(QAbstractItemView::NoSelection);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        break;
    }
  }
  selectionModel()->clearSelection();
}

bool FlexGrid::isSelected(int r) const {
  // Fixed and invalid rows are never selected. A row's list-box mark counts in every mode, and
  // view selection counts only outside ListBox mode and while redraw is on.
  if (!model_->validRow(r) || r < model_->fixedRows()) return false;
  if (model_->row(r).selected) return true;
  if (selMode_ == SelectionMode::ListBox || !redraw_) return false;
  return selectionModel()->rowIntersectsSelection(r - model_->fixedRows(), QModelIndex());
}

void FlexGrid::setSelected(int r, bool on) { setMark(r, on); }

std::vector<int> FlexGrid::selectedRows() const {
  std::vector<int> out;
  for (int r = model_->fixedRows(); r < rows(); ++r)
    if (isSelected(r)) out.push_back(r);
  return out;
}

void FlexGrid::setMark(int r, bool on) {
  if (!model_->validRow(r) || r < model_->fixedRows()) return;
  // Unchanged marks cause no repaint.
  if (model_->row(r).selected == on) return;
  model_->row(r).selected = on;
  model_->rowChanged(r);
}

void FlexGrid::clearMarks() {
  for (int r = model_->fixedRows(); r < rows(); ++r) setMark(r, false);
}

void FlexGrid::markRange(int r1, int r2) {
  if (r1 > r2) std::swap(r1, r2);
  // The ends may come in either order and are clamped to the data rows. Hidden rows are skipped,
  // so a Shift range over a collapsed node marks only the visible rows.
  for (int r = std::max(r1, model_->fixedRows()); r <= r2 && r < rows(); ++r)
    if (!isRowHidden(r)) setMark(r, true);
}

void FlexGrid::listBoxPress(int r, Qt::KeyboardModifiers mods) {
  // pressCtrl_ lets a later drag add to the existing marks instead of replacing them.
  pressCtrl_ = mods & Qt::ControlModifier;
  dragRow_ = r;
  // Ctrl toggles one row and moves the anchor. Shift with a valid anchor marks only the range from
  // the anchor to the row, and the anchor stays. A plain press marks just that row.
  if (mods & Qt::ControlModifier) {
    setMark(r, !model_->row(r).selected);
    anchorRow_ = r;
  } else if ((mods & Qt::ShiftModifier) && anchorRow_ >= model_->fixedRows() && anchorRow_ < rows()) {
    clearMarks();
    markRange(anchorRow_, r);
  } else {
    clearMarks();
    setMark(r, true);
    anchorRow_ = r;
  }
}

void FlexGrid::listBoxDrag(int r) {
  // A drag within the same row does nothing, and a drag without a recorded press row is ignored.
  if (r == dragRow_ || pressRow_ < 0) return;
  dragRow_ = r;
  if (!pressCtrl_) clearMarks();
  markRange(pressRow_, r);
}

// ---- Mouse ----

void FlexGrid::handlePress(const QModelIndex& index, QMouseEvent* e) {
  // Shared by the grid and the panel. It records the grid cell of a left press, or -1 when the
  // press is outside the cells.
  pressRow_ = pressCol_ = -1;
  pressed_ = e->button() == Qt::LeftButton;
  if (!index.isValid() || !pressed_) return;
  pressRow_ = index.row() + model_->fixedRows();
  pressCol_ = index.column();
  if (selMode_ == SelectionMode::ListBox) listBoxPress(pressRow_, e->modifiers());
}

void FlexGrid::handleMove(const QModelIndex& index, QMouseEvent* e) {
  // Handles only left-button drags in ListBox mode that started on a cell.
  if (selMode_ != SelectionMode::ListBox || !(e->buttons() & Qt::LeftButton) || pressRow_ < 0 ||
      !index.isValid())
    return;
  listBoxDrag(index.row() + model_->fixedRows());
}

void FlexGrid::handleRelease(QMouseEvent* e) {
  // Emits the cell where the press happened, not where the mouse was released, and -1, -1 for a
  // press outside the cells.
  if (e->button() != Qt::LeftButton || !pressed_) return;
  const int r = pressRow_;
  const int c = pressCol_;
  pressed_ = false;
  pressRow_ = pressCol_ = dragRow_ = -1;
  emit cellClicked(r, c);
}

void FlexGrid::mousePressEvent(QMouseEvent* e) {
  // The marks are set before Qt's handling moves the current cell.
  handlePress(indexAt(e->position().toPoint()), e);
  QTableView::mousePressEvent(e);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e) {
  handleMove(indexAt(e->position().toPoint()), e);
  QTableView::mouseMoveEvent(e);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e) {
  // Qt finishes its release handling before cellClicked is emitted.
  QTableView::mouseReleaseEvent(e);
  handleRelease(e);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  const QModelIndex index = indexAt(e->position().toPoint());
  // A double-click ends any press, so the release after it emits no cellClicked.
  pressed_ = false;
  pressRow_ = pressCol_ = -1;
  if (index.isValid() && e->button() == Qt::LeftButton) {
    cancelDefault_ = false;
    emit cellDoubleClicked(index.row() + model_->fixedRows(), index.column());
    // A handler that switched to another page or cancelled keeps the cell from editing.
    if (cancelDefault_ || !isVisible()) {
      cancelDefault_ = false;
      e->accept();
      return;
    }
  }
  QTableView::mouseDoubleClickEvent(e);
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == frozen_->viewport()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        handlePress(frozen_->indexAt(me->position().toPoint()), me);
        // The panel cannot take focus, so a press on it gives focus to the grid, keeping the
        // keyboard working.
        setFocus(Qt::MouseFocusReason);
        break;
      }
      case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        handleMove(frozen_->indexAt(me->position().toPoint()), me);
        break;
      }
      case QEvent::MouseButtonRelease:
        handleRelease(static_cast<QMouseEvent*>(event));
        break;
      case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        const QModelIndex index = frozen_->indexAt(me->position().toPoint());
        pressed_ = false;
        pressRow_ = pressCol_ = -1;
        if (index.isValid() && me->button() == Qt::LeftButton)
          emit cellDoubleClicked(index.row() + model_->fixedRows(), index.column());
        // Consumed, so the panel does not start its own double-click handling.
        return true;  // fixed cells are not edited
      }
      default:
        break;
    }
  }
  // Other events, and the press, move and release events after they are handled, go on to the base
  // class.
  return QTableView::eventFilter(watched, event);
}
