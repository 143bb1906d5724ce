// FlexGrid: shape, cells, columns, rows, outline, colours and the comma-separated and
// spreadsheet saves.
// Mouse, keyboard, selection and editing are in flexgrid_view.cpp and flexgrid_editing.cpp.
#include "common/flexgrid.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPalette>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "common/big5.h"
#include "common/csv_file.h"
#include "common/flexgrid_model.h"
#include "common/text_file.h"
#include "common/xlsx_file.h"

namespace {

// Without a primary screen, or with a non-positive resolution, this uses 96 so that the twip
// conversions never divide by zero.
double ScreenDpi() {
  const QScreen* s = QGuiApplication::primaryScreen();
  const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
  return dpi > 0 ? dpi : 96.0;
}

// Padding added to a text's width when a column is sized to it.
constexpr int kCellPadding = 12;

// A one-line text is measured directly, without the split. With several lines, the result is the
// widest line. CR LF is matched first, so it counts as one break.
int LongestLineWidth(const QFontMetrics& fm, const QString& text) {
  if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
    return fm.horizontalAdvance(text);
  int w = 0;
  const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
  return w;
}

}  // namespace

// Rounded to the nearest pixel: at 96 dpi, 1440 twips give 96 pixels and 1000 twips give 67.
int TwipsToPixels(int twips) { return int(std::lround(twips * ScreenDpi() / 1440.0)); }

// At 96 dpi, 100 pixels give 1500 twips.
int PixelsToTwips(int pixels) { return int(std::lround(pixels * 1440.0 / ScreenDpi())); }

// ---- Shape ----

int FlexGrid::rows() const { return model_->rows(); }

void FlexGrid::setRows(int n) {
  model_->setRows(n);
  // Hidden rows and collapsed nodes are applied to the view again for the new row count.
  applyRowVisibility();
}

int FlexGrid::cols() const { return model_->cols(); }

void FlexGrid::setCols(int n) {
  model_->setCols(n);
  updateFrozenView();
}

int FlexGrid::fixedRows() const { return model_->fixedRows(); }

void FlexGrid::setFixedRows(int n) {
  model_->setFixedRows(n);
  // Fixed rows are drawn in the column header, so without any the header is hidden.
  horizontalHeader()->setVisible(model_->fixedRows() > 0);
}

int FlexGrid::fixedCols() const { return model_->fixedCols(); }

void FlexGrid::setFixedCols(int n) {
  model_->setFixedCols(n);
  updateFrozenView();
}

// "Name|>Qty|^" makes three columns. Column 0 has no mark and keeps an empty (general) alignment.
// Column 1 is right-aligned with caption "Qty". Column 2 is centred and has an empty caption, so
// its width becomes -1, the default. Captions go into row 0 only when there is a fixed row. The
// model is told of the change once, after all the columns.
void FlexGrid::setFormatString(const QString& header) {
  const QStringList caps = header.split(QLatin1Char('|'));
  setCols(int(caps.size()));
  const QFontMetrics fm(horizontalHeader()->font());
  for (int c = 0; c < caps.size(); ++c) {
    QString cap = caps[c];
    Qt::Alignment a;
    if (cap.startsWith(QLatin1Char('<'))) {
      a = Qt::AlignLeft;
      cap.remove(0, 1);
    } else if (cap.startsWith(QLatin1Char('>'))) {
      a = Qt::AlignRight;
      cap.remove(0, 1);
    } else if (cap.startsWith(QLatin1Char('^'))) {
      a = Qt::AlignHCenter;
      cap.remove(0, 1);
    }
    FlexGridColumn& col = model_->column(c);
    col.align = a;
    if (model_->fixedRows() > 0) model_->setText(0, c, cap);
    col.widthTwips = cap.isEmpty() ? -1 : PixelsToTwips(LongestLineWidth(fm, cap) + kCellPadding);
    applyColumn(c);
  }
  model_->allChanged();
  updateFrozenGeometry();
}

QString FlexGrid::colCaption(int c) const { return model_->text(0, c); }

void FlexGrid::setColCaption(int c, const QString& text) { model_->setText(0, c, text); }

Qt::Alignment FlexGrid::colAlignment(int c) const {
  return c >= 0 && c < cols() ? model_->column(c).align : Qt::Alignment();
}

void FlexGrid::setColAlignment(int c, Qt::Alignment a) {
  if (c < 0 || c >= cols()) return;
  // Only horizontal flags are kept; vertical ones passed in are dropped.
  model_->column(c).align = a & Qt::AlignHorizontal_Mask;
  model_->allChanged();
}

