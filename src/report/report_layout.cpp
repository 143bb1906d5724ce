#include "report/report_layout.h"

#include "common/flexgrid.h"
#include "report/report_font.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>

namespace {

constexpr double kCellPadding = 60;   // twips between a cell's frame and its text
constexpr double kRowPadding = 40;    // twips added to a table row's line height

class Layouter {
 public:
  Layouter(const ReportDocument& doc, const QSizeF& page) : page_(page) {
    margins_ = doc.startMargins();
  }

  std::vector<ReportPage> run(const ReportDocument& doc) {
    for (const ReportBlock& block : doc.blocks()) {
      switch (block.kind) {
        case ReportBlock::Kind::Paragraph: paragraph(block.paragraph); break;
        case ReportBlock::Kind::Table: table(block.table); break;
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
    const QStringList lines = wrap(p.text, font, columnWidth());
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

  static QStringList wrap(const QString& text, const QFont& font, double width) {
    QStringList lines;
    for (const QString& part : text.split(u'\n')) {
      if (part.isEmpty()) {
        lines << QString();
        continue;
      }
      QTextLayout layout(part, font);
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << part.mid(line.textStart(), line.textLength());
      }
      layout.endLayout();
    }
    return lines;
  }

  void row(const ReportTable& t, const QStringList& cells, long shade, double height) {
    double x = columnLeft();
    double tableWidth = 0;
    for (const ReportColumn& c : t.columns) tableWidth += c.widthTwips;
    if (shade != kNoShade) {
      ReportPageItem fill;
      fill.kind = ReportPageItem::Kind::Fill;
      fill.rect = QRectF(x, y_, tableWidth, height);
      fill.colour = FlexGrid::colorFromBGR(shade);
      add(fill);
    }
    const QFont font = ReportQFont(t.font);
    for (size_t i = 0; i < t.columns.size(); ++i) {
      const ReportColumn& column = t.columns[i];
      const QRectF cell(x, y_, column.widthTwips, height);
      ReportPageItem frame;
      frame.kind = ReportPageItem::Kind::Frame;
      frame.rect = cell;
      add(frame);
      const QString text = int(i) < cells.size() ? cells[int(i)] : QString();
      if (!text.isEmpty()) {
        ReportPageItem item;
        item.kind = ReportPageItem::Kind::Text;
        item.rect = cell.adjusted(kCellPadding, 0, -kCellPadding, 0);
        item.text = text;
        item.font = font;
        item.alignment = column.alignment;
        add(item);
      }
      x += column.widthTwips;
    }
    y_ += height;
  }

  void table(const ReportTable& t) {
    const double height = QFontMetricsF(ReportQFont(t.font)).lineSpacing() + kRowPadding;
    const bool hasHeader = !t.header.isEmpty();
    if (hasHeader && !t.append) {
      makeRoom(height * 2);
      row(t, t.header, t.headerShade, height);
    }
    for (const QStringList& cells : t.rows) {
      if (makeRoom(height) && hasHeader) row(t, t.header, t.headerShade, height);
      row(t, cells, t.bodyShade, height);
    }
  }

  QSizeF page_;
  ReportMargins margins_;
  std::vector<ReportPage> pages_;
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
