#include "report/report_layout.h"

#include "common/flexgrid.h"
#include "report/report_font.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace {

constexpr double kCellPadding = 60;   // twips between a cell's frame and its text
constexpr double kRowPadding = 40;    // twips added to a table row's line height
constexpr double kMeasureSlack = 2;   // twips: what a text measures may differ by rounding

// The widest piece of text that cannot be broken across lines (a number, a word), in the units
// of metrics.
double WidestUnbreakable(const QString& text, const QFontMetricsF& metrics) {
  double widest = 0;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  qsizetype from = 0;
  for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
    if (at == 0) continue;
    widest = std::max(widest, metrics.horizontalAdvance(text.mid(from, at - from).trimmed()));
    from = at;
  }
  return widest;
}

// The lines of text within width: broken between words where it can, inside a word that is
// wider than the line otherwise, so that no text is lost. Blanks at the end of a broken line
// are dropped; "\n" starts a new line.
QStringList WrapText(const QString& text, const QFont& font, double width) {
  QStringList lines;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& part : text.split(u'\n')) {
    if (part.isEmpty()) {
      lines << QString();
      continue;
    }
    QTextLayout layout(part, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(std::max(1.0, width));
      QString piece = part.mid(line.textStart(), line.textLength());
      while (!piece.isEmpty() && piece.back().isSpace() && line.textStart() + line.textLength() < part.size())
        piece.chop(1);
      lines << piece;
    }
    layout.endLayout();
  }
  return lines;
}

class Layouter {
 public:
  Layouter(const ReportDocument& doc, const QSizeF& page) : page_(page) {
    margins_ = doc.startMargins();
  }

  std::vector<ReportPage> run(const ReportDocument& doc) {
    const std::vector<ReportBlock>& blocks = doc.blocks();
    for (size_t i = 0; i < blocks.size(); ++i) {
      const ReportBlock& block = blocks[i];
      switch (block.kind) {
        case ReportBlock::Kind::Paragraph: paragraph(block.paragraph); break;
        case ReportBlock::Kind::Table:
          if (!block.table.append || widths_.size() != block.table.columns.size())
            widths_ = fitColumns(blocks, i);
          table(block.table);
          break;
        case ReportBlock::Kind::MoveDown: ensurePage(); y_ += block.twips; break;
        case ReportBlock::Kind::MoveTo: ensurePage(); y_ = block.twips; break;
        case ReportBlock::Kind::TextColumns:
          ensurePage();
          columns_ = block.twips;
          column_ = 0;
          columnTop_ = y_;
          break;
        case ReportBlock::Kind::Margins: margins_ = block.margins; break;
      }
    }
    return std::move(pages_);
  }

 private:
  double columnWidth() const {
    const double body = page_.width() - margins_.left - margins_.right;
    return std::max(1.0, (body - kReportColumnGap * (columns_ - 1)) / columns_);
  }
  double columnLeft() const { return margins_.left + column_ * (columnWidth() + kReportColumnGap); }
  double bottom() const { return page_.height() - margins_.bottom; }

  void ensurePage() {
    if (pages_.empty()) newPage();
  }
  void newPage() {
    pages_.emplace_back();
    column_ = 0;
    columnTop_ = margins_.top;
    y_ = margins_.top;
  }
  // Moves to the next text column, or the next page after the last column.
  void nextColumn() {
    if (column_ + 1 < columns_) {
      ++column_;
      y_ = columnTop_;
    } else {
      newPage();
    }
  }
  // Makes room for height twips below the current position (a fresh column always takes it).
  // True when a new column or page was started.
  bool makeRoom(double height) {
    ensurePage();
    const bool atTop = y_ <= columnTop_ + 0.5;
    if (y_ + height <= bottom() || atTop) return false;
    nextColumn();
    return true;
  }
  void add(ReportPageItem item) { pages_.back().items.push_back(std::move(item)); }

  void paragraph(const ReportParagraph& p) {
    const QFont font = ReportQFont(p.font);
    const QFontMetricsF metrics(font);
    const double lineHeight = metrics.lineSpacing();
    const QStringList lines = WrapText(p.text, font, columnWidth());
    for (const QString& line : lines) {
      makeRoom(lineHeight);
      ReportPageItem item;
      item.kind = ReportPageItem::Kind::Text;
      item.rect = QRectF(columnLeft(), y_, columnWidth(), lineHeight);
      item.text = line;
      item.font = font;
      item.alignment = p.alignment;
      add(item);
      y_ += lineHeight;
    }
  }