Qt::Alignment FlexGrid::headerAlignment(int c) const {
  return c >= 0 && c < cols() ? model_->column(c).headerAlign : Qt::Alignment();
}

void FlexGrid::setHeaderAlignment(int c, Qt::Alignment a) {
  if (c < 0 || c >= cols()) return;
  model_->column(c).headerAlign = a & Qt::AlignHorizontal_Mask;
  model_->headerChanged();
}

// ---- Cells ----

QString FlexGrid::textMatrix(int r, int c) const { return model_->text(r, c); }

void FlexGrid::setTextMatrix(int r, int c, const QString& text) { model_->setText(r, c, text); }

// The corners are put in order and clamped to the grid, so clip(3,2,1,0) equals clip(1,0,3,2). A
// range wholly outside the grid gives "". Rows are joined by CR alone, not CR LF.
QString FlexGrid::clip(int r1, int c1, int r2, int c2) const {
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  QStringList lines;
  for (int r = std::max(0, r1); r <= r2 && r < rows(); ++r) {
    QStringList cells;
    for (int c = std::max(0, c1); c <= c2 && c < cols(); ++c) cells << model_->text(r, c);
    lines << cells.join(QLatin1Char('\t'));
  }
  return lines.join(QLatin1Char('\r'));
}

// ---- Columns ----

int FlexGrid::colWidth(int c) const {
  if (c < 0 || c >= cols()) return 0;
  const int w = model_->column(c).widthTwips;
  // A width never set (-1) reports the view's default width converted to twips.
  return w >= 0 ? w : PixelsToTwips(defaultColWidthPx());
}

void FlexGrid::setColWidth(int c, int twips) {
  if (c < 0 || c >= cols()) return;
  // A negative width is stored as 0.
  model_->column(c).widthTwips = std::max(0, twips);
  applyColumn(c);
  updateFrozenGeometry();
}

bool FlexGrid::colHidden(int c) const {
  return c >= 0 && c < cols() && model_->column(c).hidden;
}

void FlexGrid::setColHidden(int c, bool hidden) {
  if (c < 0 || c >= cols()) return;
  model_->column(c).hidden = hidden;
  applyColumn(c);
  updateFrozenView();
  if (model_->anyRowFlagged()) model_->allChanged();  // the outline marks may move
}

// With c1 = -1 only c0 is sized. The corners may come in either order and are clamped to the
// columns. When no column is left, only the frozen panel's geometry is updated.
void FlexGrid::autoSize(int c0, int c1) {
  if (c1 < 0) c1 = c0;
  if (c0 > c1) std::swap(c0, c1);
  c0 = std::max(0, c0);
  c1 = std::min(c1, cols() - 1);
  if (c0 > c1) {
    updateFrozenGeometry();
    return;
  }
  const QFontMetrics cellFm(font());
  const QFontMetrics headFm(horizontalHeader()->font());
  // Measuring a text lays it out, which is slow for thousands of rows: each cell's width is
  // first estimated as the sum of its characters' advances, and only the texts of the largest
  // estimates (and those of several lines) are measured. The rows are read once, all the
  // columns of a row together.
  std::vector<int> advances(0x10000, -1);
  // A one-line text's estimate; -1 for a text of several lines.
  const auto estimate = [&](const QString& text) {
    int sum = 0;
    for (const QChar ch : text) {
      const char16_t u = ch.unicode();
      if (u == u'\n' || u == u'\r') return -1;
      int& advance = advances[u];
      if (advance < 0) advance = cellFm.horizontalAdvance(ch);
      sum += advance;
    }
    return sum;
  };
  // Per column: the width found so far and the largest estimates (estimate, row), smallest
  // first (a heap). A text's width differs from its estimate by kerning and shaping only, a
  // few pixels at most.
  constexpr std::size_t kMeasured = 16;
  using Estimate = std::pair<int, int>;
  // Comparing with ">" makes the std heap functions keep the smallest estimate at the front. Each
  // larger estimate replaces it. With 16 kept and a smallest of 80, an estimate of 95 pops the 80
  // and enters, while 70 is ignored.
  const auto largerFirst = [](const Estimate& a, const Estimate& b) { return a.first > b.first; };
  const int n = c1 - c0 + 1;
  std::vector<int> widths(static_cast<size_t>(n), 0);
  std::vector<std::vector<Estimate>> largest(static_cast<size_t>(n));
  // Fixed rows are few, so they are measured exactly, line by line, with the header's font.
  for (int c = c0; c <= c1; ++c)
    for (int r = 0; r < model_->fixedRows(); ++r)
      widths[size_t(c - c0)] = std::max(widths[size_t(c - c0)], LongestLineWidth(headFm, model_->text(r, c)));
  const int outlineCol = model_->outlineColumn();
  QString shown;
  for (int r = model_->fixedRows(); r < rows(); ++r) {
    const std::vector<QString>& cells = model_->row(r).cells;
    // A row with fewer cells than the range is read only as far as its cells go.
    const int last = std::min(c1, int(cells.size()) - 1);
    for (int c = c0; c <= last; ++c) {
      const QString* text = &cells[size_t(c)];
      if (c == outlineCol) {  // the outline column shows marks and indents besides the text
        shown = model_->displayText(r, c);
        text = &shown;
      }
      if (text->isEmpty()) continue;
      const int e = estimate(*text);
      int& w = widths[size_t(c - c0)];
      // A text of several lines cannot be estimated and is measured exactly at once.
      if (e < 0) {
        w = std::max(w, LongestLineWidth(cellFm, *text));
        continue;
      }
      std::vector<Estimate>& top = largest[size_t(c - c0)];
      if (top.size() < kMeasured) {
        top.emplace_back(e, r);
        std::push_heap(top.begin(), top.end(), largerFirst);
      } else if (e > top.front().first) {
        std::pop_heap(top.begin(), top.end(), largerFirst);
        top.back() = {e, r};
        std::push_heap(top.begin(), top.end(), largerFirst);
      }
    }
  }
  // A text found in several of a column's largest rows is measured only once.
  QSet<QString> measured;
  for (int c = c0; c <= c1; ++c) {
    int w = widths[size_t(c - c0)];
    measured.clear();
    for (const Estimate& e : largest[size_t(c - c0)]) {
      const QString text = model_->displayText(e.second, c);
      if (measured.contains(text)) continue;
      measured.insert(text);
      w = std::max(w, cellFm.horizontalAdvance(text));
    }
    // The padding is added before conversion: a widest text of 88 pixels gives 100 pixels, which
    // is 1500 twips at 96 dpi.
    model_->column(c).widthTwips = PixelsToTwips(w + kCellPadding);
    applyColumn(c);
  }
  updateFrozenGeometry();
}

void FlexGrid::autoSizeAll() {
  // With no columns, nothing is sized.
  if (cols() > 0) autoSize(0, cols() - 1);
}

void FlexGrid::setColComboList(int c, const std::vector<QStringList>& items, int valueColumn) {
  if (c < 0 || c >= cols()) return;
  FlexGridColumn& col = model_->column(c);
  col.comboItems = items;
  // A negative value column is stored as 0.
  col.comboValueColumn = std::max(0, valueColumn);
}

bool FlexGrid::hasColComboList(int c) const {
  return c >= 0 && c < cols() && !model_->column(c).comboItems.empty();
}

// ---- Rows ----

void FlexGrid::addItem(const QString& tabSeparated, int at) {
  // The text is split at every tab, so a value holding a tab needs addRow.
  addRow(tabSeparated.split(QLatin1Char('\t')), at);
}

void FlexGrid::addRow(const QStringList& cells, int at) {
  addCells(std::vector<QString>(cells.begin(), cells.end()), at);
}

void FlexGrid::addCells(std::vector<QString> cells, int at) {
  // An out-of-range position appends. A position among the fixed rows moves down to the first data
  // row: with one fixed row, at = 0 inserts at 1.
  if (at < 0 || at > rows()) at = rows();
  at = std::max(at, model_->fixedRows());
  model_->insertGridRow(at, std::move(cells));
  applyRowVisibility();
}

void FlexGrid::reserveRows(int more) { model_->reserveRows(more); }

void FlexGrid::refillRows(
    int count, const std::function<void(std::vector<QString>& cells, const std::vector<QString>* above)>& fill) {
  model_->refillRows(count, fill);
  // The anchor row is dropped because the row it numbered no longer exists.
  anchorRow_ = -1;
  applyRowVisibility();
}