  // The column widths of the table that starts at blocks[first], together with the tables
  // appended to it. Each column is as wide as its format says, wider where its longest text
  // takes more on one line, as far as the text column has room; where it has not, the widest
  // columns give way first, down to the widest word they hold (numbers stay whole) and, only
  // when even that is too wide, down to their format width. Texts longer than their column
  // wrap (see row()).
  std::vector<double> fitColumns(const std::vector<ReportBlock>& blocks, size_t first) const {
    const std::vector<ReportColumn>& columns = blocks[first].table.columns;
    const size_t n = columns.size();
    std::vector<double> format(n), least(n), wanted(n);
    for (size_t c = 0; c < n; ++c) format[c] = least[c] = wanted[c] = columns[c].widthTwips;
    const auto measure = [&](const QStringList& cells, const QFontMetricsF& metrics) {
      for (size_t c = 0; c < n && int(c) < cells.size(); ++c) {
        const QString& text = cells[int(c)];
        if (text.isEmpty()) continue;
        least[c] = std::max(least[c],
                            WidestUnbreakable(text, metrics) + 2 * kCellPadding + kMeasureSlack);
        double longest = 0;
        for (const QString& part : text.split(u'\n'))
          longest = std::max(longest, metrics.horizontalAdvance(part));
        wanted[c] = std::max(wanted[c], longest + 2 * kCellPadding + kMeasureSlack);
      }
    };
    for (size_t i = first; i < blocks.size(); ++i) {
      const ReportBlock& b = blocks[i];
      if (b.kind != ReportBlock::Kind::Table || b.table.columns.size() != n) break;
      if (i > first && !b.table.append) break;
      const QFontMetricsF metrics(ReportQFont(b.table.font));
      measure(b.table.header, metrics);
      for (const QStringList& cells : b.table.rows) measure(cells, metrics);
    }
    const double room = columnWidth();
    double leastTotal = 0;
    for (double w : least) leastTotal += w;
    return leastTotal <= room ? Share(least, wanted, room) : Share(format, least, room);
  }

  // Widths between low and high for each column that add up to at most total where they can:
  // the columns above a common cap are cut down to it (never below low).
  static std::vector<double> Share(const std::vector<double>& low, const std::vector<double>& high,
                                   double total) {
    const auto widths = [&](double cap) {
      std::vector<double> w(low.size());
      for (size_t c = 0; c < w.size(); ++c) w[c] = std::max(low[c], std::min(high[c], cap));
      return w;
    };
    const auto sum = [](const std::vector<double>& w) {
      double s = 0;
      for (double x : w) s += x;
      return s;
    };
    double lo = 0, hi = 0;
    for (double h : high) hi = std::max(hi, h);
    if (sum(widths(hi)) <= total) return widths(hi);
    for (int step = 0; step < 40; ++step) {
      const double mid = (lo + hi) / 2;
      (sum(widths(mid)) <= total ? lo : hi) = mid;
    }
    return widths(lo);
  }

  // The height of a row whose cells wrap into the given lines.
  static double rowHeight(const std::vector<QStringList>& lines, double lineHeight) {
    qsizetype most = 1;
    for (const QStringList& l : lines) most = std::max(most, l.size());
    return most * lineHeight + kRowPadding;
  }

  std::vector<QStringList> wrapRow(const ReportTable& t, const QStringList& cells,
                                   const QFont& font) const {
    std::vector<QStringList> lines(t.columns.size());
    for (size_t i = 0; i < t.columns.size(); ++i) {
      const QString text = int(i) < cells.size() ? cells[int(i)] : QString();
      if (!text.isEmpty()) lines[i] = WrapText(text, font, widths_[i] - 2 * kCellPadding);
    }
    return lines;
  }

  void row(const ReportTable& t, const std::vector<QStringList>& lines, long shade,
           double lineHeight) {
    const double height = rowHeight(lines, lineHeight);
    double x = columnLeft();
    double tableWidth = 0;
    for (double w : widths_) tableWidth += w;
    if (shade != kNoShade) {
      ReportPageItem fill;
      fill.kind = ReportPageItem::Kind::Fill;
      fill.rect = QRectF(x, y_, tableWidth, height);
      fill.colour = FlexGrid::colorFromBGR(shade);
      add(fill);
    }
    const QFont font = ReportQFont(t.font);
    for (size_t i = 0; i < t.columns.size(); ++i) {
      const QRectF cell(x, y_, widths_[i], height);
      ReportPageItem frame;
      frame.kind = ReportPageItem::Kind::Frame;
      frame.rect = cell;
      add(frame);
      double top = y_ + kRowPadding / 2;
      for (const QString& line : lines[i]) {
        if (!line.isEmpty()) {
          ReportPageItem item;
          item.kind = ReportPageItem::Kind::Text;
          item.rect = QRectF(x + kCellPadding, top, widths_[i] - 2 * kCellPadding, lineHeight);
          item.text = line;
          item.font = font;
          item.alignment = t.columns[i].alignment;
          add(item);
        }
        top += lineHeight;
      }
      x += widths_[i];
    }
    y_ += height;
  }

  void table(const ReportTable& t) {
    const QFont font = ReportQFont(t.font);
    const double lineHeight = QFontMetricsF(font).lineSpacing();
    const bool hasHeader = !t.header.isEmpty();
    const std::vector<QStringList> header = hasHeader ? wrapRow(t, t.header, font)
                                                      : std::vector<QStringList>();
    const double headerHeight = hasHeader ? rowHeight(header, lineHeight) : 0;
    if (hasHeader && !t.append) {
      makeRoom(headerHeight * 2);
      row(t, header, t.headerShade, lineHeight);
    }
    for (const QStringList& cells : t.rows) {
      const std::vector<QStringList> lines = wrapRow(t, cells, font);
      if (makeRoom(rowHeight(lines, lineHeight)) && hasHeader)
        row(t, header, t.headerShade, lineHeight);
      row(t, lines, t.bodyShade, lineHeight);
    }
  }

  QSizeF page_;
  ReportMargins margins_;
  std::vector<ReportPage> pages_;
  std::vector<double> widths_;  // of the table being laid out
  int columns_ = 1;
  int column_ = 0;
  double columnTop_ = 0;
  double y_ = 0;
};

}  // namespace

std::vector<ReportPage> LayoutReport(const ReportDocument& doc, const QSizeF& pageTwips) {
  if (doc.isEmpty()) return {};
  return Layouter(doc, pageTwips).run(doc);
}