void FlexGrid::removeItem(int r) {
  // Fixed rows and rows past the end are never removed.
  if (r < model_->fixedRows() || r >= rows()) return;
  model_->removeGridRow(r);
  // The anchor is kept unless it now lies past the last row.
  if (anchorRow_ >= rows()) anchorRow_ = -1;
  applyRowVisibility();
}

void FlexGrid::clearData() {
  model_->clearData();
  anchorRow_ = -1;
  applyRowVisibility();
}

QVariant FlexGrid::rowData(int r) const {
  return model_->validRow(r) ? model_->row(r).tag : QVariant();
}

void FlexGrid::setRowData(int r, const QVariant& tag) {
  if (model_->validRow(r)) model_->row(r).tag = tag;
}

int FlexGrid::findRow(const QString& text, int startRow, int col, bool caseSensitive,
                      bool fullMatch) const {
  const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
  // Any negative col compares the row tags. A col past the last column finds nothing. The search
  // never starts among the fixed rows. Without fullMatch, an empty text matches the first row
  // searched.
  if (col >= cols()) return -1;
  for (int r = std::max(startRow, model_->fixedRows()); r < rows(); ++r) {
    const QString cell = col < 0 ? model_->row(r).tag.toString() : model_->text(r, col);
    const bool hit = fullMatch ? cell.compare(text, cs) == 0 : cell.startsWith(text, cs);
    if (hit) return r;
  }
  return -1;
}

void FlexGrid::setRowHidden(int r, bool hidden) {
  if (!model_->validRow(r) || r < model_->fixedRows()) return;
  model_->row(r).hidden = hidden;
  applyRowVisibility();
}

bool FlexGrid::isRowHidden(int r) const {
  if (!model_->validRow(r) || r < model_->fixedRows()) return false;
  // View rows leave out the fixed rows, hence the offset. A row under a collapsed node is hidden
  // in the view, so it reports true as well.
  return QTableView::isRowHidden(r - model_->fixedRows());
}

// ---- Outline ----

void FlexGrid::setRowOutlineLevel(int r, int level) {
  // Levels below 0 become 0. Fixed rows accept a level, unlike setRowIsNode.
  if (!model_->validRow(r)) return;
  model_->row(r).level = std::max(0, level);
  model_->rowChanged(r);
  applyRowVisibility();
}

int FlexGrid::rowOutlineLevel(int r) const {
  return model_->validRow(r) ? model_->row(r).level : 0;
}

void FlexGrid::setRowIsNode(int r, bool node) {
  if (!model_->validRow(r) || r < model_->fixedRows()) return;
  model_->row(r).node = node;
  // A row that stops being a node also loses its collapsed state, so it hides nothing below it.
  if (!node) model_->row(r).collapsed = false;
  model_->rowChanged(r);
  applyRowVisibility();
}

bool FlexGrid::rowIsNode(int r) const { return model_->validRow(r) && model_->row(r).node; }

void FlexGrid::setNodeCollapsed(int r, bool collapsed) {
  if (!rowIsNode(r)) return;
  model_->row(r).collapsed = collapsed;
  model_->rowChanged(r);
  applyRowVisibility();
}

bool FlexGrid::isNodeCollapsed(int r) const {
  return rowIsNode(r) && model_->row(r).collapsed;
}

void FlexGrid::toggleNode(int r) { setNodeCollapsed(r, !isNodeCollapsed(r)); }

void FlexGrid::outline(int level) {
  for (int r = model_->fixedRows(); r < rows(); ++r) {
    FlexGridRow& row = model_->row(r);
    // outline(1) expands the level-0 nodes and collapses those of level 1 and deeper. outline(0)
    // collapses every node.
    if (row.node) row.collapsed = row.level >= level;
  }
  model_->allChanged();
  applyRowVisibility();
}

// ---- Colours ----

QColor FlexGrid::colorFromBGR(long bgr) {
  // Any negative value means the default and gives an invalid colour. With the top bit set, the
  // low byte picks one of six palette roles, and any other byte gives an invalid colour.
  if (bgr < 0) return {};
  if (bgr & 0x80000000L) {
    // A system colour (&H800000nn) as the palette gives it.
    const QPalette pal = QGuiApplication::palette();
    switch (bgr & 0xFF) {
      case 0x05: return pal.color(QPalette::Base);
      case 0x08: return pal.color(QPalette::Text);
      case 0x0D: return pal.color(QPalette::Highlight);
      case 0x0E: return pal.color(QPalette::HighlightedText);
      case 0x0F: return pal.color(QPalette::Button);
      case 0x12: return pal.color(QPalette::ButtonText);
      default: return {};
    }
  }
  // The low byte is red: 0x0000FF gives red (255, 0, 0) and 0xFF0000 gives blue.
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

long FlexGrid::bgrFromColor(const QColor& c) {
  if (!c.isValid()) return -1;
  // An invalid colour gives -1, the default. Alpha is dropped.
  return long(c.red()) | (long(c.green()) << 8) | (long(c.blue()) << 16);
}

namespace {

// Each cell's entry is a pair (back, fore), where -1 means default. An entry is made only for a
// colour that is not the default, and it is erased once both are -1 again. So a row's map holds
// only cells with a colour set, and setting -1 on an uncoloured cell changes nothing.
void SetCellColour(FlexGridModel* m, int r, int c, long bgr, bool back) {
  if (!m->validCell(r, c)) return;
  auto& colours = m->row(r).colours;
  auto it = colours.find(c);
  if (it == colours.end()) {
    if (bgr == -1) return;
    it = colours.insert(c, {-1, -1});
  }
  (back ? it->first : it->second) = bgr;
  if (it->first == -1 && it->second == -1) colours.erase(it);
}

long CellColour(const FlexGridModel* m, int r, int c, bool back) {
  if (!m->validCell(r, c)) return -1;
  const auto& colours = m->row(r).colours;
  const auto it = colours.constFind(c);
  if (it == colours.constEnd()) return -1;
  return back ? it->first : it->second;
}

}  // namespace

void FlexGrid::setCellBackColor(int r, int c, long bgr) {
  SetCellColour(model_, r, c, bgr, true);
  model_->rowChanged(r);
}

long FlexGrid::cellBackColor(int r, int c) const { return CellColour(model_, r, c, true); }

void FlexGrid::setCellForeColor(int r, int c, long bgr) {
  SetCellColour(model_, r, c, bgr, false);
  model_->rowChanged(r);
}

long FlexGrid::cellForeColor(int r, int c) const { return CellColour(model_, r, c, false); }

void FlexGrid::setRowBackColor(int r, long bgr) {
  // Only the back colours change: -1 clears every cell's back colour of the row and keeps its fore
  // colours.
  for (int c = 0; c < cols(); ++c) SetCellColour(model_, r, c, bgr, true);
  model_->rowChanged(r);
}

void FlexGrid::setCellToolTip(int r, int c, const QString& text) {
  if (!model_->validCell(r, c)) return;
  auto& tips = model_->row(r).toolTips;
  if (text.isEmpty())
    tips.remove(c);
  else
    tips.insert(c, text);
  model_->rowChanged(r);
}

QString FlexGrid::cellToolTip(int r, int c) const {
  if (!model_->validCell(r, c)) return {};
  return model_->row(r).toolTips.value(c);
}

// ---- Saving ----

bool FlexGrid::saveCSV(const QString& path, QString* error, CsvEncoding encoding) const {
  // Every row is written, the fixed ones too, so the captions come first. Hidden columns are
  // written as well, and each record, the last included, ends in CR LF.
  QString text;
  for (int r = 0; r < rows(); ++r) {
    QStringList fields;
    for (int c = 0; c < cols(); ++c) fields << model_->text(r, c);
    text += CsvRecord(fields) + QStringLiteral("\r\n");
  }
  QByteArray bytes;
  if (encoding == CsvEncoding::Utf8Bom) {
    bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
  } else {
    QString bad;
    // One character that Big5 cannot hold stops the save before anything is written; bad lists
    // such characters for the message.
    if (!ToBig5(text, bytes, &bad)) {
      if (error) *error = QStringLiteral("無法以Big5儲存的字元: %1").arg(bad);
      return false;
    }
  }
  // Under a temporary name, then renamed over the file (a link there is replaced).
  return WriteStoreBytes(path, bytes, error);
}

bool FlexGrid::saveXlsx(const QString& path, QString* error) const {
  // Fixed rows are included. Widths come from colWidth, so a column never sized is written with
  // the default width, and a hidden column with its stored width.
  std::vector<QStringList> cells(static_cast<size_t>(rows()));
  for (int r = 0; r < rows(); ++r)
    for (int c = 0; c < cols(); ++c) cells[size_t(r)] << model_->text(r, c);
  std::vector<int> widths;
  for (int c = 0; c < cols(); ++c) widths.push_back(colWidth(c));
  return WriteXlsxSheet(path, cells, widths, error);
}
